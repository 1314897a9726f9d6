// Replays each fuzz target's corpus: the seeds, and every input that once found a fault.
#include "fuzz/FuzzTarget.h"
#include "platform/storage/Files.h"

#include <gtest/gtest.h>

#include <cstdio>

extern const char* const VelmoraFuzzCorpus;

namespace Velmora::Fuzz {
namespace {

std::vector<std::string> TargetNames()
{
    std::vector<std::string> names;
    for (const auto& [name, target] : Targets()) {
        names.push_back(name);
    }
    return names;
}

class FuzzCorpus : public testing::TestWithParam<std::string> {};

TEST_P(FuzzCorpus, HoldsForEveryInput)
{
    const std::filesystem::path folder = std::filesystem::path(VelmoraFuzzCorpus) / GetParam();
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        inputs.push_back(entry.path());
    }
    std::ranges::sort(inputs);
    ASSERT_FALSE(inputs.empty()) << folder << " holds no input";
    for (const std::filesystem::path& input : inputs) {
        // A failure ends the process, so the last line names the input.
        std::fprintf(stderr, "%s\n", input.filename().c_str());
        Targets().at(GetParam())(Platform::Files::ReadText(input).value());
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, testing::ValuesIn(TargetNames()),
                         [](const testing::TestParamInfo<std::string>& target) { return target.param; });

}  // namespace
}  // namespace Velmora::Fuzz
