#include "platform/storage/Settings.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Velmora::Platform {
namespace {

using namespace testing;

TEST(Settings, ReadsWhatIsGivenAndKeepsTheOtherDefaults)
{
    const TempFolder folder;
    const Settings settings(folder.Write("s.json", R"({"api_url": "http://127.0.0.1:80/api/", "msaa": 0,
        "ads": {"mode": "no-fill", "video_seconds": 0.5}, "remote_config": {"a": 77, "b": "8,18", "c": true}})"));
    EXPECT_EQ(settings.ApiUrl, "http://127.0.0.1:80/api/");
    EXPECT_EQ(settings.Msaa, 0);
    EXPECT_EQ(settings.Ads.Mode, AdsMode::NoFill);
    EXPECT_EQ(settings.Ads.VideoSeconds, 0.5f);
    EXPECT_FALSE(settings.Ads.AskConsent);
    EXPECT_THAT(settings.RemoteConfig, ElementsAre(Pair("a", "77"), Pair("b", "8,18"), Pair("c", "true")));
}

TEST(Settings, RefusesAFaultyFileInOneLineThatNamesItAndNoSecret)
{
    const TempFolder folder;
    for (const auto& [text, complaint] : std::initializer_list<std::pair<std::string, const char*>>{
             {"", "not valid JSON"},
             {"{\n\"feedback_key\": \"hunter2", "not valid JSON (line 2)"},
             {R"({"remote_config": {"a": )" + std::string(300'000, '[') + std::string(300'000, ']') + "}}",
              "too deeply"},
             {R"({"msaa": 1e999})", "too large"},
             {"[]", "one JSON object"},
             {R"({"mssa": 4})", "unknown key \"mssa\""},
             {R"({"ads": {"mod\n": 1}})", "unknown key \"ads.mod\\n\""},
             {R"({"ads": 3})", "\"ads\" must be an object"},
             {R"({"ads": {"mode": "maybe"}})", "\"ads.mode\" must be one of"},
             {R"({"msaa": 2.5})", "whole number"},
             {R"({"msaa": -1})", "from 0 to 16"},
             {R"({"api_url": "http://example.org/api/"})", "https"},
             {R"({"api_url": "https://example.org/"})", "/api/"},
         }) {
        const std::filesystem::path file = folder.Write("s.json", text);
        EXPECT_THAT([&] { Settings{file}; },
                    ThrowsMessage<std::runtime_error>(AllOf(StartsWith(file.native()), HasSubstr(complaint),
                                                            Not(HasSubstr("\n")), Not(HasSubstr("hunter2")))));
    }
}

}  // namespace
}  // namespace Velmora::Platform
