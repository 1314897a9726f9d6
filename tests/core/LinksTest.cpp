/*
 * Checks what links, tapped notifications and the push record lead to. A link with a bonus code
 * sends a GET, and its answer opens either the bonus panel or an error. Claiming pays the coins,
 * sends a POST and adds the code to the "redeems" preference, which is consulted before a code is
 * sent again. Notifications open the same kinds of page, and the push record is uploaded
 * separately.
 */
#include "core/DialogTest.h"
#include "core/links/DeeplinkHandler.h"
#include "core/links/DeeplinkManager.h"
#include "core/links/PushManager.h"
#include "core/localization/LocalizationManager.h"
#include "hud/offers/BonusPanel.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Velmora {
namespace {

using namespace testing;

constexpr char CoinBonus[] = R"({"status":0,"content":{"type":"COINS","count":200}})";

class LinksTest : public DialogTest {
protected:
    LinksTest() { Start(); }

    // Also serves as a restart within a test. The handler is set again after each launch, with
    // BonusPanel::Show as the way to present a bonus.
    void Start()
    {
        Launch(Anonymous);
        Managers::Deeplink().Handler = std::make_unique<DeeplinkHandler>(&BonusPanel::Show);
        Settle();
    }

    void Follow(const std::string& link)
    {
        Outside().Links.Activate(link);
        Settle();
    }

    /// What the error panel says, which it closes; empty when there is none.
    std::string TakeError()
    {
        Settle();
        if (!Find("ErrorPanel")) {
            return "";
        }
        const std::string text = TextOf("ErrorPanel/Content");
        Click("ErrorPanel/CloseBtn");
        return text;
    }
};

TEST_F(LinksTest, ACodeReachesTheServerAsOneSegmentOrNotAtAll)
{
    // An empty code means that no request may go out. The prefix matches in either case while the
    // code keeps its own, a query is cut off, and characters that are already escaped are not
    // escaped twice. A final slash becomes part of the code as %2F, but text after it rejects the
    // link.
    for (const auto& [link, code] : std::vector<std::pair<std::string, std::string>>{
             {"corvex://push/b/Spring", "Spring"},
             {"https://any.example/B/X?from=mail", "X"},
             {"corvex://push/b/X/", "X%2F"},
             {"corvex://push/b/a%3Fb%20c", "a%3Fb%20c"},
             {"corvex://push/b/X/more", ""},
             {"corvex://push/b/", ""},
             {"corvex://push/b/..", ""},
             {"corvex://push/b/%2e%2e%2fuser", ""},
             {"corvex://push/b/A;B", ""},
             {"corvex://push/b/A%0aB", ""},
             {"b/X", ""},
         }) {
        Follow(link);
        // The vector is built from a count and a value: no element for a rejected link, otherwise
        // one.
        EXPECT_EQ(TakeRequests(), std::vector(code.empty() ? 0 : 1, "GET bonus/consume/" + code)) << link;
    }
}

TEST_F(LinksTest, ABonusPaysOnceAndBlocksNoOtherCode)
{
    // The claimed code begins with the one followed below, so a search for mere text would wrongly
    // find SPRING in it. Codes have to be compared whole.
    Outside().Preferences.SetString("redeems", "SPRING25");
    const int coins = Player().Coins();
    Follow("corvex://push/b/SPRING");
    Answer("SPRING", CoinBonus);
    Settle();
    // Showing the bonus does not use up the code; only the claim records it.
    EXPECT_EQ(Outside().Preferences.GetString("redeems"), "SPRING25");

    Click("BonusPanel/ClaimBtn");
    Follow("corvex://push/b/SPRING");
    EXPECT_THAT(TakeError(), HasSubstr("already claimed"));
    EXPECT_EQ(Player().Coins(), coins + 200);
    EXPECT_EQ(Outside().Preferences.GetString("redeems"), "SPRING25;SPRING");
    // The second visit sent nothing: the refusal came from the device's own list.
    EXPECT_THAT(TakeRequests(), ElementsAre("GET bonus/consume/SPRING", "POST bonus/consume/SPRING"));
}

TEST_F(LinksTest, SaysWhyAnAnswerBringsNoBonus)
{
    // An unknown type asks for an update even when the count is bad as well, as with GEMS and -5,
    // but a status of 1 rejects a sound bonus. A count of 0.4 rounds to nothing, "1.5" is no whole
    // number in a string, and 2147483648 is one more than an int holds. Content that is no object
    // brings no message at all.
    for (const auto& [answer, error] : std::vector<std::pair<std::string, Matcher<std::string>>>{
             {"[]", HasSubstr("no longer")},
             {R"({"status":1,"content":{"type":"COINS","count":5}})", HasSubstr("no longer")},
             {R"({"status":"x","content":{"type":"SKIN","id":5}})", HasSubstr("update")},
             {R"({"content":{"type":"COINS","count":-5}})", HasSubstr("no longer")},
             {R"({"content":{"type":"COINS","count":0}})", HasSubstr("no longer")},
             {R"({"content":{"type":"COINS","count":0.4}})", HasSubstr("no longer")},
             {R"({"content":{"type":"COINS"}})", HasSubstr("no longer")},
             {R"({"content":{"type":"COINS","count":"x"}})", HasSubstr("no longer")},
             {R"({"content":{"type":"COINS","count":"1.5"}})", HasSubstr("no longer")},
             {R"({"content":{"type":"COINS","count":2147483648}})", HasSubstr("no longer")},
             {R"({"content":{"type":"COINS","count":5e9}})", HasSubstr("no longer")},
             {R"({"content":{"type":"COINS","count":1e300}})", HasSubstr("no longer")},
             {R"({"content":{"type":"GEMS","count":5}})", HasSubstr("update")},
             {R"({"content":{"type":"SKIN","id":5}})", HasSubstr("update")},
             {R"({"content":{"type":"GEMS","count":-5}})", HasSubstr("update")},
             {R"({"content":{"type":"coins","count":5}})", HasSubstr("update")},
             {R"({"content":{"count":5}})", HasSubstr("update")},
             {R"({"status":0,"content":3})", IsEmpty()},
         }) {
        // The same code serves every row, which works only because a failed answer does not record
        // it as claimed.
        Follow("corvex://push/b/X");
        Answer("consume/X", answer);
        EXPECT_THAT(TakeError(), error) << answer;
        EXPECT_FALSE(Find("BonusPanel")) << answer;
        EXPECT_THAT(TakeRequests(), ElementsAre("GET bonus/consume/X")) << answer;
    }
    EXPECT_EQ(Outside().Preferences.GetString("redeems"), "");
}

TEST_F(LinksTest, PaysABonusWhoseCountReadsAsAnyOtherNumberOfAnAnswer)
{
    // A fractional number is rounded, and a half goes to the even neighbour: 200.5 pays 200 and
    // 201.5 pays 202.
    for (const auto& [count, paid] : std::vector<std::pair<std::string, int>>{
             {"2.5e2", 250}, {R"("200")", 200}, {R"(" +7 ")", 7}, {"200.5", 200}, {"201.5", 202}}) {
        const std::string code = fmt::format("X{}", Player().Coins());  // Each pays, so each code is new.
        const int coins = Player().Coins();
        Follow("corvex://push/b/" + code);
        Answer("consume/" + code, R"({"status":0,"content":{"type":"COINS","count":)" + count + "}}");
        Settle();
        Click("BonusPanel/ClaimBtn");
        Settle();
        EXPECT_EQ(Player().Coins(), coins + paid) << count;
    }
}

TEST_F(LinksTest, ATappedNotificationIsLoggedAndOpensItsPage)
{
    TakeEvents();
    // A notification may name a page without a scheme, whereas the plain link "b/X" is ignored
    // above.
    Managers::Push().HandleNotification({{"taskId", "7"}, {"page", "b/GIFT"}});
    // Without a page the tap is logged and opens nothing. A missing id is logged as empty.
    Managers::Push().HandleNotification({{"sTaskId", "8"}});
    Managers::Push().HandleNotification({{"page", "https://any.example/openmarket"}});
    Settle();
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Notification_click taskId=7 sTaskId=", "Notification_click taskId= sTaskId=8",
                            "Notification_click taskId= sTaskId="));
    EXPECT_THAT(TakeRequests(), ElementsAre("GET bonus/consume/GIFT"));

    // The update button opens the store but leaves the panel up, so it has to be closed
    // separately.
    Click("PushUpdatePanel/UpdateBtn");
    Click("PushUpdatePanel/CloseBtn");
    EXPECT_THAT(OpenedUrls(), ElementsAre(StorePage));
    EXPECT_EQ(Panel::ShowingCount(), 0);
}

TEST_F(LinksTest, ThePushRecordIsUploadedOnEachChangeAndAtEachStartUntilItArrives)
{
    // Matches the record's start and end and leaves the time zone between them open.
    const auto upload = [](const std::string& language) {
        return AllOf(StartsWith(R"(POST user/extInfo {"apple_push_token":"","firebase_push_token":"abc",)"
                                R"("firebase_id":"test-instance","adjust_id":"test-device","timezone":)"),
                     EndsWith(R"("language":")" + language + R"("})"));
    };
    // An empty token and a repeated one bring no uploads of their own: the three calls end in a
    // single request.
    for (const char* token : {"", "abc", "abc"}) {
        Managers::Push().OnFirebaseMessageTokenReceived(token);
    }
    RunFrame();
    EXPECT_THAT(TakeRequests(), ElementsAre(upload("en")));
    Fail("extInfo");

    // Nothing has changed since the failed upload, and the token is not received again, yet the
    // new start sends the same record.
    Start();
    EXPECT_THAT(TakeRequests(), ElementsAre(upload("en")));
    Answer("extInfo", "");

    // The record has arrived by now, so this start sends nothing, and only the change of language
    // brings an upload.
    Start();
    Managers::Push().OnFirebaseAnalyticsIdFetched();
    Managers::Localization().SetCurrentLanguage(SystemLanguage::German);
    RunFrame();
    EXPECT_THAT(TakeRequests(), ElementsAre(upload("de")));
}

}  // namespace
}  // namespace Velmora
