// Where libFuzzer enters a program that holds one fuzz target.
#include "fuzz/FuzzTarget.h"
#include "platform/base/Log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A line for every input would cost more than the input.
    Velmora::Log::SetThreshold(Velmora::Log::Level::Error);
    if (Velmora::Fuzz::Targets().size() != 1) {
        std::fprintf(stderr, "A fuzzing program holds one target, and this one holds %zu\n",
                     Velmora::Fuzz::Targets().size());
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Velmora::Fuzz::Target& target = Velmora::Fuzz::Targets().begin()->second;
    target({reinterpret_cast<const char*>(data), size});
    return 0;
}
