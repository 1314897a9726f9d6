/*
 * Launches the game with a chosen answer to its update check and then asks, as before a level,
 * whether play may go on. The answer decides whether a notice appears, and the callback sets a
 * flag only once the level is free to start. Launching again within a test shows what is
 * remembered from one launch to the next.
 */
#include "core/DialogTest.h"
#include "core/update/UpdateManager.h"
#include "engine/ui/Image.h"

namespace Velmora {
namespace {

using namespace testing;

// Titles are made from the actions, "update" giving "Do update", so a check can tell which action
// landed on which button. An empty list gives an empty array of buttons.
std::string Notice(int id, const std::vector<std::string>& actions)
{
    std::string buttons;
    for (const std::string& action : actions) {
        buttons += fmt::format(R"({}{{"title":"Do {}","action":"{}","url":"https://news.example/"}})",
                               buttons.empty() ? "" : ",", action, action);
    }
    return fmt::format(R"({{"result":{{"id":{},"title":"News","msg":"1 <b> 2","buttons":[{}]}}}})", id, buttons);
}

class UpdateNoticeTest : public DialogTest {
protected:
    /// Starts the game with that answer to its check, and asks as a level does.
    void LaunchWith(const std::string& answer)
    {
        Launch(Anonymous);
        Settle();
        Answer("checkUpdate?language=en", answer);
        AskBeforeALevel();
    }

    void AskBeforeALevel()
    {
        // Cleared first, so that a true afterwards comes from this request and not from an earlier
        // one.
        _mayPlay = false;
        Managers::Updates().ShowDialogIfNeed([this] { _mayPlay = true; });
        Settle();
    }

    bool _mayPlay = false;
};

TEST_F(UpdateNoticeTest, HoldsTheLevelBackUntilAButtonClosesItAndComesOnceALaunch)
{
    LaunchWith(Notice(4, {"openUrl", "update", "cancel", "skip"}));
    EXPECT_EQ(TextOf("Title"), "News");
    EXPECT_EQ(TextOf("Content"), "1 <b> 2");
    EXPECT_EQ(TextOf("CancelBtn/Text"), "Do update");

    // Buttons take their actions by position: UpdateBtn has openUrl and CancelBtn has update. Both
    // open a page and leave the notice up.
    Click("UpdateBtn");
    Click("CancelBtn");
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://news.example/", StorePage));
    EXPECT_FALSE(_mayPlay);
    Click("SkipBtn");
    EXPECT_TRUE(_mayPlay);

    AskBeforeALevel();
    EXPECT_TRUE(_mayPlay);
    // The silence after closing lasted for that launch only; the same notice 4 blocks again after
    // a new one.
    LaunchWith(Notice(4, {"update"}));
    EXPECT_FALSE(_mayPlay);
    EXPECT_FALSE(Find("CancelBtn"));
}

TEST_F(UpdateNoticeTest, TheSecondOfTwoButtonsIsALinkAndSkippingLastsForThatNotice)
{
    LaunchWith(Notice(4, {"update", "skip"}));
    EXPECT_EQ(TextOf("CancelBtn/Link"), "Do skip");
    EXPECT_EQ(Get("CancelBtn").Require<Image>().GetColor().A, 0);
    Click("CancelBtn");

    // Notice 4 was skipped, so even a new launch lets the level through, while id 5 holds it back.
    LaunchWith(Notice(4, {"update", "skip"}));
    EXPECT_TRUE(_mayPlay);
    LaunchWith(Notice(5, {"update", "skip"}));
    EXPECT_FALSE(_mayPlay);
}

TEST_F(UpdateNoticeTest, AnUnusableAnswerNeverBlocksTheLevel)
{
    // Broken text, wrong types, no usable button and a zero or absent id each let the level start
    // at once.
    for (const std::string& answer :
         std::vector<std::string>{"{", "[]", R"({"result":1})", Notice(4, {}), Notice(4, {"dance", ""}),
                                  Notice(0, {"update"}), R"({"result":{"buttons":[{"action":"update"}]}})"}) {
        LaunchWith(answer);
        EXPECT_TRUE(_mayPlay) << answer;
    }
}

}  // namespace
}  // namespace Velmora
