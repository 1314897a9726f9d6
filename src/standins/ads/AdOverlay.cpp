/*
 * Shows one full-screen ad at a time and tells its listener of clicks and of the close. TryShow
 * creates the prefab and picks its still or video half; the close button or the end of the video
 * leads to Close, which reports and destroys the node. The game's time scale is held at 0 in
 * between and given back in OnDestroy.
 */
#include "standins/ads/AdOverlay.h"

#include "engine/assets/Assets.h"
#include "engine/base/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/storage/Settings.h"

#include <cmath>

namespace Velmora {

VELMORA_COMPONENT(AdOverlay);

bool AdOverlay::TryShow(Kind kind, Listener listener)
{
    const Platform::AdsSettings& settings = Platform::Settings::Get().Ads;
    // The prefab is not even created when an ad is up or the settings want a failure.
    Node* root = IsShowing() || settings.Mode == Platform::AdsMode::FailToShow ? nullptr : Assets::Instantiate(PATH);
    if (!root) {
        return false;
    }
    AdOverlay& overlay = root->Require<AdOverlay>();
    overlay._listener = std::move(listener);
    root->Require("SafeArea/Still").SetActive(kind == Kind::Still);
    root->Require("SafeArea/Video").SetActive(kind == Kind::Video);
    if (kind == Kind::Video) {
        overlay.StartRoutine(overlay.PlayVideo(settings.VideoSeconds));
    }
    return true;
}

void AdOverlay::OnCreate()
{
    s_current = this;
    GetNode().KeepAcrossScenes();
    // Closing by hand counts as not watched to the end, for a still as well as for a video.
    GetNode().Require<Button>("SafeArea/CloseBtn").Clicked.Connect(this, [this] { Close(false); });
    GetNode().Require<Button>("SafeArea/Billboard").Clicked.Connect(this, [this] {
        if (_listener.OnClick) {
            _listener.OnClick();
        }
    });
    HoldTime();
}

void AdOverlay::OnLateUpdate()
{
    // A pace that the game sets behind the ad is the one to go on with.
    if (Time::Scale() != 0) {
        HoldTime();
    }
}

void AdOverlay::OnDestroy()
{
    Time::SetScale(_heldTimeScale);
}

void AdOverlay::HoldTime()
{
    _heldTimeScale = Time::Scale();
    Time::SetScale(0);
}

Routine AdOverlay::PlayVideo(float length)
{
    Node& video = GetNode().Require("SafeArea/Video");
    Label& countdown = video.Require<Label>("Countdown/Text");
    Image& progress = video.Require<Image>("Bar/Fill");
    RectTransform& car = video.Require("Bar/Lane/Car").GetRect();

    // Counted in frames, so that a video does not run on while the window is minimised.
    for (float played = 0; played < length; played += Time::RealDelta()) {
        const float fraction = played / length;
        countdown.SetText(std::to_string(static_cast<int>(std::ceil(length - played))));
        progress.SetFillAmount(fraction);
        car.SetAnchors({fraction, 1}, {fraction, 1});
        co_await NextFrame();
    }
    Close(true);
}

void AdOverlay::Close(bool isWatchedToEnd)
{
    // The listener is taken out first, so a second Close reports nothing. It is called before the
    // node is destroyed, so a TryShow from within OnClose still finds this ad up and returns
    // false.
    if (const Listener listener = std::exchange(_listener, {}); listener.OnClose) {
        listener.OnClose(isWatchedToEnd);
    }
    GetNode().Destroy();
}

}  // namespace Velmora
