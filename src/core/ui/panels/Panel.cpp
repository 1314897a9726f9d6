#include "core/ui/panels/Panel.h"

#include "core/assets/AddressableUtils.h"
#include "core/scenes/Utils.h"
#include "core/ui/UiUtils.h"
#include "engine/anim/Tweens.h"
#include "engine/input/Screen.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace Velmora {

VELMORA_COMPONENT(Panel);

void Panel::Describe(TypeBuilder<Panel>& type)
{
    type.Field("DefaultEnterAnimTypes", &Panel::DefaultEnterAnimTypes)
        .Field("DefaultExitAnimTypes", &Panel::DefaultExitAnimTypes);
}

InstanceHandle Panel::Open(std::string_view address, Node* parent)
{
    return AddressableUtils::AsyncLoadAsSceneObject(address, parent ? parent : Utils::GetCurrentUiCanvas());
}

void Panel::DestroyPanel(Node* root)
{
    if (Panel* panel = root ? root->Get<Panel>() : nullptr) {
        panel->PlayExitAnim();
    }
}

void Panel::OnStart()
{
    SetNotchPos();
    Screen::Get().Resized.Connect(this, &Panel::SetNotchPos);
    if (!_isClosing) {
        PlayEnterPanelAnim();
    }
}

void Panel::OnDestroy()
{
    if (OnDestoryed) {
        OnDestoryed();
    }
}

void Panel::SetNotchPos()
{
    if (Node* safeArea = GetNode().Find("SafeArea")) {
        safeArea->GetRect().SetOffsets({0, UiUtils::GetSafeBottom()}, {0, -UiUtils::GetNotchHeight()});
    }
}

void Panel::SetOrder(int order)
{
    Canvas& canvas = GetNode().GetOrAdd<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingLayer(Canvas::RootOf(GetNode())->GetSortingLayer());
    canvas.SetSortingOrder(order);
}

void Panel::PlayMixEnterAnim(std::span<const EnterAnimType> types)
{
    for (const EnterAnimType type : types) {
        PlayEnterAnimOf(type);
    }
}

void Panel::PlayEnterAnimOf(EnterAnimType type)
{
    if (type == EnterAnimType::FadeIn) {
        PlayFadeInAnim();
    } else if (type == EnterAnimType::ZoomIn) {
        PlayZoomInAnim();
    }
}

void Panel::PlayFadeInAnim()
{
    UiUtils::FadeIn(GetNode(), PANEL_LOAD_DURATION);
}

void Panel::PlayZoomInAnim()
{
    Node& card = GetNode().Require("SafeArea/Bg");
    card.SetLocalScale(0);
    Tweens::Scale(card, 1, PANEL_LOAD_DURATION).Play();
}

void Panel::PlayExitAnim()
{
    if (DefaultExitAnimTypes.empty()) {
        PlayExitAnimOf(ExitAnimType::None);
    }
    PlayMixExitAnim(DefaultExitAnimTypes);
}

void Panel::PlayMixExitAnim(std::span<const ExitAnimType> types)
{
    for (const ExitAnimType type : types) {
        PlayExitAnimOf(type);
    }
}

void Panel::PlayExitAnimOf(ExitAnimType type)
{
    if (type == ExitAnimType::FadeOut) {
        PlayFadeOutAnim();
    } else if (type == ExitAnimType::ShrinkOut) {
        PlayShrinkOutAnim();
    } else {
        BeginClosing();
        GetNode().Destroy();
    }
}

void Panel::PlayFadeOutAnim()
{
    BeginClosing();
    UiUtils::FadeOutAndDestroy(GetNode(), PANEL_LOAD_DURATION);
}

void Panel::PlayShrinkOutAnim()
{
    BeginClosing();
    Sequence shrink(this);
    if (GetNode().ChildCount() > 0) {
        shrink.Append(Tweens::Scale(GetNode().Child(0), 0, PANEL_LOAD_DURATION));
    }
    shrink.OnComplete([this] { GetNode().Destroy(); }).Play();
}

void Panel::BeginClosing()
{
    _isClosing = true;
    // A second tap on a dialog that is on its way out would repeat whatever the first one did.
    GetNode().GetOrAdd<CanvasGroup>().SetInteractable(false);
}

Routine Panel::ScheduleTask(float delay, std::function<void()> task)
{
    co_await Seconds(delay);
    task();
}

}  // namespace Velmora
