/*
 * Checks the list helpers, the dictionary wrappers, the index by id and the pool on plain integers
 * and small records. Most hooks are lambdas that note what they are given, so the tests can tell
 * exactly which items were released, how often and, where it matters, in what order.
 */
#include "Script/Utils/Collections/ArrangedDataHasId.h"
#include "Script/Utils/Collections/DicWrapperListVal.h"
#include "Script/Utils/Pool/BasePool.h"

#include <gmock/gmock.h>

namespace Velmora::Script::Utils {
namespace {

using namespace ExtentionHelper;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(ExtentionHelper, ListAccessStaysInBounds)
{
    std::vector list{7, 8};
    EXPECT_THAT((std::array{SafeGetAt(list, -1, 5), SafeGetAt(list, 1, 5), SafeGetAt(list, 2, 5)}),
                ElementsAre(5, 8, 5));
    EXPECT_FALSE(SafeSetValue(list, 2, 1));
    // Positions 2, 3 and 4 are missing, so the maker fills each of them, giving 20, 30 and 40, and
    // the last is returned.
    EXPECT_EQ(ForceGetAt(list, 4, [](int position) { return position * 10; }), 40);
    EXPECT_THAT(list, ElementsAre(7, 8, 20, 30, 40));
}

TEST(ExtentionHelper, TraversalStopsAtTheFirstRefusalAndSkipsARangeThatDoesNotFit)
{
    enum class Slot { A, B, C, D, E };
    const std::array letters{'a', 'b', 'c'};
    std::string seen;
    const auto untilB = [&](auto, char letter) { return (seen += letter).back() != 'b'; };
    // Going backwards, c passes and b stops the walk, which adds "cb". The end of a range is
    // exclusive, so C to D visits only c. A to E would need four letters where there are three, so
    // it visits none and still returns true.
    EXPECT_FALSE(ReverseTraverseArray(letters, untilB));
    EXPECT_TRUE(TraverseArray(letters, Slot::C, Slot::D, untilB));
    EXPECT_TRUE(TraverseArray(letters, Slot::A, Slot::E, untilB));
    EXPECT_EQ(seen, "cbc");
}

TEST(ExternalSettableCache, AStoreFollowsTheDebugFlagOfTheHolderThatMadeIt)
{
    using Holder = ExternalSettableCache<DicWrapper<int, int>>;
    BaseClassWithDebugInfo owner;
    owner.SetIsDebugging(true);
    Holder borrower;
    {
        Holder maker(8);
        maker.SetExternalDebuggingTarget(&owner);
        borrower.SetExternalCache(maker.CacheInternal());
        // The store outlives its maker because the borrower shares it, but the flag reaches it
        // through the maker. Once that is gone the store reads as not debugging, although the
        // owner still is.
        EXPECT_TRUE(borrower.CacheInternal()->IsDebugging());
    }
    EXPECT_TRUE(borrower.IsExternalCache());
    EXPECT_FALSE(borrower.CacheInternal()->IsDebugging());
}

TEST(DicWrapper, ChecksWhatComesInAndReleasesOnlyWhenToldTo)
{
    DicWrapperKeyStr<int> dic;
    std::vector<int> released;
    dic.FuncCheckValue = [](const std::string&, int value) { return value > 0; };
    dic.FuncReleaseValue = [&](int value) { return released.emplace_back(value) != 0; };
    EXPECT_FALSE(dic.Add("", 1));
    EXPECT_FALSE(dic.Add("a", -1));
    EXPECT_TRUE(dic.Add("a", 1));
    EXPECT_THROW(dic.Add("a", 2), std::invalid_argument);
    EXPECT_FALSE(dic.AddIfNotExist("a", 2));
    // The last argument has the replaced 1 released. The Remove after it releases nothing, as
    // releasing on removal is not yet switched on, so 3 never appears in the list.
    EXPECT_EQ(dic.AddOrReplace("a", 3, true), 1);
    EXPECT_TRUE(dic.Remove("a"));
    EXPECT_THAT(released, ElementsAre(1));

    dic.SetTryReleaseWhenOperation(true);
    // Filling the map directly bypasses the check in Add, which lets -5 in. Clear then passes over
    // it because it fails the check, and "kept" left while releasing was barred, so only 6 is
    // added.
    dic.Dic() = {{"kept", 4}, {"fails its check", -5}, {"released", 6}};
    dic.IsAllowReleaseVal = false;
    dic.Remove("kept");
    dic.IsAllowReleaseVal = true;
    dic.Clear();
    EXPECT_THAT(released, ElementsAre(1, 6));
    EXPECT_EQ(dic.Count(), 0);
}

TEST(DicWrapper, ReleasesEachItemOnceWhenAHookComesBackIn)
{
    DicWrapperListVal<int, int> dic;
    std::vector<int> released;
    dic.SetTryReleaseWhenOperation(true);
    dic.FuncReleaseValueListItem = [&](int key, int item) {
        released.push_back(item);
        // Removes and clears from inside the Clear that called the hook, so the wrapper may
        // neither lose its place nor release an item again.
        dic.Remove(key);
        dic.Clear();
        return true;
    };
    dic.Dic() = {{1, {10, 11}}, {2, {20}}};
    dic.Clear();
    EXPECT_THAT(released, UnorderedElementsAre(10, 11, 20));
}

TEST(DicWrapper, AListKeyTakesAnotherItemOnceItIsEmptyAgain)
{
    DicWrapperListVal<int, int> dic;
    dic.IsAddAllowSameKey = false;
    EXPECT_TRUE(dic.AddToValueList(1, 10));
    EXPECT_FALSE(dic.AddToValueList(1, 11));
    EXPECT_TRUE(dic.RemoveFromValueList(1, 10));
    EXPECT_TRUE(dic.AddToValueList(1, 11));
    dic.IsRemoveValueListIfEmpty = true;
    // 10 is no longer in the list, so nothing is removed and the key stays. Taking out 11 empties
    // the list, and the flag now drops the key too.
    EXPECT_FALSE(dic.RemoveFromValueList(1, 10));
    EXPECT_TRUE(dic.RemoveFromValueList(1, 11));
    EXPECT_FALSE(dic.ContainsKey(1));
}

TEST(ArrangedDataHasId, IndexesValidRecordsInOrderAndRebuildsOnlyForANewLength)
{
    struct Record {
        int Id;
    };
    const auto make = [](int id) { return std::make_shared<Record>(id); };
    // The negative id fails validation and the null is skipped, so 9 has index 0, 3 has index 1,
    // and index 2 gives nothing.
    const ArrangedDataHasId<Record>::Array first{make(-1), make(9), nullptr, make(3)};
    const ArrangedDataHasId<Record>::Array second{make(1), make(2), make(4), make(5)};
    ArrangedDataHasId<Record> data;
    data.ValidateFunc = [](const Record& record) { return record.Id > 0; };
    data.SetRawAry(&first, true);
    // Has the same length as the first array, so the index goes on serving the old records. A swap
    // of equal length needs RefreshArrangedData to take effect.
    data.SetRawAry(&second, true);
    EXPECT_EQ(data.GetDataByIndex(0), first[1]);
    EXPECT_EQ(data.GetDataById(3), first[3]);
    EXPECT_FALSE(data.GetDataByIndex(2));
    data.RefreshArrangedData();
    EXPECT_EQ(data.ODic().Count(), 4);
    data.SetRawAry(nullptr, true);
    EXPECT_EQ(data.ODic().Count(), 0);
}

struct BasePoolTest : testing::Test {
    int Made = 0;
    std::vector<int> Released;
    // Declared after the counter and the list that its callbacks use, so both exist for as long as
    // the pool does. At most two items may be lent and two idle.
    BasePool<int> Pool{[this] { return ++Made; }, [this](int item) { Released.push_back(item); }, 2, 2};
};

TEST_F(BasePoolTest, PushesOutTheOldestLentItemAndKeepsOnlySoManyIdle)
{
    // Items pushed out by overflow are noted as negative numbers, which tells them from ordinary
    // releases.
    Pool.ItemDestructorWhenGetOverFlow = [this](int item) { Released.push_back(-item); };
    EXPECT_THAT((std::array{Pool.GetItemFromPool(), Pool.GetItemFromPool(), Pool.GetItemFromPool()}),
                ElementsAre(1, 2, 3));
    // 3 and 2 fill the idle places, so 9 is released at once and refused. 3 came back first and is
    // lent first; Release then lets go of the idle 2 before the lent 3.
    EXPECT_THAT((std::array{Pool.ReturnItemToPool(3), Pool.ReturnItemToPool(2), Pool.ReturnItemToPool(9)}),
                ElementsAre(true, true, false));
    EXPECT_EQ(Pool.GetItemFromPool(), 3);
    Pool.Release();
    EXPECT_THAT(Released, ElementsAre(-1, 9, 2, 3));
}

TEST_F(BasePoolTest, ServesNothingWhenItMayNotLend)
{
    Pool.SetMaxSizeOutOfPool(0);
    EXPECT_EQ(Pool.GetItemFromPool(), 0);
    Pool.SetMaxSizeOutOfPool(1);
    Pool.StrategyEGetOverFlow = BasePool<int>::EGetOverFlowStrategy::NewGetReturnDefault;
    // The first item is still 1, so the refused request above never ran the maker. With this
    // strategy a request over the limit gets the default value and the lent item stays out.
    EXPECT_THAT((std::array{Pool.GetItemFromPool(), Pool.GetItemFromPool()}), ElementsAre(1, 0));
    EXPECT_THAT(Released, IsEmpty());
}

}  // namespace
}  // namespace Velmora::Script::Utils
