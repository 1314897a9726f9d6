// The player's options, and the way to the account, feedback and about pages.
#pragma once

#include "core/ui/panels/Dialog.h"

namespace Velmora {

class Sprite;

class SettingPanel final : public Dialog {
public:
    static constexpr std::string_view PATH = "Setting/Prefab/SettingPanel.prefab";

    /// The player may be away on an errand of this panel's, and is then not welcomed back with an ad.
    static inline bool IsShowing = false;

private:
    /// The longest pause between two taps that count, in whole seconds of the wall clock.
    static constexpr float EFFECTIVE_TIME_OF_CLICKING_VERSION = 1;
    static constexpr int TapsForHiddenPanel = 10;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { IsShowing = false; }

    template <class T = Node>
    T& Row(std::string_view path) const
    {
        return _btnsParent->Require<T>(path);
    }

    void UpdateSignButton();
    /// What the sign row says of where the progress is kept.
    void UpdateSignContent();
    void UpdateFollowBonus();

    void OnSoundClicked();
    void OnVibrateClicked();
    void ToggleSound(bool isOn);
    void ToggleVibrate(bool isOn);
    void ChangeToggleState(Node& row, bool isOn) const;

    void OnLanguageClicked();
    void OnContactUsClicked();
    void OnRateUsClicked();
    void OnAboutClicked();
    void OnSignClicked();
    void OnDeleteClicked();
    void OnFollowFacebookClicked();
    void OnFocusChanged(bool hasFocus);
    void OnVersionClicked();
    bool IsValidClickTime() const;

    Ref<Node> _btnsParent;
    Ref<Node> _curCanvas;
    std::shared_ptr<Sprite> _switchOnSprite;
    std::shared_ptr<Sprite> _switchOffSprite;
    int _versionClickedCounts = 0;
    std::int64_t _lastClickVersionTime = 0;
    bool _isClickFollow = false;
};

}  // namespace Velmora
