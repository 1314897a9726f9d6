/*
 * Opens the settings, account, consent, rating and about dialogs in a launched game, taps their
 * buttons by node name and checks what comes out: stored choices, events, server requests, opened
 * links and the dialogs left showing. The fixture launches with an anonymous account, and a test
 * that needs another one launches again. TakeEvents and TakeRequests hand over what has gathered
 * so far, so their place in a test decides what the next check sees. Answer and Fail settle a
 * pending server request at the moment the test picks.
 */
#include "core/DialogTest.h"
#include "core/account/panels/DeleteAccountPanel1.h"
#include "core/account/panels/NoticeSignPanel.h"
#include "core/account/panels/SignOutPanel.h"
#include "core/account/panels/SignSuccessPanel.h"
#include "core/consent/AttPanel.h"
#include "core/consent/GdprPanel.h"
#include "core/consent/PersonalizePanel.h"
#include "core/consent/PrivacyPanel.h"
#include "core/localization/LocalizationManager.h"
#include "core/settings/AboutPanel.h"
#include "core/settings/RatePanelAndroid.h"
#include "core/settings/SettingPanel.h"
#include "core/ui/panels/ErrorPanel.h"
#include "core/ui/panels/Toast.h"
#include "engine/input/Lifecycle.h"
#include "engine/text/Localization.h"
#include "support/WriteFaults.h"

namespace Velmora {
namespace {

using namespace testing;

class SettingsDialogsTest : public DialogTest {
protected:
    SettingsDialogsTest() { Start(Anonymous); }

    void Start(std::string_view account)
    {
        // The events of the launch itself are thrown away, so that an exact ElementsAre in a test
        // lists only what the dialogs send.
        Launch(account);
        TakeEvents();
    }

    // Stands for a visit to a page outside the game: focus goes and returns, and Settle lets what
    // the return sets off come to rest.
    void LeaveAndComeBack()
    {
        Lifecycle::Get().SetFocus(false);
        Lifecycle::Get().SetFocus(true);
        Settle();
    }

    // Reads the labels of the whole world, not just those of the newest dialog, so several open
    // dialogs can be checked in one call. A leftover {0} means a text was shown without its value
    // filled in.
    void ExpectReadable(const std::string& where)
    {
        for (const Label* label : World::Get().FindAll<Label>()) {
            EXPECT_FALSE(label->Overflows()) << where << ": " << label->Text();
            EXPECT_EQ(label->MissingGlyphs(), 0) << where << ": " << label->Text();
            EXPECT_THAT(label->Text(), Not(HasSubstr("{0}"))) << where;
        }
    }
};

TEST_F(SettingsDialogsTest, SwitchesFollowTheStoredChoiceAndAnswerOnRowAndKnobAlike)
{
    Player().SetIsVibrate(false);
    Open(SettingPanel::PATH);
    EXPECT_TRUE(SettingPanel::IsShowing);
    EXPECT_THAT(TakeEvents(), Contains("Setting_dialog_show"));

    // Sound starts on and vibration off, so the taps give sound off, sound on, vibrate on, sound
    // off. The row and its Toggle child each flip the switch once; a tap handled by both would
    // cancel itself out.
    for (const char* control : {"SoundBtn", "SoundBtn/Toggle", "VibrateBtn/Toggle", "SoundBtn"}) {
        Click(control);
    }
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Setting_sound_off", "Setting_sound_on", "Setting_vibrate_on", "Setting_sound_off"));
    EXPECT_FALSE(Player().IsSoundOn());
    EXPECT_TRUE(Player().IsVibrate());

    Click("BackBtn");
    EXPECT_FALSE(SettingPanel::IsShowing);
}

TEST_F(SettingsDialogsTest, AChoiceIsKeptWholeWhicheverWriteFailsOrIsTheLastBeforeAKill)
{
    KeepPreferencesOnDisk();
    // Wraps one change so that it can be run again and again, each time from the same stored
    // preferences and followed by a new start that reads them back.
    const auto change = [this](std::function<void()> make) {
        return StateChange{
            .Begin =
                [this] {
                    StopManagers();
                    // The file is written while the managers are stopped, and the start after it
                    // gets no account because the file names one. ASSERT_FALSE returns from the
                    // lambda, so Begin has to be void.
                    ASSERT_FALSE(Platform::Files::Write(
                        PreferencesFile(), nlohmann::json{{"ACCOUNT", Anonymous}, {"selected-locale", "en"}}.dump()));
                    Start({});
                    // The language case leaves French behind, so English is set again before the
                    // next run.
                    Localization::Get().SetLocale("en");
                    Open(SettingPanel::PATH);
                },
            .Make = std::move(make),
            .Close = [this] { StopManagers(); },
            .NextStart =
                [this] {
                    Start({});
                    return ReadPersistedState(Outside().Data.Path(),
                                              {"prefs.json sound", "prefs.json vibrate", "prefs.json selected-locale"});
                }};
    };
    for (const auto& [name, make] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"sound", [this] { Click("SoundBtn"); }},
             {"vibration", [this] { Click("VibrateBtn"); }},
             {"language", [this] {
                  Managers::Localization().SetCurrentLanguage(SystemLanguage::French);
                  Settle();
              }}}) {
        SCOPED_TRACE(name);
        ExpectEveryWriteFaultToKeepTheChangeWhole(change(make));
    }
}

TEST_F(SettingsDialogsTest, ASignedInPlayerFindsSigningOutAboveTheDeletion)
{
    Start(SignedIn);
    Open(SettingPanel::PATH);
    EXPECT_EQ(TextOf("Signbtn/Text"), "Sign out");
    // An index two lower means that exactly one sibling stands between the two rows, with signing
    // out first.
    EXPECT_EQ(Get("Signbtn").SiblingIndex() + 2, Get("DeleteAccountBtn").SiblingIndex());

    Click("Signbtn");
    Click("SignOutPanel/LaterBtn");
    EXPECT_THAT(TakeEvents(), ElementsAre("Setting_dialog_show", "Setting_signout_click", "SignOut_later_click"));
    EXPECT_TRUE(Managers::Account().IsSignedIn());
}

TEST_F(SettingsDialogsTest, TenQuickTapsOnTheVersionOpenTheHiddenPanel)
{
    const auto tapVersion = [this](int times) {
        for (int i = 0; i < times; ++i) {
            Click("Version");
        }
    };
    Open(SettingPanel::PATH);
    tapVersion(9);
    RunFor(2);
    // The first of these ten falls after the pause and does not count, so they make nine; the
    // single tap that follows is the tenth.
    tapVersion(10);
    EXPECT_FALSE(Find("EggShellPanel")) << "the tap after a pause only resets the count";
    tapVersion(1);
    EXPECT_TRUE(Find("EggShellPanel"));
}

TEST_F(SettingsDialogsTest, TheFollowBonusComesOnceAndOnlyAfterVisitingThePage)
{
    Open(SettingPanel::PATH);
    EXPECT_EQ(TextOf("Bonus/Text"), "+20");
    // Leaving without having tapped the page button earns nothing, so regaining focus alone is not
    // enough.
    LeaveAndComeBack();
    EXPECT_FALSE(Find("GemBonusPanel"));

    Click("FacebookBtn");
    LeaveAndComeBack();
    EXPECT_FALSE(Find("SettingPanel"));
    Click("GemBonusPanel/ClaimBtn");
    EXPECT_EQ(Player().Gems(), 20);

    Open(SettingPanel::PATH);
    Click("FacebookBtn");
    LeaveAndComeBack();
    // Once claimed, the offer is gone from the dialog and a second visit brings no panel.
    EXPECT_FALSE(Find("Bonus"));
    EXPECT_FALSE(Find("GemBonusPanel"));
}

TEST_F(SettingsDialogsTest, TheAboutPageLeadsToTheSiteAndTheStore)
{
    Outside().Settings.SiteUrl = "https://maker.example/";
    Open(AboutPanel::PATH);
    for (const char* button : {"PrivacyBtn", "TermBtn", "UpdateBtn"}) {
        Click(button);
    }
    EXPECT_EQ(TextOf("Version"), fmt::format("Version {}", Platform::Product::Version()));
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://maker.example/privacy.html",
                                          "https://maker.example/useragreement.html", StorePage));
}

TEST_F(SettingsDialogsTest, FiveStarsLeadToTheStoreAndFewerToTheFeedbackForm)
{
    Open(RatePanelAndroid::PATH);
    // Without a star chosen, SubmitBtn sends no event and leaves the dialog open for CloseBtn, and
    // asking for a rating stays enabled.
    Click("SubmitBtn");
    Click("CloseBtn");
    EXPECT_THAT(TakeEvents(), ElementsAre("Rate_show", "Rate_close"));
    EXPECT_TRUE(Player().RateUsEnabled());

    Open(RatePanelAndroid::PATH);
    Click("Star5");
    // A later tap on a lower star takes the rating down from 5 to 3, so Star3 is lit and Star4 is
    // not.
    Click("Star3");
    EXPECT_TRUE(Find("Star3/On"));
    EXPECT_FALSE(Find("Star4/On"));
    Click("SubmitBtn");
    Click("FeedbackPanel/CloseBtn");
    // Submitting switches off the asking even when it led to the form. The panel can still be
    // opened by its path, as the next step does.
    EXPECT_FALSE(Player().RateUsEnabled());
    EXPECT_THAT(OpenedUrls(), IsEmpty());

    Open(RatePanelAndroid::PATH);
    Click("Star5");
    Click("SubmitBtn");
    // These events have gathered over two visits, so IsSupersetOf picks the submissions out from
    // the rest.
    EXPECT_THAT(TakeEvents(), IsSupersetOf({"Rate_submit star=3", "Rate_submit star=5"}));
    EXPECT_THAT(OpenedUrls(), ElementsAre(StorePage));
    EXPECT_EQ(Panel::ShowingCount(), 0);
}

TEST_F(SettingsDialogsTest, ConsentIsStoredAndPassedOnAndARefusalSurvivesSavingAgain)
{
    struct Visit {
        std::string_view Dialog;
        std::vector<std::string> Taps;
        bool Consent;
    };
    // The rows share one player and build on each other, so their order matters. BackBtn drops the
    // toggle made before it, and accepting still gives consent; the second row stores a refusal,
    // the third saves it untouched, and the fourth turns it over.
    for (const auto& [dialog, taps, consent] : std::vector<Visit>{
             {GdprPanel::PATH, {"MoreBtn", "Toggle", "BackBtn", "AcceptBtn"}, true},
             {GdprPanel::PATH, {"MoreBtn", "Toggle", "SaveBtn"}, false},
             {PersonalizePanel::PATH, {"SaveBtn"}, false},
             {PersonalizePanel::PATH, {"Toggle", "SaveBtn"}, true},
         }) {
        SCOPED_TRACE(PrintToString(taps));
        Open(dialog);
        for (const std::string& tap : taps) {
            Click(tap);
        }
        EXPECT_EQ(Player().GdprStatus(), consent ? GDPRStatus::Accepted : GDPRStatus::Rejected);
        // Emptying Calls here gives each row its own list; a leftover call would fail the next
        // ElementsAre.
        EXPECT_THAT(std::exchange(Ads().Calls, {}), ElementsAre(fmt::format("SetHasUserConsent {}", consent)));
        EXPECT_EQ(Panel::ShowingCount(), 0);
    }
}

TEST_F(SettingsDialogsTest, ThePrivacyAndTrackingDialogsReportTheirAnswerOnce)
{
    Open(PrivacyPanel::PATH);
    Click("AcceptBtn");
    EXPECT_EQ(Outside().Preferences.GetInt("AcceptPrivacy"), 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("Privacy_dialog_show", "Privacy_accept_click"));

    Open(AttPanel::PATH);
    int continued = 0;
    const Connection listener = Get("AttPanel").Require<AttPanel>().OnContinueClickEvent.Connect([&] { ++continued; });
    Click("ContinueBtn");
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(Panel::ShowingCount(), 0);
}

TEST_F(SettingsDialogsTest, AFailedSignInCanBeTriedAgainAndABindingAloneCountsAsSuccess)
{
    Open(NoticeSignPanel::PATH);
    Click("SaveBtn");
    EXPECT_FALSE(Find("AppleBtn"));
    Click("GoogleBtn");
    EXPECT_TRUE(Find("NetworkLoading"));
    Fail("bindGoogle");
    Settle();
    Click("ErrorPanel/CloseBtn");

    // The sign-in dialog has outlived the error, so another service can be tapped without opening
    // it again.
    Click("FacebookBtn");
    Answer("bindFacebook", R"({"user":{"Id":2,"Token":"two"}})");
    // The binding has been answered by now, so failing to fetch the account data still ends in the
    // success dialog.
    Fail("accountData");
    Settle();
    EXPECT_TRUE(Find("SignSuccessPanel"));
    EXPECT_FALSE(Find("NetworkLoading"));
    EXPECT_THAT(TakeEvents(), IsSupersetOf({"NoticeSign_show", "NoticeSign_save_click", "SignIn_Google_click",
                                            "SignIn_Facebook_click"}));
}

TEST_F(SettingsDialogsTest, DeletionAsksTwiceAndSaysWhenItFailed)
{
    Open(DeleteAccountPanel1::PATH);
    // The first yes only moves on to the second dialog; the request goes out on the second yes.
    Click("YesBtn");
    EXPECT_FALSE(Find("DeleteAccountPanel1"));
    EXPECT_THAT(TakeRequests(), IsEmpty());

    Click("YesBtn");
    EXPECT_THAT(TakeRequests(), ElementsAre("DELETE user"));
    Fail("api/user");
    Settle();
    Click("ErrorPanel/CloseBtn");
    // The second dialog is still there after the failure, and cancelling it leaves the account
    // registered.
    Click("DeleteAccountPanel2/CancelBtn");
    EXPECT_EQ(Panel::ShowingCount(), 0);
    EXPECT_TRUE(Managers::Account().IsRegistered());
}

// Those that a player reaches without a server are read in the whole game, by the tests in play/.
TEST_F(SettingsDialogsTest, TheRarerDialogsCanBeReadInEveryLanguage)
{
    Start(SignedIn);
    for (const SystemLanguage language : LocalizationManager::SupportedLanguages) {
        Managers::Localization().SetCurrentLanguage(language);
        const std::string code = Managers::Localization().CurrentLanguageCode();
        for (const std::string_view dialog : std::initializer_list<std::string_view>{
                 SettingPanel::PATH, NoticeSignPanel::PATH, SignSuccessPanel::PATH, SignOutPanel::PATH,
                 PrivacyPanel::PATH, AttPanel::PATH, "Feedback/Prefab/FeedbackSuccessPanel.prefab", GdprPanel::PATH}) {
            Open(dialog);
        }
        // The dialogs are read as they open, before MoreBtn is tapped; the second reading takes in
        // the errors and toasts as well.
        ExpectReadable(code);
        Click("GdprPanel/MoreBtn");
        for (const char* key : {"ErrorPanel-ClaimedReward", "ErrorPanel-RewardExpired", "ErrorPanel-Upgrade"}) {
            ErrorPanel::Show(TextUtils::GetLocalizedString(key));
        }
        for (const char* key : {"Feedback-content", "Feedback-email", "Feedback-ImageDenied", "Feedback-ImageFailed"}) {
            Toast::Show(key, &Root());
        }
        Settle();
        ExpectReadable(code);
        // The panels are cleared so that the next language meets freshly opened dialogs and none
        // built in the former one.
        for (Panel* panel : World::Get().FindAll<Panel>()) {
            panel->GetNode().DestroyNow();
        }
    }
}

}  // namespace
}  // namespace Velmora
