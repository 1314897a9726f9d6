/*
 * Runs JSON members through the schema and checks two views of each: the sound part that can be
 * kept and the strict verdict on the value as it stands. A value may fail the verdict and still
 * yield a sound part, which must then pass it.
 */
#include "core/sync/SyncSchema.h"

#include "platform/base/Json.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

TEST(SyncSchema, ReadsAMemberAsTheGameReadsAWholeNumberButCallsValidOnlyWhatTheGameWrites)
{
    struct Case {
        const char* Key;
        const char* Value;
        /// None for a value of which nothing is sound.
        const char* Sound;
        bool IsValid;
    };
    // Inside a list 5.0 and "5" both read as 5 and collapse into one, while 5.5 and "5.0" drop
    // out. For claim_ids 9007199254740991 is kept, but one more is not, nor is 0.
    for (const Case& each : {
             Case{"cars", "[3,5]", "[3,5]", true},
             {"cars", R"([3,5.0,"5"," +6 ",6])", "[3,5,6]", false},
             {"cars", R"([5.5,"5.0","0x5",-1,true,null,[5]])", nullptr, false},
             {"gem_lvs", R"({"0,1":2,"0,2":4.0,"0,3":"1","0,4":0.5})", R"({"0,1":2,"0,2":4,"0,3":1})", false},
             {"claim_ids", "[1,9007199254740991]", "[1,9007199254740991]", true},
             {"claim_ids", "[9007199254740992.0,0,8.0]", "[8]", false},
             // A whole value is read strictly, as before.
             {"lv", "5", "5", true},
             {"lv", "5.0", nullptr, false},
             {"coins", R"("12")", nullptr, false},
         }) {
        SCOPED_TRACE(fmt::format("{}: {}", each.Key, each.Value));
        const Json value = Json::parse(each.Value);
        const std::optional<Json> sound = SyncSchema::SoundPartOf(each.Key, value);
        EXPECT_EQ(sound ? sound->dump() : "none", each.Sound ? each.Sound : "none");
        EXPECT_EQ(SyncSchema::IsValid(each.Key, value), each.IsValid);
        if (sound) {
            EXPECT_TRUE(SyncSchema::IsValid(each.Key, *sound)) << "what it gives is what the game writes";
        }
    }
}

}  // namespace
}  // namespace Velmora
