// A fuzz target: a function that feeds bytes from outside to one of the game's readers, and checks what must hold
// whatever the bytes are. libFuzzer runs one target a program; the tests replay every target's corpus.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Velmora::Fuzz {

using Target = std::function<void(std::string_view bytes)>;

/// By name.
std::map<std::string, Target>& Targets();

struct Registration {
    Registration(const char* name, Target target) { Targets().emplace(name, std::move(target)); }
};

/// Ends the process with the reason, so that the fuzzer keeps the input.
[[noreturn]] void Fail(std::string_view reason);

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> format, Args&&... args)
{
    if (!holds) {
        Fail(fmt::vformat(format, fmt::make_format_args(args...)));
    }
}

}  // namespace Velmora::Fuzz

/// VELMORA_FUZZ_TARGET(Name)(std::string_view bytes) { ... }
#define VELMORA_FUZZ_TARGET(Name)                                                                                      \
    void Name##Target(std::string_view);                                                                               \
    static const ::Velmora::Fuzz::Registration Name##Registration(#Name, Name##Target);                                \
    void Name##Target
