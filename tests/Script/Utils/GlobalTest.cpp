/*
 * Pins down edge cases of the text, time, JSON, dictionary and language helpers, mostly by running
 * tables of inputs through them. The time tests set their own zone and clock, so that the
 * machine's do not matter. The JSON writer is measured against the library's own output, and the
 * parser against a fixed limit on nesting.
 */
#include "Script/Utils/Global/DictionaryExtension.h"
#include "Script/Utils/Global/SystemLanguage.h"
#include "Script/Utils/Global/TextUtils.h"
#include "Script/Utils/Global/TimeUtils.h"
#include "platform/base/Clock.h"
#include "platform/base/Json.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

using testing::ElementsAre;

TEST(TextUtils, ParsesOnlyThePiecesThatAreIntegers)
{
    // A piece counts whole or not at all: 1.5 does not become 1, and 12345678901 is dropped
    // because it exceeds 32 bits. Spaces around a number and a single plus are accepted.
    EXPECT_THAT(TextUtils::ParseInts("1, 2 ,,x,+3,1.5,12345678901,+-5,-4"), ElementsAre(1, 2, 3, -4));
    EXPECT_THAT(TextUtils::ParseInts("7::8", "::"), ElementsAre(7, 8));
    EXPECT_EQ(TextUtils::FormatInts(std::array{3, -10}), "3,-10");
}

TEST(TextUtils, AcceptsWhateverBeginsWithAnAddress)
{
    // The match is tied to the start of the text but not to its end, so trailing words pass while
    // a leading space fails. Letters beyond ASCII are accepted, a byte that is not valid UTF-8 is
    // not.
    for (const char* good : {"a@b.co", "first.last+tag@mail.example.org and more", "jose\u0301@例え.jp", "a:.b@c.d"}) {
        EXPECT_TRUE(TextUtils::VerifyEmailThroughRegular(good)) << good;
    }
    for (const char* bad : {"", "@b.co", "a@b", " a@b.co", "a@-b.co", "a\xff@b.co"}) {
        EXPECT_FALSE(TextUtils::VerifyEmailThroughRegular(bad)) << bad;
    }
}

TEST(TimeUtils, DaysAreInUtcAndTimeRangesAreLocal)
{
    using namespace std::chrono;
    // POSIX zones count westwards, so -9 means nine hours ahead of UTC. The call to tzset makes
    // the new value take effect.
    setenv("TZ", "EAST-9", 1);
    tzset();
    // 00:00 UTC on 15 November 2023, which is 09:00 in the zone set above. One second earlier is
    // still the same local day, so finding it to be yesterday shows that days are counted in UTC.
    constexpr std::int64_t Midnight = 1'700'006'400;
    const Platform::VirtualClock clock(Midnight + 60, 1);
    EXPECT_EQ(TimeUtils::FormatUnixTime(Midnight - 1), "2023-11-14 23:59:59");
    EXPECT_TRUE(TimeUtils::IsToday(Midnight));
    EXPECT_FALSE(TimeUtils::IsToday(Midnight - 1));
    EXPECT_TRUE(TimeUtils::IsYesterday(Midnight - 1));

    const DateTime now = local_days{2023y / 11 / 15} + 9h + 1min;
    // Both ends belong to the range, so one that begins and ends at the current time contains it.
    EXPECT_TRUE(TimeUtils::IsCurrentTimeBetween(now, now));
    EXPECT_FALSE(TimeUtils::IsCurrentTimeBetween(now - 10h, now - 1s));
}

TEST(TimeUtils, CountdownsRoundDown)
{
    // Fractions are cut off, not rounded, and minutes do not carry into hours: 3600 s reads 60:00.
    for (auto [seconds, text] : {std::pair{9.99f, "00:09"}, {75.9f, "01:15"}, {3600.0f, "60:00"}}) {
        EXPECT_EQ(TimeUtils::FormatSecondToMS(seconds), text);
    }
}

TEST(JsonUtils, GivesNothingForWhatIsNotAnObjectOrIsNestedWithoutEnd)
{
    // Nested so deeply that a parser recursing without a limit would run out of stack; it has to
    // give nothing instead.
    const std::string deep = R"({"a":)" + std::string(200'000, '[') + std::string(200'000, ']') + R"(,"b":1})";
    for (const std::string& text : std::vector<std::string>{"", "[1]", R"({"a":1)", R"({"a":1e999})", deep}) {
        EXPECT_FALSE(JsonUtils::Parse(text)) << text.substr(0, 20);
    }
}

TEST(JsonUtils, WriteWhatTheLibraryWritesAndMeasureItUnwritten)
{
    // The explicit length of 4 keeps the leading zero byte, at which a C string would end. The
    // 3000 control characters grow to six characters each, 18000 in all, so the measured length
    // must count escapes. The library writes NaN and infinity as null.
    const Json all = {{"plain", "text"},
                      {"escaped", "\"quoted\" \\ \b\f\n\r\t /"},
                      {"control", std::string("\x00\x01\x1f\x7f", 4) + std::string(3'000, '\x02')},
                      {"\x02key", "é – 漢字 😀"},
                      {"numbers",
                       {0, -12, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max(),
                        41.5, 1e300, -0.0, 5.0, 1e-7, 0.1, 1e21, 1e22, -123.456e-10, std::numeric_limits<double>::max(),
                        std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::quiet_NaN(),
                        -std::numeric_limits<double>::infinity()}},
                      {"truths", {true, false, nullptr}},
                      {"nested", {Json::object(), Json::array(), {{"a", {1, {{"b", "x"}}}}}}}};
    std::vector<Json> values{all, Json::object(), Json::array(), "", 7, nullptr};
    // Not UTF-8: a stray byte, an overlong form, a surrogate, beyond U+10FFFF, cut short.
    for (const std::string text : {"\xff", "a\xc0\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82", "\xf0"}) {
        values.emplace_back(text);
        // The same bytes again as an object key, since keys have to be escaped and repaired just
        // as values are.
        values.push_back({{text, 1}});
    }
    for (const Json& value : values) {
        // The replace handler puts U+FFFD in place of invalid UTF-8, where the default one would
        // throw.
        const std::string written = value.dump(-1, ' ', false, Json::error_handler_t::replace);
        EXPECT_EQ(JsonUtils::Serialize(value), written);
        EXPECT_EQ(JsonUtils::SerializedLength(value), written.size()) << written;
    }
}

TEST(JsonUtils, ReadsWhatLiesInsideAtMostSixtyFourContainers)
{
    const auto nested = [](int count, std::string_view inside) {
        return std::string(count, '[') + std::string(inside) + std::string(count, ']');
    };
    EXPECT_EQ(JsonUtils::ParseValue(nested(64, "1")).dump(), nested(64, "1"));
    EXPECT_EQ(JsonUtils::ParseValue(nested(64, "{}")).dump(), nested(64, "{}"));
    // The limit applies to what lies inside, so a 65th container is accepted as long as it is
    // empty.
    EXPECT_EQ(JsonUtils::ParseValue(nested(65, "")).dump(), nested(65, ""));
    // The first three put something inside 65 containers: a number, an empty array and an object's
    // member. The last fails for another reason, a closing bracket too many.
    for (const std::string& text : {nested(65, "1"), nested(66, ""), nested(64, R"({"a":1})"), nested(65, "]")}) {
        EXPECT_THROW(JsonUtils::ParseValue(text), JsonUtils::SyntaxError) << text.substr(60);
    }
}

TEST(DictionaryExtension, ConvertsWhatCanBeAnInteger)
{
    constexpr int Fallback = -7;
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Null counts as 0 instead of
    // giving the fallback, and 2147483648 is one more than an int can hold.
    for (auto [value, expected] : {std::pair{R"(" 12")", 12},
                                   {R"("1.5")", Fallback},
                                   {"2.5", 2},
                                   {"3.5", 4},
                                   {"true", 1},
                                   {"null", 0},
                                   {"2147483648", Fallback},
                                   {"[1]", Fallback}}) {
        const Json dictionary = *JsonUtils::Parse(fmt::format(R"({{"key":{}}})", value));
        EXPECT_EQ(DictionaryExtension::GetInt(dictionary, "key", Fallback), expected) << value;
    }
    // The conversion does not work the other way: a number is not turned into a string.
    EXPECT_FALSE(DictionaryExtension::GetString({{"key", 1}}, "key"));
}

TEST(SystemLanguage, OnlyExactCodesAreKnown)
{
    EXPECT_EQ(SystemLanguageExtension::ToSystemLanguage("zh-Hant"), SystemLanguage::ChineseTraditional);
    // A code without an exact match gives English.
    EXPECT_EQ(SystemLanguageExtension::ToSystemLanguage("pt-BR"), SystemLanguage::English);
    EXPECT_EQ(SystemLanguageExtension::GetName(SystemLanguage{1}), "ENGLISH");
}

}  // namespace
}  // namespace Velmora
