/*
 * Keeps the fuzz targets in a map built on first use, so that registrations during static
 * initialization find it ready, and ends the process when a check fails.
 */
#include "fuzz/FuzzTarget.h"

#include <cstdio>
#include <cstdlib>

namespace Velmora::Fuzz {

std::map<std::string, Target>& Targets()
{
    static std::map<std::string, Target> targets;
    return targets;
}

void Fail(std::string_view reason)
{
    std::fprintf(stderr, "The fuzz target's check failed: %.*s\n", static_cast<int>(reason.size()), reason.data());
    std::abort();
}

}  // namespace Velmora::Fuzz
