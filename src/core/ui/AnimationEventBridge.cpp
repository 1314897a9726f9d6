#include "core/ui/AnimationEventBridge.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/reflect/Describe.h"

namespace Velmora {
namespace {

constexpr char StartEvent[] = "InnerOnAnimationStart";
constexpr char EndEvent[] = "InnerOnAnimationEnded";
/// So that listeners hear of the end before the next clip begins.
constexpr float EndEventLead = 0.008f;

}  // namespace

VELMORA_COMPONENT(AnimationEventBridge);

void AnimationEventBridge::Describe(TypeBuilder<AnimationEventBridge>& type)
{
    type.Field("IsAddDefaultEvents", &AnimationEventBridge::IsAddDefaultEvents)
        .Event(StartEvent, &AnimationEventBridge::InnerOnAnimationStart)
        .Event("InnerOnAnimationEvent", &AnimationEventBridge::InnerOnAnimationEvent)
        .Event(EndEvent, &AnimationEventBridge::InnerOnAnimationEnded);
}

void AnimationEventBridge::OnCreate()
{
    const ClipPlayer* player = GetNode().Get<ClipPlayer>();
    if (!player || !IsAddDefaultEvents) {
        return;
    }
    for (const auto& [name, clip] : player->Clips()) {
        clip->AddEvent({.Time = 0, .Call = {StartEvent}, .Text = name});
        clip->AddEvent({.Time = clip->Length() - EndEventLead, .Call = {EndEvent}, .Text = name});
    }
}

}  // namespace Velmora
