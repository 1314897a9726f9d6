#include "core/ui/panels/Toast.h"

#include "core/ui/UiUtils.h"
#include "core/ui/panels/Panel.h"
#include "engine/base/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"

namespace Velmora {

VELMORA_COMPONENT(Toast);

void Toast::Describe(TypeBuilder<Toast>& type)
{
    type.Field("KeepTime", &Toast::KeepTime);
}

void Toast::Show(std::string key, Node* parent)
{
    Panel::Open<Toast>(PATH, parent, [key = std::move(key)](Toast& toast) { toast.ContentText().SetKey(key); });
}

void Toast::OnCreate()
{
    _contentText = GetNode().Require<Label>("Bg/Content");
}

void Toast::OnStart()
{
    _startTime = Time::Now();
    UiUtils::FadeIn(GetNode(), Panel::PANEL_LOAD_DURATION);
    StartRoutine(Disappear());
}

void Toast::RefreshStartTime()
{
    if (_startTime) {
        _startTime = Time::Now();
    }
}

void Toast::SetLocalPosition(Vec3 position)
{
    GetNode().SetLocalPosition(position);
}

Routine Toast::Disappear()
{
    while (Time::Now() - *_startTime <= KeepTime) {
        co_await NextFrame();
    }
    _startTime.reset();
    UiUtils::FadeOutAndDestroy(GetNode(), Panel::PANEL_LOAD_DURATION);
}

}  // namespace Velmora
