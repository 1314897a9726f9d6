/*
 * Drives a talking figure with two layouts, of which `UseStructure` shows one. An opening call
 * picks the layout and starts `Introduce`, which pops the avatar and then opens the bubble. The
 * sideways bubble is a mask whose width changes frame by frame, with one routine at a time in
 * charge of it; the other bubble is a plain tween sequence. `_hasSpoken` tells the opening that
 * the sideways bubble has already been moved.
 */
#include "hud/assistant/Assistant.h"

#include "core/scenes/Utils.h"
#include "core/ui/controls/GraphicExtensions.h"
#include "core/ui/controls/RectTransformExtensions.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"

namespace Velmora {
namespace {

constexpr float BubbleWidth = 620;
constexpr int RollFrames = 9;
// Must match the length of `PlayAvatarAnim`, 0.1 + 0.2 + 0.1 s, for the bubble to follow the pop.
constexpr float AvatarPopTime = 0.4f;

}  // namespace

VELMORA_COMPONENT(Assistant);

void Assistant::OnCreate()
{
    _lrStructure = GetNode().Require("LRStructure");
    _lrMask = _lrStructure->Require("Mask");
    _lrContent = _lrMask->Require<Label>("Dialog/Content");
    _udStructure = GetNode().Require("UDStructure");
    _udDialog = _udStructure->Require("Dialog");
    _udContent = _udDialog->Require<Label>("Content");

    Utils::SetNotchPos(GetNode());
    RectTransformExtensions::SetWidth(_lrMask->GetRect(), 0);
    _udDialog->SetLocalScale({1, 0, 1});
    TextExtensions::SetAlpha(*_lrContent, 0);
    TextExtensions::SetAlpha(*_udContent, 0);
    _lrStructure->Require("Avatar").SetLocalScale(0);
    _udStructure->Require("Avatar").SetLocalScale(0);
}

void Assistant::PlayInitAnimOnLrStructure(std::string_view key)
{
    UseStructure(AssistantStructure::LeftAndRight);
    // The routine waits before it uses the key, so it takes its own copy; the caller's text may be
    // gone by then.
    StartRoutine(Introduce(std::string(key)));
}

void Assistant::PlayInitAnimOnUdStructure(std::string_view key, std::optional<Vec3> pos)
{
    // The anchors go first, because `pos` is an offset from the middle that they set.
    RectTransformExtensions::SetAnchorPreset(GetRect(), AnchorPresets::CenterMiddle);
    if (pos) {
        GetRect().SetAnchoredPosition(Vec2(*pos));
    }
    UseStructure(AssistantStructure::UpAndDown);
    StartRoutine(Introduce(std::string(key)));
}

void Assistant::UseStructure(AssistantStructure structure)
{
    _structure = structure;
    _lrStructure->SetActive(structure == AssistantStructure::LeftAndRight);
    _udStructure->SetActive(structure == AssistantStructure::UpAndDown);
    _hasSpoken = false;
}

Routine Assistant::Introduce(std::string key)
{
    PlayAvatarAnim();
    co_await Seconds(AvatarPopTime);
    if (_structure == AssistantStructure::UpAndDown) {
        PlayFadeInDialogAnim(key);
    } else if (!_hasSpoken) {  // A quick player may have moved the tutorial on already.
        PlayPopInDialogAnim(key);
    }
}

void Assistant::PlayAvatarAnim()
{
    Node& avatar = (_structure == AssistantStructure::LeftAndRight ? _lrStructure : _udStructure)->Require("Avatar");
    Sequence(this).Pause(0.1f).Append(Tweens::Scale(avatar, 1.2f, 0.2f)).Append(Tweens::Scale(avatar, 1, 0.1f)).Play();
}

void Assistant::UpdateContentText(std::string_view key)
{
    (_structure == AssistantStructure::LeftAndRight ? _lrContent : _udContent)->SetKey(key);
}

void Assistant::PlayPopInDialogAnim(std::string_view key)
{
    UpdateContentText(key);
    _lrStructure->Require<ClipPlayer>("Avatar/Figure").Restart("wave");
    MoveBubble(Unroll());
}

void Assistant::PlayPopOutDialogAnim(std::function<void()> callback)
{
    MoveBubble(RollUp(std::move(callback)));
}

void Assistant::MoveBubble(Routine motion)
{
    // Set for rolling up as well as unrolling, so `Introduce` does not open the bubble after
    // either.
    _hasSpoken = true;
    // Two motions at once would fight over the mask's width. A roll-up stopped here never gets to
    // its callback.
    _bubbleMotion.Stop();
    _bubbleMotion = StartRoutine(std::move(motion));
}

Routine Assistant::Unroll()
{
    RectTransform& mask = _lrMask->GetRect();
    // Grows from the current width by 620 / 9, about 69 a frame, so a half-open bubble carries on
    // from where it is and a full one goes straight to the text.
    while (mask.Size().x < BubbleWidth) {
        RectTransformExtensions::SetWidth(mask, std::min(mask.Size().x + BubbleWidth / RollFrames, BubbleWidth));
        co_await NextFrame();
    }
    FadeLrContent(1);
}

Routine Assistant::RollUp(std::function<void()> callback)
{
    RectTransform& mask = _lrMask->GetRect();
    // A ninth of the current width, so a half-open bubble also closes in nine frames: from 310 the
    // step is about 34, and the last pass multiplies it by zero.
    const float step = mask.Size().x / RollFrames;
    FadeLrContent(0);
    for (int left = RollFrames - 1; left >= 0; --left) {
        RectTransformExtensions::SetWidth(mask, step * static_cast<float>(left));
        co_await NextFrame();
    }
    co_await Seconds(0.17f);
    _bubbleMotion = {};  // The callback usually starts the next motion, which must not stop this routine under it.
    if (callback) {
        callback();
    }
}

void Assistant::FadeLrContent(float alpha)
{
    // Otherwise a fade still running could pull the alpha the other way.
    Tweens::Kill(*_lrContent);
    Tweens::Fade(*_lrContent, alpha, 0.1f).Play();
}

void Assistant::PlayFadeInDialogAnim(std::string_view key)
{
    UpdateContentText(key);
    // The text waits until the bubble is open: 0.15 s to unfold, then 0.2 s to fade in.
    Sequence(this)
        .Append(Tweens::Scale(*_udDialog, 1, 0.15f))
        .Join(Tweens::Fade(_udDialog->GetOrAdd<CanvasGroup>(), 1, 0.15f))
        .Append(Tweens::Fade(*_udContent, 1, 0.2f))
        .Play();
}

void Assistant::Fadeout()
{
    Tweens::Fade(GetNode().Require<CanvasGroup>(), 0, 0.2f).Play();
}

}  // namespace Velmora
