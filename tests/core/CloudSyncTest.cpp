/*
 * Checks how the device's save and the account's server copy are brought together. A launch
 * fetches the copy, the merge is written to the save file, and an upload goes out when the merge
 * holds something that the copy lacks. Outcomes are read from the requests, from the text of the
 * save file and from the player's values. TakeRequests hands over what was sent since it was last
 * called, so the order of takes and answers matters. The later tests run the same exchange over
 * tables of saves and copies.
 */
#include "core/OnlineTest.h"
#include "core/network/NetworkManager.h"

#include <nlohmann/json.hpp>

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Requests are compared as one line of text: method, path and, for an upload, the body. That lets
// one list check fetches and uploads together with their order.
constexpr char Fetch[] = "GET accountData/v2";

class CloudSyncTest : public OnlineTest {
protected:
    // Save and copy agree here, so the launch costs one fetch and no upload, and whatever is sent
    // later comes from the test's own change. A failed ASSERT_THAT returns from this helper only;
    // the calling test goes on.
    void LaunchInStep()
    {
        WriteSave(R"({"lv":5})");
        Launch(SignedIn);
        Answer("accountData", R"({"payload":{"lv":5}})");
        ASSERT_THAT(TakeRequests(), ElementsAre(Fetch));
    }

    /// The first fetch is answered, and its merge is under way on a worker.
    void BeginAMerge()
    {
        // Both sides are on level 5, so the merge has to combine them: the copy brings 40 coins
        // against 9, and a car that the save lacks.
        WriteSave(R"({"lv":5,"coins":9})");
        Launch(SignedIn);
        TakeRequests();
        Outside().Http.Answer("accountData", {.Status = 200, .Body = R"({"payload":{"lv":5,"coins":40,"cars":[3]}})"});
        RunFrame();
    }

    // Drops the requests gathered so far, so the result is what this one call sent. It is empty
    // when nothing has changed or an upload is still unanswered, and it is a fetch when the copy
    // has to be read first.
    std::vector<std::string> UploadIfDirty()
    {
        TakeRequests();
        Managers::SyncData().UploadIfDirty();
        return TakeRequests();
    }
};

TEST_F(CloudSyncTest, LeavesAnAnonymousPlayerAlone)
{
    Launch(R"({"Id":1,"Token":"one","Type":0})");
    Player().SetCoins(1);
    // The changed balance would give a signed-in player something to upload. Here the manager has
    // started, yet it sends neither a fetch nor an upload.
    Managers::SyncData().UploadIfDirty();

    EXPECT_TRUE(Managers::SyncData().IsStarted());
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(CloudSyncTest, SavesTheMergeAndRetriesItsUploadUntilItIsTaken)
{
    WriteSave(R"({"coins":9,"lv":5})");
    Launch(SignedIn);
    int updates = 0;
    const Connection listener = Managers::SyncData().OnDataUpdated.Connect([&] { ++updates; });
    Answer("accountData", R"({"payload":{"lv":5,"gems":3}})");
    // On equal levels the members are combined. The upload carries the coins, which the copy
    // lacks, but not the gems, which came from it. The save names its owner and the upload does
    // not.
    EXPECT_THAT(TakeRequests(), ElementsAre(Fetch, R"(POST accountData/v2 {"coins":9,"lv":5})"));
    EXPECT_EQ(Platform::Files::ReadText(SaveFile()), R"({"coins":9,"lv":5,"owner":1,"gems":3})");
    EXPECT_EQ(updates, 1);

    Fail("accountData");
    // Passing time alone brings the retry, without a call of UploadIfDirty. Its body now holds the
    // gems too, unlike that of the first attempt.
    RunFor(301);
    EXPECT_THAT(TakeRequests(), ElementsAre(R"(POST accountData/v2 {"coins":9,"lv":5,"gems":3})"));
    Answer("accountData", R"({"code":0})");
    EXPECT_THAT(UploadIfDirty(), IsEmpty());
}

TEST_F(CloudSyncTest, UploadsAChangeMadeDuringAnUpload)
{
    LaunchInStep();
    EXPECT_THAT(UploadIfDirty(), IsEmpty());
    Player().SetCoins(1);
    EXPECT_THAT(UploadIfDirty(), ElementsAre(R"(POST accountData/v2 {"lv":5,"coins":1})"));
    Player().SetCoins(2);
    // One upload is under way at a time: the change to 2 coins waits for the answer to the upload
    // of 1.
    EXPECT_THAT(UploadIfDirty(), IsEmpty());

    // An answer without a code counts as taken. It settles only what that upload carried, so the 2
    // coins set afterwards are still due.
    Answer("accountData", "{}");
    EXPECT_THAT(UploadIfDirty(), ElementsAre(R"(POST accountData/v2 {"lv":5,"coins":2})"));
}

TEST_F(CloudSyncTest, KeepsAChangeMadeWhileTheCopyIsMerged)
{
    BeginAMerge();
    Player().SetGems(7);
    RunFrames(3);
    // The coins and the car come from the copy and the gems from the change made meanwhile.
    // Writing the merge over the document as it stood would lose the 7 gems, and discarding the
    // merge would leave 9 coins.
    EXPECT_EQ(Platform::Files::ReadText(SaveFile()), R"({"lv":5,"coins":40,"owner":1,"gems":7,"cars":[3]})");
    EXPECT_THAT(TakeRequests(), ElementsAre(R"(POST accountData/v2 {"gems":7,"lv":5})"));
}

TEST_F(CloudSyncTest, TakesTheMergeThoughTheDocumentChangesInEveryFrame)
{
    BeginAMerge();
    // Each frame changes the document again, so a merge that began anew after every change would
    // not end within the loop. The copy's 40 coins and the last value of the gems must both be
    // there.
    for (int gems = 1; gems <= 10; ++gems) {
        Player().SetGems(gems);
        RunFrame();
    }
    EXPECT_EQ(Player().Coins(), 40);
    EXPECT_EQ(Player().Gems(), 10);
}

TEST_F(CloudSyncTest, UploadsWhatANewerVersionAddedToTheDocumentButWhatTheDeviceKeeps)
{
    WriteSave(R"({"lv":5,"lv_gems":{"lv":5,"gems":1}})");
    Launch(SignedIn);
    // The copy is further on, level 6 against 5, so its members are taken, the unknown "future"
    // among them, which goes up again with the next change. The "lv_gems" member stays out of the
    // upload.
    Answer("accountData", R"({"payload":{"lv":6,"future":{"a":[1]},"lv_gems":{"lv":6,"gems":9}}})");
    Player().SetCoins(3);
    EXPECT_THAT(UploadIfDirty(), ElementsAre(R"(POST accountData/v2 {"lv":6,"future":{"a":[1]},"coins":3})"));
}

TEST_F(CloudSyncTest, FetchesAgainWhenItsDataIsOldAndSurvivesNonsense)
{
    LaunchInStep();
    Player().SetCoins(1);
    UploadIfDirty();
    // This code marks the device's data as out of date: the next request is a fetch, not another
    // upload of the coin.
    Answer("accountData", R"({"code":40001001})");

    for (const char* nonsense : {"", "<html>", "[]", "{}", R"({"payload":[]})", R"({"payload":null})"}) {
        // Each pass also checks the answer of the pass before: had that nonsense been accepted as
        // a copy, no new fetch would go out here. The level stays at 5 throughout.
        EXPECT_THAT(UploadIfDirty(), ElementsAre(Fetch)) << nonsense;
        Answer("accountData", nonsense);
        EXPECT_EQ(Player().CurrentPuzzleIndex(), 5) << nonsense;
    }
}

TEST_F(CloudSyncTest, DropsTheFetchOfAnAccountThatIsGone)
{
    Launch(SignedIn);
    Managers::Account().DeleteAccount([](auto) {});
    RunFrames(3);  // The device makes sure of its disk first.
    Answer("api/user", "{}");
    // This answers the fetch that the launch sent for the account since deleted. Were it still
    // merged, the puzzle index would be 50.
    Answer("accountData", R"({"payload":{"lv":50}})");

    EXPECT_EQ(Player().CurrentPuzzleIndex(), 0);
    EXPECT_TRUE(Managers::SyncData().IsStarted());
}

TEST_F(CloudSyncTest, SignsOutOnlyOnceTheServerHoldsEveryChange)
{
    LaunchInStep();
    Player().SetCoins(300);
    std::vector<bool> results;
    // Each attempt adds one entry once it has ended, true only for Done. An attempt that still
    // waits for the server adds nothing, which is how the checks below tell waiting from failing.
    const auto signOut = [&] {
        Managers::Account().SignOut(
            [&](auto result) { results.push_back(result == AccountManager::ChangeResult::Done); });
        RunFrames(2);
    };
    constexpr char Upload[] = R"(POST accountData/v2 {"lv":5,"coins":300})";

    signOut();
    EXPECT_THAT(TakeRequests(), ElementsAre(Upload));
    // The failed upload ends the attempt, and the player stays signed in with the 300 coins still
    // unsent.
    Fail("accountData");
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_TRUE(Managers::Account().IsSignedIn());

    signOut();
    Answer("accountData", R"({"code":40001001})");
    Answer("accountData", R"({"payload":{"lv":5,"coins":100,"gems":2}})");
    // The refused upload leads to a fetch and a merge, in which 300 coins stand against the copy's
    // 100, and then to a second upload. The results still hold only the first attempt's entry, as
    // that upload is unanswered.
    EXPECT_THAT(TakeRequests(), ElementsAre(Upload, Fetch, R"(POST accountData/v2 {"coins":300,"lv":5})"));
    EXPECT_THAT(results, ElementsAre(false));
    Answer("accountData", R"({"code":0})");

    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_FALSE(Managers::Account().IsSignedIn());
    // The 300 coins went with the account and do not stay behind on the device.
    EXPECT_EQ(Player().Coins(), 50);
}

TEST_F(CloudSyncTest, NeverUploadsOverAnAccountThatItHasNotFetched)
{
    LaunchInStep();
    Managers::Account().BindGoogle("another");
    Answer("bindGoogle", R"({"user":{"Id":2,"Token":"two"}})");
    // The fetch for account 2 fails, so its copy is still unknown. The changed coin must therefore
    // lead to another fetch, since an upload could replace progress that the device has not seen.
    Fail("accountData");
    Player().SetCoins(1);

    EXPECT_THAT(UploadIfDirty(), ElementsAre(Fetch));
}

TEST_F(CloudSyncTest, KeepsTheSaveWithinWhatOneAnswerMayHoldWhateverTheServerAddsToIt)
{
    // A server that answers each upload with "out of date", and each fetch with new members that the game does not
    // know, or new skins, would have the save grow by an answer at every exchange, and every change write it all.
    LaunchInStep();
    // An added member takes 54 characters: 10 for the quoted name, 42 for the quoted value, a
    // colon and a comma. Six rounds of 9,000 come to about 2.9 million, while the test below
    // asserts that some 1.2 million already exceed the limit. A save that kept everything would
    // thus fail.
    constexpr int Rounds = 6;
    constexpr int MembersPerAnswer = 9'000;
    for (int round = 0; round < Rounds; ++round) {
        nlohmann::json copy = {{"lv", 5}, {"cars", nlohmann::json::array()}};
        for (int member = 0; member < MembersPerAnswer; ++member) {
            // The round is part of the name, and the car numbers go on from round to round, so
            // each answer brings only new members.
            copy[fmt::format("r{}m{:05}", round, member)] = std::string(40, 'x');
            copy["cars"].push_back(round * MembersPerAnswer + member);
        }
        Player().SetCoins(round + 100);
        std::vector<std::string> requests = UploadIfDirty();
        // A round starts with a fetch if the last one ended on a refused upload. Otherwise the
        // changed coins go up first, and refusing them forces the fetch.
        if (requests != std::vector<std::string>{Fetch}) {
            Answer("accountData", R"({"code":40001001})");
            requests = UploadIfDirty();
        }
        ASSERT_THAT(requests, ElementsAre(Fetch)) << "round " << round;
        Answer("accountData", nlohmann::json{{"payload", copy}}.dump());
        if (!TakeRequests().empty()) {
            Answer("accountData", R"({"code":40001001})");
        }
    }
    EXPECT_LE(Platform::Files::ReadText(SaveFile())->size(), NetworkManager::MostAnswerBytes);
    // The copies hold no coins, so the balance must be the one set in the last round, 5 + 100 =
    // 105.
    EXPECT_EQ(Player().Coins(), Rounds - 1 + 100) << "the device's own changes stay";
}

TEST_F(CloudSyncTest, MergesASaveThatOnlyItsDamagedMembersMadeLongerThanAnAnswer)
{
    nlohmann::json save = {{"lv", 5}, {"coins", 1000}, {"claim_ids", nlohmann::json::array()}};
    // Each damaged id takes four characters with its quotes and comma, so 300,000 of them make a
    // save of about 1.2 million, almost all of which the merge can drop.
    save["claim_ids"].insert(save["claim_ids"].end(), 300'000, "x");
    ASSERT_GT(save.dump().size(), NetworkManager::MostAnswerBytes);
    WriteSave(save.dump());
    Launch(SignedIn);
    Answer("accountData", R"({"payload":{"lv":5,"coins":1000}})");
    const std::string saved = Platform::Files::ReadText(SaveFile()).value_or("");
    // Stops the test before the comparison below would print a save of over a million characters.
    ASSERT_LT(saved.size(), 100u) << "the damaged members are still in the save";
    EXPECT_EQ(saved, R"({"coins":1000,"lv":5,"owner":1})");

    Player().SetCoins(1200);
    EXPECT_THAT(UploadIfDirty(), ElementsAre(R"(POST accountData/v2 {"coins":1200,"lv":5})"));
}

// One row of a table, written as JSON text. The order of members counts in Merged and in Upload,
// because both are compared as text.
struct CopyCase {
    const char* Save;
    const char* Copy;
    /// The save once the copy has been merged, or none for a fetch that failed; and what is then uploaded, if anything.
    const char* Merged;
    // Null means that the merge must send nothing, as when the copy already holds all that would
    // go up.
    const char* Upload = nullptr;
};

class CloudCopies : public CloudSyncTest {
protected:
    void ExpectMerges(std::initializer_list<CopyCase> cases)
    {
        for (const CopyCase& each : cases) {
            SCOPED_TRACE(fmt::format("save {}, copy {}", each.Save, each.Copy));
            // The order matters: the managers of the row before stop first, then the save is
            // replaced, and then the launch starts managers that read it.
            StopManagers();
            WriteSave(each.Save);
            Launch(SignedIn);
            // Drops the launch's own fetch, so the requests taken after the answer are uploads
            // alone.
            TakeRequests();
            // The doubled braces are fmt's escapes: a copy of {"lv":13} becomes
            // {"payload":{"lv":13}}.
            Answer("accountData", fmt::format(R"({{"payload":{}}})", each.Copy));
            const std::vector<std::string> requests = TakeRequests();
            // The save names the account whose copy was merged with it, or else the one that it named, or the device's.
            nlohmann::ordered_json saved = nlohmann::ordered_json::parse(Platform::Files::ReadText(SaveFile()).value());
            EXPECT_EQ(saved.value("owner", 0), each.Merged ? 1 : nlohmann::json::parse(each.Save).value("owner", 1));
            saved.erase("owner");
            const std::string expected = each.Merged ? each.Merged : each.Save;
            // The owner was checked above, so the rows need not name it. Parsing and dumping evens
            // out white space but keeps the order of members.
            nlohmann::ordered_json unowned = nlohmann::ordered_json::parse(expected);
            unowned.erase("owner");
            EXPECT_EQ(saved.dump(), unowned.dump());
            if (each.Upload) {
                EXPECT_THAT(requests, ElementsAre(fmt::format("POST accountData/v2 {}", each.Upload)));
            } else {
                EXPECT_THAT(requests, IsEmpty());
            }
            // Nothing is left waiting for the next case.
            if (!requests.empty()) {
                Answer("accountData", R"({"code":0})");
            }
            if (!each.Merged) {
                // A change gives the manager a reason to send something. After a failed fetch that
                // must be another fetch, which is then failed too so that it does not linger into
                // the next row.
                Player().SetCoins(1);
                EXPECT_THAT(UploadIfDirty(), ElementsAre(Fetch)) << "a failed fetch is tried again";
                Fail("accountData");
            }
        }
    }
};

TEST_F(CloudCopies, TakeNoValueOfAWrongKindOrRangeAndMendTheAccountsCopy)
{
    constexpr char Save[] = R"({"lv":12,"coins":100,"gems":5})";
    // Where the copy's value is unusable, the save's stands in and goes up to mend the copy. A
    // member that the copy lacks altogether is another matter: in the third row the copy is ahead
    // and has no gems, so the save's 5 are gone, while its 100 coins replace 2147483648, one more
    // than an int holds. The last copy is sound and ahead, so nothing is uploaded.
    ExpectMerges({
        {Save, R"({"lv":13,"coins":[1],"gems":{"a":1}})", R"({"lv":13,"coins":100,"gems":5})",
         R"({"coins":100,"gems":5,"lv":13})"},
        {Save, R"({"lv":13,"coins":1e300,"gems":-5,"classic":2.5})", R"({"lv":13,"coins":100,"gems":5})",
         R"({"coins":100,"gems":5,"lv":13})"},
        {Save, R"({"lv":13,"coins":2147483648,"boss":true,"themes":{"1":1}})", R"({"lv":13,"coins":100})",
         R"({"coins":100,"lv":13})"},
        {Save, R"({"lv":12,"cars":"all","men":[true],"gem_lvs":{"0":"one"}})", R"({"lv":12,"coins":100,"gems":5})",
         R"({"coins":100,"gems":5,"lv":12})"},
        {Save, R"({"lv":12,"building":{"city":"1","lvs":"1,2"},"exhausts":[3]})",
         R"({"lv":12,"coins":100,"gems":5,"exhausts":[3]})", R"({"coins":100,"gems":5,"lv":12})"},
        {Save, R"({"lv":12,"building":{"city":0,"lvs":"1,x"},"gem_lvs":{"0":1}})",
         R"({"lv":12,"coins":100,"gems":5,"gem_lvs":{"0":1}})", R"({"coins":100,"gems":5,"lv":12})"},
        {Save, R"({"lv":13,"coins":7,"cars":[4],"future":"kept"})",
         R"({"lv":13,"coins":7,"cars":[4],"future":"kept"})"},
    });
}

TEST_F(CloudCopies, TakeTheSoundMembersOfASetOrADictionaryWithoutTheOthers)
{
    constexpr char Save[] = R"({"lv":12,"coins":100,"cars":[3],"claim_ids":[7]})";
    // In the first row the copy is ahead and lost car -2, so the device's car 3 joins car 1. In
    // the second the levels are equal: the save's car 3 comes first, then 1 and "2" read as 2. The
    // id 9007199254740992, which is 2 to the power of 53, is out of range.
    ExpectMerges({
        {Save, R"({"lv":13,"cars":[1,-2],"men":[[4],4,4.0],"claim_ids":[7,0,"7"]})",
         R"({"lv":13,"cars":[1,3],"men":[4],"claim_ids":[7]})", R"({"cars":[1,3],"lv":13})"},
        {Save, R"({"lv":12,"cars":[1,"2",null],"gem_lvs":{"0":2,"1":-1},"claim_ids":[9007199254740992,8]})",
         R"({"lv":12,"coins":100,"cars":[3,1,2],"claim_ids":[7,8],"gem_lvs":{"0":2}})",
         R"({"coins":100,"cars":[3],"claim_ids":[7],"lv":12})"},
    });
}

TEST_F(CloudCopies, ReadAWholeNumberInAnyFormThatTheGameReadsAsThatNumber)
{
    // A claim of 200 that has not been sent, and whose money the balance holds.
    constexpr char Claim[] = R"({"lv":7,"coins":1200,"claim_ids":[12345],"unsent":{"12345":{"coins":200}}})";
    // Numbers written differently count once: 3, 5.0, "6", 6 and 7e0 give the cars 3, 5, 6 and 7.
    // A string must hold an integer, so "5.0" fails where the number 5.0 passes.
    constexpr char Save[] = R"({"lv":7,"cars":[3],"gem_lvs":{"0,1":1}})";
    // An id that went unrecognised would make the claim look unpaid, and its 200 coins would be
    // added to 1200 again. Recognised in each form, it leaves the copy's balance alone and clears
    // "unsent".
    ExpectMerges({
        {Claim, R"({"lv":8,"coins":1200,"claim_ids":[12345.0]})", R"({"lv":8,"coins":1200,"claim_ids":[12345]})"},
        {Claim, R"({"lv":8,"coins":1200,"claim_ids":["12345"]})", R"({"lv":8,"coins":1200,"claim_ids":[12345]})"},
        {Claim, R"({"lv":7,"coins":1300,"claim_ids":[" +12345 ",12345]})",
         R"({"lv":7,"coins":1300,"claim_ids":[12345]})"},
        {Save, R"({"lv":8,"cars":[3,5.0,"6",6,7e0],"gem_lvs":{"0,1":1,"0,2":4.0,"0,3":"2"}})",
         R"({"lv":8,"cars":[3,5,6,7],"gem_lvs":{"0,1":1,"0,2":4,"0,3":2}})"},
        // What goes up is written as plain integers, the device's own members too.
        {R"({"lv":7,"cars":["5",3],"gem_lvs":{"0,1":1.0}})", R"({"lv":7,"cars":[3.0],"gem_lvs":{"0,2":"4"}})",
         R"({"lv":7,"cars":[5,3],"gem_lvs":{"0,1":1,"0,2":4}})", R"({"cars":[5],"gem_lvs":{"0,1":1},"lv":7})"},
        // A fraction, a number out of range, and whatever else is not a whole number, are still left out.
        {Save,
         R"({"lv":8,"cars":[3,5.5,"5.0","5x","",-1,-1.0,"2147483648",true,null,[5],{"5":5},1e300],
             "gem_lvs":{"0,1":1,"0,2":4.5,"0,3":"4.0","0,4":false},"claim_ids":[9007199254740992.0,"0",8]})",
         R"({"lv":8,"cars":[3],"gem_lvs":{"0,1":1},"claim_ids":[8]})"},
    });
}

TEST_F(CloudCopies, KeepWhatTheDeviceOwnsWhereTheCopysMembersWereDropped)
{
    // The device owns car 5, theme 12 and the gem building "0,2" at level 4; the copy is further on.
    constexpr char Save[] =
        R"({"lv":12,"coins":100,"cars":[5],"themes":[12],"men":[1],"gem_lvs":{"0,2":4,"0,3":1},"claim_ids":[7]})";
    // A set that lost a member is joined with the device's set, but a dictionary takes back only
    // the key that was dropped: "0,2" returns at level 4 and "0,3" does not. Claim 7 returns only
    // in the last row, where it is unsent: 100 coins and its 200 make 300.
    ExpectMerges({
        {Save,
         R"({"lv":13,"cars":[3,"x"],"themes":[9,null],"exhausts":[2],"men":[1,"x"],
             "gem_lvs":{"0,1":2,"0,2":"x"},"claim_ids":[8,"x"]})",
         R"({"lv":13,"cars":[3,5],"themes":[9,12],"exhausts":[2],"men":[1],"gem_lvs":{"0,1":2,"0,2":4},"claim_ids":[8]})",
         R"({"cars":[3,5],"themes":[9,12],"gem_lvs":{"0,1":2,"0,2":4},"lv":13})"},
        // Where nothing was dropped, the copy wins whole.
        {Save, R"({"lv":13,"cars":[3],"gem_lvs":{"0,1":2}})", R"({"lv":13,"cars":[3],"gem_lvs":{"0,1":2}})"},
        // A claim that the copy lacks is paid again, whatever was dropped beside the ids that it holds.
        {R"({"lv":12,"coins":300,"claim_ids":[7],"unsent":{"7":{"coins":200}}})",
         R"({"lv":13,"coins":100,"claim_ids":[8,"x"]})",
         R"({"lv":13,"coins":300,"claim_ids":[8,7],"unsent":{"7":{"coins":200}}})",
         R"({"coins":300,"claim_ids":[7],"lv":13})"},
    });
}

TEST_F(CloudCopies, OfAnotherAccountThanTheSavesTakeTheSoundPartsAloneOfACopyThatIsFurtherOn)
{
    // The save holds the progress of account 3, as before a sign-in to account 1: nothing of it stands in for what was
    // dropped from the copy, neither a member of what the player owns nor a value that failed.
    constexpr char Save[] =
        R"({"lv":5,"coins":120,"cars":[9],"themes":[12],"exhausts":[4],"men":[1],"gem_lvs":{"0,2":4},"owner":3})";
    // In the first three rows the copy is ahead, so the result is its sound members alone and
    // nothing goes up. Unusable coins leave no balance at all, not the 120 of account 3.
    ExpectMerges({
        {Save, R"({"lv":13,"cars":[3,"x"]})", R"({"lv":13,"cars":[3]})"},
        {Save, R"({"lv":13,"cars":[3]})", R"({"lv":13,"cars":[3]})"},
        {Save,
         R"({"lv":13,"coins":"x","themes":[9,null],"exhausts":[2,-1],"men":["x",2],"gem_lvs":{"0,1":2,"0,2":"x"}})",
         R"({"lv":13,"themes":[9],"exhausts":[2],"men":[2],"gem_lvs":{"0,1":2}})"},
        // On the same level the two are merged, as ever.
        {Save, R"({"lv":5,"cars":[3,"x"]})",
         R"({"lv":5,"coins":120,"cars":[9,3],"themes":[12],"exhausts":[4],"men":[1],"gem_lvs":{"0,2":4}})",
         R"({"coins":120,"cars":[9],"themes":[12],"exhausts":[4],"men":[1],"gem_lvs":{"0,2":4},"lv":5})"},
    });
}

TEST_F(CloudCopies, CountACopyWithoutASoundLevelAsAFailedFetch)
{
    constexpr char Save[] = R"({"lv":12,"coins":100,"gems":5})";
    // The level is read more strictly than other numbers: "99" and 99.0 fail, though cars may be
    // written in both ways. Without a usable level the save stays as it was.
    ExpectMerges({
        {Save, R"({"lv":"99"})", nullptr},
        {Save, R"({"lv":99.0,"coins":1})", nullptr},
        {Save, R"({"lv":-1})", nullptr},
        {Save, R"({"lv":1000000001})", nullptr},
    });
}

TEST_F(CloudCopies, KeepWhatTheDeviceHoldsForItselfOnIt)
{
    constexpr char Save[] = R"({"lv":12,"coins":100,"lv_gems":{"lv":12,"gems":3},"claims":{},"prizes":{},"odd":1})";
    // The members "lv_gems", "claims", "prizes" and "unsent" are neither taken from a copy nor
    // uploaded, whichever side is ahead. In the last row the copy wins and the coins go, yet
    // "lv_gems" keeps the device's level 12.
    ExpectMerges({
        {Save, R"({"lv":11,"lv_gems":{"lv":11,"gems":0},"prizes":{"win":{"coins":9}}})", Save,
         R"({"lv":12,"coins":100,"odd":1})"},
        {Save, R"({"lv":12,"lv_gems":{"lv":12,"gems":0},"unsent":{"coins":5}})", Save,
         R"({"coins":100,"odd":1,"lv":12})"},
        {Save, R"({"lv":13,"lv_gems":{"lv":13,"gems":9},"claims":{"redeems":"X"}})",
         R"({"lv":13,"lv_gems":{"lv":12,"gems":3},"claims":{},"prizes":{}})", nullptr},
    });
}

}  // namespace
}  // namespace Velmora
