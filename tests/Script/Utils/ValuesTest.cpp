/*
 * Pins down the value helpers that need no scene: enum names, nullable floats, a list kept in the
 * preferences, text cutting, wrapping, rounding and comparing. Many of the cases are edges, such
 * as two enum names for one value, an absent number, unreadable text or a loop length of zero.
 */
#include "Script/Utils/Values/EnumExtention.h"
#include "Script/Utils/Values/NullableData.h"
#include "Script/Utils/Values/PrefsListConvertor.h"
#include "platform/base/Log.h"

#include <gmock/gmock.h>

namespace Velmora::Script::Utils {
namespace {

using namespace ExtentionHelper;
using testing::ElementsAre;

enum class Part { Before = -1, Start = 0, Wall = 0, BossTop = 1 };
VELMORA_ENUM(Part, Before, Start, Wall, BossTop);

TEST(EnumMapper, TheLaterOfTwoNamesCountsAndNegativeMembersComeLast)
{
    Log::ErrorRecorder errors;
    EXPECT_EQ(EnumExtention::Str(Part::Start), "Wall");
    EXPECT_EQ(EnumExtention::Str(Part{7}), "");
    EXPECT_EQ(EnumExtention::GetEnumStringToLower(Part::BossTop), "bosstop");
    EXPECT_EQ(EnumExtention::GetEnumValFromLowerStr<Part>("BOSSTOP"), Part::BossTop);
    // The lower-case lookup knows only the name that won value 0, so start is not found; the
    // mapper's lookup by exact name below still knows Start.
    EXPECT_FALSE(EnumExtention::GetEnumValFromLowerStr<Part>("start"));
    EXPECT_THAT(errors.Take(),
                ElementsAre(testing::EndsWith("Part has duplicate values Wall(0), Wall will replace previous Start")));

    const EnumMapper& mapper = *EnumExtention::TryGetEnumStringMapper(typeid(Part));
    EXPECT_EQ(mapper.GetEnumInt("Start"), 0);
    EXPECT_FALSE(mapper.GetEnumInt("wall"));
    // The members run 0, 1, -1, so the last one is the negative.
    EXPECT_EQ(std::pair(EnumExtention::StartEnum<Part>(), EnumExtention::EndEnum<Part>()),
              std::pair(Part{0}, Part{-1}));
}

TEST(NullableFloatData, ComparesRoundedValuesAndAbsentOnesByTheirFlags)
{
    NullableFloatData value(0.1234f);
    EXPECT_FALSE(value.Equals(0.12f));
    value.PreciseDigits = 2;
    EXPECT_TRUE(value.Equals(0.1201f));
    EXPECT_FALSE(value.Equals(0.13f));
    EXPECT_FALSE(value.Equals(std::nullopt));
    EXPECT_TRUE(value.Equals(std::nullopt, false, true));

    NullableFloatData wildcard(std::nullopt, true);
    EXPECT_TRUE(wildcard.Equals(1.0f));
    wildcard.Reset(true);
    EXPECT_FALSE(wildcard.Equals(1.0f));
    EXPECT_TRUE(wildcard.Equals(std::nullopt));
}

TEST(PrefsListConvertor, SavesEditsAndReadsABadTextAsEmpty)
{
    Platform::Preferences preferences;
    PrefsListConvertor<int> list("ids", "1,2,3", ",");
    list.FreshRefList().push_back(4);
    list.SaveViaRefList();
    list.FreshRefList().push_back(5);
    EXPECT_EQ(preferences.GetString("ids"), "1,2,3,4");
    // FreshRefList reads the stored text again, so the unsaved 5 is lost.
    EXPECT_THAT(list.FreshRefList(), ElementsAre(1, 2, 3, 4));
    preferences.SetString("ids", "1,2,x");
    list.Load();
    EXPECT_TRUE(list.FreshRefList().empty());
}

TEST(ExtentionHelper, CutsTextAtASeparator)
{
    EXPECT_EQ(SubStringWithSeparatorFound("a.b.c", ".", true, true), "a");
    EXPECT_EQ(SubStringWithSeparatorFound("a.b.c", ".", false, true, true), "a.b.");
    EXPECT_EQ(SubStringWithSeparatorFound("a.b.c", ".", true, false, true), ".b.c");
    EXPECT_EQ(ConvertToStructAfterRFind<int>("House_3_12", "_"), 12);
    EXPECT_FALSE(ConvertToStructAfterRFind<int>("12", "_"));
}

TEST(ExtentionHelper, WrapsRoundsAndCompares)
{
    // The step of -7 keeps the sign of the C++ remainder, -7 % 5 = -2. A length of 0 only adds,
    // since a remainder by zero is undefined.
    EXPECT_THAT((std::array{LoopSubtract(0, 5, 1), LoopAdd(4, 5, 1), LoopAdd(0, 5, -7), LoopAdd(3, 0, 1)}),
                ElementsAre(4, 0, -2, 4));
    // These values are exact in binary, so they are true halves and go to the even digit: 0.125 to
    // 0.12, 0.375 to 0.38.
    EXPECT_THAT((std::array{Round(2.5f, 0), Round(0.125f, 2), Round(0.375f, 2)}), ElementsAre(2.0f, 0.12f, 0.38f));
    EXPECT_TRUE(IsEqualsZero({0.000005f, 0, 0}));
    EXPECT_FALSE(IsEqualsZero({0.00002f, 0, 0}));
    EXPECT_FALSE(IsAllAbsAxisSmaller({1, -2, 0.5f}, -2));
    // The last argument leaves z out, so 3 against 4 does not count.
    EXPECT_TRUE(IsApproximatelyEqual({0, 2.000001f, 3}, {0, 2, 4}, true));
    EXPECT_FALSE(IsApproximatelyEqual({0, 2, 3}, {0, 2, 4}, false));
}

}  // namespace
}  // namespace Velmora::Script::Utils
