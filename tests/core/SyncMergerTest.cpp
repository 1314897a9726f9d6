/*
 * Feeds pairs of server and local data to a merger and checks both results: the merged data, which
 * replaces the local document in place, and the updates, which hold the local part that the server
 * is to receive. Results are compared as dumped text, so the order of keys and of list items
 * counts too.
 */
#include "core/sync/BuildingDataResolver.h"

#include "platform/base/Json.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

struct MergeCase {
    const char* Server;
    const char* Local;
    const char* Merged;
    const char* Updates;
};

void ExpectMerges(std::initializer_list<MergeCase> cases)
{
    SyncMerger merger;
    merger.PrimaryKey = "lv";
    merger.RegisterConflictResolver("building", std::make_unique<BuildingDataResolver>());
    for (const MergeCase& each : cases) {
        SCOPED_TRACE(fmt::format("server {}, local {}", each.Server, each.Local));
        Json local = Json::parse(each.Local);
        const Json updates = merger.MergeData(Json::parse(each.Server), local);
        EXPECT_EQ(local.dump(), each.Merged);
        EXPECT_EQ(updates.dump(), each.Updates);
    }
}

TEST(SyncMerger, LetsTheFurtherLevelWinWhole)
{
    // The level decides for the whole document: at 120 against 80 the local 900 coins and 4 gems
    // are lost, and at 80 against 40 a local 1 coin beats 900. A level that is a list loses to 1.
    ExpectMerges({
        {R"({"coins":1,"lv":120})", R"({"lv":80,"coins":900,"gems":4})", R"({"coins":1,"lv":120})", "{}"},
        {R"({"lv":40,"coins":900})", R"({"lv":80,"coins":1})", R"({"lv":80,"coins":1})", R"({"lv":80,"coins":1})"},
        {R"({"lv":[]})", R"({"lv":1})", R"({"lv":1})", R"({"lv":1})"},
    });
}

TEST(SyncMerger, GoesKeyByKeyOnTheSameLevel)
{
    // On equal or absent levels each key merges alone. Of two ordinary numbers the larger wins,
    // and a list keeps the local items and gains each new server item once: [5,7] with the
    // server's [7,9,9] gives [5,7,9] and sends only 5.
    ExpectMerges({
        {R"({"coins":500,"gems":1})", R"({"coins":300,"gems":2})", R"({"coins":500,"gems":2})", R"({"gems":2})"},
        {R"({"cars":[7,9,9]})", R"({"cars":[5,7]})", R"({"cars":[5,7,9]})", R"({"cars":[5]})"},
        {R"({"cars":[5.0]})", R"({"cars":[5]})", R"({"cars":[5,5.0]})", R"({"cars":[5]})"},
        {R"({"s":[18446744073709551615,[5.0],"x"]})", R"({"s":[-1,[5],"x",-1]})",
         R"({"s":[-1,[5],"x",-1,18446744073709551615,[5.0]]})", R"({"s":[-1,[5]]})"},
        {R"({"huge":18446744073709551615})", R"({"huge":3})", R"({"huge":3})", R"({"huge":3})"},
        {R"({"a":1})", R"({"b":0})", R"({"b":0,"a":1})", R"({"b":0})"},
        {R"({"a":"9","b":null})", R"({"a":1,"b":2})", R"({"a":1,"b":2})", "{}"},
        {R"({"d":{"x":2,"y":1}})", R"({"d":{"x":1,"y":3}})", R"({"d":{"x":2,"y":3}})", R"({"d":{"y":3}})"},
    });
}

TEST(SyncMerger, KeepsTheLaterCityAndEachBuildingsHigherLevel)
{
    const char* first = R"({"building":{"city":0,"lvs":"3,2,0"}})";
    const char* second = R"({"building":{"city":1,"lvs":"1"}})";
    const char* both = R"({"building":{"city":0,"lvs":"3,4,1,1"}})";
    // A later city wins outright. In the same city levels are compared place by place, so
    // "2,4,1,1" with "3,2,0" gives "3,4,1,1", and the update carries the whole building entry.
    ExpectMerges({
        {second, first, second, "{}"},
        {first, second, second, second},
        {R"({"building":{"city":0,"lvs":"2,4,1,1"}})", first, both, both},
        {both, first, both, "{}"},
        {R"({"building":7})", first, first, first},
        {first, "{}", first, "{}"},
    });
}

}  // namespace
}  // namespace Velmora
