// Makes a driven game's opens of a file for reading fail, as a failing disk or a process out of descriptors would.
#pragma once

#include "platform/storage/Folders.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

namespace Velmora {

/// The variables that make the game's opens for reading of each file named `name` fail with `error`: the first
/// `times` of them, or all for -1.
inline std::vector<std::string> FailingOpens(const std::string& name, int times, int error = EIO)
{
    // A game built with the address sanitizer wants its runtime to come first, where the preloaded library stands.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    return {"LD_PRELOAD=" + (Platform::Folders::Program() / "velmora-failing-opens.so").native(),
            fmt::format("VELMORA_FAILING_OPENS={}:{}:{}", name, times, error),
            fmt::format("ASAN_OPTIONS={}verify_asan_link_order=0", sanitizer ? std::string(sanitizer) + ":" : "")};
}

}  // namespace Velmora
