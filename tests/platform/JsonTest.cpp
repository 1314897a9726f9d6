#include "platform/base/Json.h"

#include <gmock/gmock.h>

#include <limits>

namespace Velmora {
namespace {

using testing::ElementsAre;

std::vector<std::string> NamesOf(const Json& object)
{
    std::vector<std::string> names;
    for (const auto& member : object.items()) {
        names.push_back(member.key());
    }
    return names;
}

/// Enough members for the names to be looked up in the index rather than one by one.
Json Numbered(int count)
{
    Json object = Json::object();
    for (int number = count; number > 0; --number) {
        object[fmt::format("m{}", number)] = number;
    }
    return object;
}

TEST(Json, KeepsTheOrderOfItsMembersWhateverTheirNumber)
{
    const Json read = Json::parse(R"({"zeta": 1, "alpha": 2, "mid": 3, "alpha": 4})");
    EXPECT_THAT(NamesOf(read), ElementsAre("zeta", "alpha", "mid")) << "a name that comes again keeps its place";
    EXPECT_EQ(read["alpha"], 4) << "and takes the later value";
    EXPECT_EQ(read.dump(), R"({"zeta":1,"alpha":4,"mid":3})");

    for (const int count : {3, 200}) {
        Json object = Numbered(count);
        EXPECT_EQ(NamesOf(object).front(), fmt::format("m{}", count));
        EXPECT_EQ(object.at(fmt::format("m{}", count / 2 + 1)), count / 2 + 1) << count;
        EXPECT_EQ(object.count("m0"), 0u);

        object.erase("m2");
        object.erase(object.begin());
        EXPECT_EQ(object.size(), static_cast<std::size_t>(count - 2));
        EXPECT_FALSE(object.contains("m2"));
        EXPECT_EQ(object.value("m1", 0), 1) << "the members after a removed one are still found, " << count;
        EXPECT_EQ(NamesOf(object).back(), "m1");
    }
}

TEST(Json, CopiesAndComparesItsObjectsMemberByMemberInOrder)
{
    Json original = Numbered(20);
    Json copy = original;
    copy["m5"] = "changed";
    copy["new"] = true;
    EXPECT_EQ(original["m5"], 5);
    EXPECT_FALSE(original.contains("new"));

    copy = original;
    EXPECT_EQ(copy, original);
    EXPECT_NE(Json::parse(R"({"a": 1, "b": 2})"), Json::parse(R"({"b": 2, "a": 1})"));
    EXPECT_LT(Json::parse(R"({"a": 1})"), Json::parse(R"({"a": 2})"));
}

TEST(Json, GivesANumberOnlyWhereItsTypeCanHoldIt)
{
    const Json read = Json::parse(R"({"small": 7, "big": 2147483648, "huge": 18446744073709551615, "minus": -1,
                                      "even": 2.5, "odd": 3.5, "far": 1e19, "vast": 1e308, "text": "12"})");
    const auto asInt = [&](std::string_view name) { return NumberOf<int>(read, name, -99); };
    EXPECT_EQ(asInt("small"), 7);
    EXPECT_EQ(asInt("big"), -99);
    EXPECT_EQ(asInt("even"), 2);
    EXPECT_EQ(asInt("odd"), 4);
    EXPECT_EQ(asInt("vast"), -99);
    EXPECT_EQ(asInt("text"), -99) << "text is no number here";
    EXPECT_EQ(asInt("absent"), -99);
    EXPECT_EQ(NumberOf<std::int64_t>(read, "huge", 0), 0);
    EXPECT_EQ(NumberOf<std::int64_t>(read, "far", 0), 0);
    EXPECT_EQ(NumberOf<std::uint64_t>(read, "huge", 0), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(NumberOf<std::uint32_t>(read, "minus", 5), 5u);
    EXPECT_EQ(NumberOf<float>(read, "vast", 0.5f), 0.5f);
    EXPECT_EQ(NumberOf<double>(read, "huge", 0), 18446744073709551615.0);

    EXPECT_THROW(read["far"].get<std::int64_t>(), Json::type_error) << "rather than undefined";
    EXPECT_THROW((Json{1, 2, 4294967296}.get<std::vector<int>>()), Json::type_error);
    EXPECT_EQ(read["odd"].get<int>(), 4);
    EXPECT_EQ(Json(true).get<int>(), 1) << "the library's own conversions stay";
}

TEST(Json, ParsesAsTheLibraryDoesWithABoundOnTheNesting)
{
    EXPECT_EQ(ParseJson(R"( {"a": [1, {"b": null}], "c": "d"} )", 3), Json::parse(R"({"a":[1,{"b":null}],"c":"d"})"));
    EXPECT_EQ(ParseJson("[[]]", 1), Json::parse("[[]]"));
    EXPECT_THROW(ParseJson("[[1]]", 1), JsonTooDeep);
    EXPECT_THROW(ParseJson(R"([{"a": 1}])", 1), JsonTooDeep);
    EXPECT_THROW(ParseJson("[1", 5), Json::parse_error);
    EXPECT_THROW(ParseJson("[1] 2", 5), Json::parse_error);
    EXPECT_THROW(ParseJson("", 5), Json::parse_error);
    EXPECT_THROW(ParseJson("1e999", 5), Json::out_of_range);
}

TEST(Json, ShowsAWatchEachValueAndKeyBeforeItIsBuilt)
{
    struct Record final : JsonWatch {
        void Value(int open) override { Seen.push_back("value " + std::to_string(open)); }
        void Key(std::string_view name, int open) override
        {
            Seen.push_back(std::string(name) + ' ' + std::to_string(open));
            if (name == "stop") {
                throw std::length_error("stopped");
            }
        }
        std::vector<std::string> Seen;
    } record;
    EXPECT_EQ(ParseJson(R"({"a": [1, {"b": null}], "c": "d"})", 3, &record),
              Json::parse(R"({"a":[1,{"b":null}],"c":"d"})"));
    EXPECT_THAT(record.Seen,
                ElementsAre("value 0", "a 1", "value 1", "value 2", "value 2", "b 3", "value 3", "c 1", "value 1"));
    record.Seen.clear();
    EXPECT_THROW(ParseJson(R"([{"a": 1, "stop": 2}, 3])", 3, &record), std::length_error);
    EXPECT_THAT(record.Seen, ElementsAre("value 0", "value 1", "a 2", "value 2", "stop 2"));
}

TEST(Numbers, ConvertsOnlyWhatTheTypeCanHold)
{
    constexpr double TwoToThe63 = 9223372036854775808.0;
    EXPECT_EQ(ConvertNumber<std::int64_t>(TwoToThe63), std::nullopt);
    EXPECT_EQ(ConvertNumber<std::int64_t>(-TwoToThe63), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(ConvertNumber<std::int32_t>(2147483647.4), 2147483647);
    EXPECT_EQ(ConvertNumber<std::int32_t>(2147483647.5), std::nullopt) << "it rounds to 2^31";
    EXPECT_EQ(ConvertNumber<std::uint8_t>(-0.4), 0);
    EXPECT_EQ(ConvertNumber<int>(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    EXPECT_EQ(ConvertNumber<int>(std::numeric_limits<double>::infinity()), std::nullopt);
    EXPECT_EQ(ConvertNumber<std::int16_t>(std::int64_t{-32769}), std::nullopt);
    EXPECT_EQ(ConvertNumber<std::uint64_t>(std::int64_t{-1}), std::nullopt);

    EXPECT_EQ(SaturatingAdd(std::numeric_limits<int>::max(), 1), std::numeric_limits<int>::max());
    EXPECT_EQ(SaturatingAdd(std::numeric_limits<int>::min(), -5), std::numeric_limits<int>::min());
    EXPECT_EQ(SaturatingAdd(40, -2), 38);
}

}  // namespace
}  // namespace Velmora
