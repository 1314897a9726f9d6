/*
 * Binds the option rows to the player's saved settings and to the pages they open. A tap on a
 * sound or vibration row only flips its toggle; the toggle's change signal then swaps the picture,
 * stores the value and logs it. The sign row follows the state of the account, and the follow row
 * pays out when the game regains focus after the trip. The signals are connected on creation, and
 * the rows are filled on start.
 */
#include "core/settings/SettingPanel.h"

#include "Script/Utils/Global/TimeUtils.h"
#include "core/account/panels/DeleteAccountPanel1.h"
#include "core/account/panels/SignInPanel.h"
#include "core/account/panels/SignOutPanel.h"
#include "core/assets/AddressableUtils.h"
#include "core/audio/AudioManager.h"
#include "core/bridge/FbHelper.h"
#include "core/feedback/FeedbackPanel.h"
#include "core/localization/LanguagePanel.h"
#include "core/player/UserDataManager.h"
#include "core/scenes/Utils.h"
#include "core/services/IAnalytics.h"
#include "core/settings/AboutPanel.h"
#include "core/settings/EggShellPanel.h"
#include "core/settings/FollowBonus.h"
#include "core/settings/RatePanelAndroid.h"
#include "core/startup/Managers.h"
#include "engine/input/Lifecycle.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace Velmora {

VELMORA_COMPONENT(SettingPanel);

namespace {

AssetHandle<Sprite> LoadPicture(Node& owner, std::string_view name)
{
    return AddressableUtils::AsyncLoadAs<Sprite>(owner, fmt::format("Setting/Image/{}.png", name));
}

}  // namespace

void SettingPanel::OnCreate()
{
    _curCanvas = Utils::GetCurrentUiCanvas();
    // `Row` looks its paths up under this node, so it has to be set before the first row is bound.
    _btnsParent = Part<ScrollView>("SafeArea/Scroll View").Content();

    OnClick("SafeArea/BackBtn", &Dialog::Close);
    for (const auto& [row, handler] : {std::pair{"SoundBtn", &SettingPanel::OnSoundClicked},
                                       {"VibrateBtn", &SettingPanel::OnVibrateClicked},
                                       {"Languagebtn", &SettingPanel::OnLanguageClicked},
                                       {"ContactUsBtn", &SettingPanel::OnContactUsClicked},
                                       {"RateUsBtn", &SettingPanel::OnRateUsClicked},
                                       {"AboutBtn", &SettingPanel::OnAboutClicked},
                                       {"Signbtn", &SettingPanel::OnSignClicked},
                                       {"DeleteAccountBtn", &SettingPanel::OnDeleteClicked},
                                       {"FacebookBtn", &SettingPanel::OnFollowFacebookClicked},
                                       {"Image4/Version", &SettingPanel::OnVersionClicked}}) {
        ButtonExtensions::Bind(*_btnsParent, row, this, handler);
    }
    Row<Toggle>("SoundBtn/Toggle").Changed.Connect(this, &SettingPanel::ToggleSound);
    Row<Toggle>("VibrateBtn/Toggle").Changed.Connect(this, &SettingPanel::ToggleVibrate);
    Lifecycle::Get().FocusChanged.Connect(this, &SettingPanel::OnFocusChanged);
    // The account can go while the panel is open. Only the explanatory text is refreshed then; the
    // order of the rows stays.
    Managers::Account().OnGone.Connect(this, &SettingPanel::UpdateSignContent);
}

void SettingPanel::OnStart()
{
    // Both pictures are waited for before the toggles are set below, since a change signal leads
    // to `ChangeToggleState`, which needs them.
    _switchOnSprite = LoadPicture(GetNode(), "set_switch_on").Wait();
    _switchOffSprite = LoadPicture(GetNode(), "set_switch_off").Wait();
    IsShowing = true;
    Row<Toggle>("SoundBtn/Toggle").SetOn(Managers::UserData().IsSoundOn());
    Row<Toggle>("VibrateBtn/Toggle").SetOn(Managers::UserData().IsVibrate());
    AboutPanel::InitVersionText(Row<Label>("Image4/Version"));
    UpdateSignButton();
    UpdateFollowBonus();
    Managers::Analytics().LogEvent("Setting_dialog_show");
}

void SettingPanel::UpdateSignButton()
{
    const bool isSignedIn = Managers::Account().IsSignedIn();
    Node& row = Row("Signbtn");
    if (isSignedIn) {
        // Signing in is the first thing offered, but signing out belongs at the bottom.
        Node& separator = Row("Image2");
        // With the delete row at index 8, the separator goes to 7 and the sign row to 6. The
        // separator moves first because the sign row's place is reckoned from its new index.
        separator.SetSiblingIndex(Row("DeleteAccountBtn").SiblingIndex() - 1);
        row.SetSiblingIndex(separator.SiblingIndex() - 1);
    }
    row.Require<Label>("Text").SetKey(isSignedIn ? "Setting-SignOut" : "Setting-SignIn");
    UpdateSignContent();

    Image* arrow = &row.Require<Image>("ArrowImg");
    // The icon loads without holding up the panel. Its size is set only once the sprite is there,
    // because it is taken from the sprite.
    LoadPicture(GetNode(), isSignedIn ? "icon_signout" : "set_icon_arrow")
        .OnCompleted(arrow, [arrow](const AssetHandle<Sprite>& load) {
            arrow->SetSprite(load.Result());
            arrow->SetNativeSize();
        });
}

void SettingPanel::UpdateSignContent()
{
    std::string_view content = "Setting-SignInContent";
    // Asked first, so an account that is gone shows its own text even if it still counts as signed
    // in.
    if (Managers::Account().IsGone()) {
        content = "Setting-AccountGoneContent";
    } else if (Managers::Account().IsSignedIn()) {
        content = "Setting-SignOutContent";
    }
    Row<Label>("Signbtn/Content").SetKey(content);
}

void SettingPanel::UpdateFollowBonus()
{
    // The badge shows until the reward has been claimed, and reads "+20" with the present amount.
    Row("FacebookBtn/Bonus").SetActive(!Managers::UserData().IsClaimedFollowFBReward());
    Row<Label>("FacebookBtn/Bonus/Text").SetText(fmt::format("+{}", FollowBonus::Gems));
}

void SettingPanel::OnSoundClicked()
{
    // The saved setting is not touched here. The toggle's signal reaches `ToggleSound`, so a tap
    // on the row and one on the toggle itself take the same path.
    Row<Toggle>("SoundBtn/Toggle").SetOn(!Managers::UserData().IsSoundOn());
}

void SettingPanel::OnVibrateClicked()
{
    Row<Toggle>("VibrateBtn/Toggle").SetOn(!Managers::UserData().IsVibrate());
}

void SettingPanel::ToggleSound(bool isOn)
{
    ChangeToggleState(Row("SoundBtn"), isOn);
    // Stored before the click is played, so that the sound is asked for under the new setting.
    Managers::UserData().SetIsSoundOn(isOn);
    Managers::Audio().PlayOneShot(AudioEffects::Click);
    Managers::Analytics().LogEvent(isOn ? "Setting_sound_on" : "Setting_sound_off");
}

void SettingPanel::ToggleVibrate(bool isOn)
{
    ChangeToggleState(Row("VibrateBtn"), isOn);
    Managers::UserData().SetIsVibrate(isOn);
    Managers::Analytics().LogEvent(isOn ? "Setting_vibrate_on" : "Setting_vibrate_off");
}

// Changes only the picture. `OnStart` must have loaded both sprites by the time this runs.
void SettingPanel::ChangeToggleState(Node& row, bool isOn) const
{
    row.Require<Image>("Toggle/Background").SetSprite(isOn ? _switchOnSprite : _switchOffSprite);
}

void SettingPanel::OnLanguageClicked()
{
    Managers::Analytics().LogEvent("Setting_lang_show");
    Panel::Open(LanguagePanel::PATH, _curCanvas.Get());
}

void SettingPanel::OnContactUsClicked()
{
    Panel::Open(FeedbackPanel::PATH, _curCanvas.Get());
}

void SettingPanel::OnRateUsClicked()
{
    Panel::Open(RatePanelAndroid::PATH, _curCanvas.Get());
}

void SettingPanel::OnAboutClicked()
{
    Panel::Open(AboutPanel::PATH, _curCanvas.Get());
}

void SettingPanel::OnSignClicked()
{
    // Read at the moment of the tap, so the panel that opens fits the present state of the
    // account.
    const bool isSignedIn = Managers::Account().IsSignedIn();
    Managers::Analytics().LogEvent(isSignedIn ? "Setting_signout_click" : "Setting_signin_click");
    Panel::Open(isSignedIn ? SignOutPanel::PATH : SignInPanel::PATH, _curCanvas.Get());
}

void SettingPanel::OnDeleteClicked()
{
    Managers::Analytics().LogEvent("Setting_delete_account");
    Panel::Open(DeleteAccountPanel1::PATH, _curCanvas.Get());
}

void SettingPanel::OnFollowFacebookClicked()
{
    Managers::Analytics().LogEvent("Setting_Facebook_click");
    // Remembers that the player left through this row; otherwise any return to the game would look
    // like the end of the errand.
    _isClickFollow = true;
    FbHelper::OpenFbPage();
}

void SettingPanel::OnFocusChanged(bool hasFocus)
{
    // Regaining focus after the follow row was tapped is the cue for the reward. A claimed reward
    // opens nothing, and a panel already on its way out must not open the bonus a second time.
    if (hasFocus && _isClickFollow && !Managers::UserData().IsClaimedFollowFBReward() && !GetPanel().IsClosing()) {
        Managers::Analytics().LogEvent("Setting_Facebook_success");
        Panel::Open(FollowBonus::PanelPath, _curCanvas.Get());
        Close();
    }
}

void SettingPanel::OnVersionClicked()
{
    // The first tap of a series has no predecessor to be measured against. A late tap ends the
    // series without starting a new one: after taps at seconds 100, 101 and 103 the count is 0,
    // and the next tap makes it 1.
    if (_versionClickedCounts > 0 && !IsValidClickTime()) {
        _versionClickedCounts = 0;
        return;
    }
    _lastClickVersionTime = TimeUtils::GetUnixTimestamp();
    // The tenth tap in time opens the page, and the count starts over so that another ten are
    // needed to open it again.
    if (++_versionClickedCounts == TapsForHiddenPanel) {
        _versionClickedCounts = 0;
        Panel::Open(EggShellPanel::PATH, _curCanvas.Get());
    }
}

bool SettingPanel::IsValidClickTime() const
{
    // The difference is in whole seconds, so 0 and 1 pass and 2 does not.
    return static_cast<float>(TimeUtils::Elpased(_lastClickVersionTime)) <= EFFECTIVE_TIME_OF_CLICKING_VERSION;
}

}  // namespace Velmora
