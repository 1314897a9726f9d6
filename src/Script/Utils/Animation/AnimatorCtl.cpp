/*
 * Adds a start and an end event to the player's clips when the component is created, and passes
 * the calls they make on as signals. The events find their handlers by the names registered in
 * `Describe`, so both places use the same constants. One set, shared by all controllers, records
 * which clips have been given their pair.
 */
#include "Script/Utils/Animation/AnimatorCtl.h"

#include "engine/reflect/Describe.h"

#include <set>

namespace Velmora::Script::Utils {

namespace {

constexpr const char* StartEvent = "__OnAnimationStart";
constexpr const char* EndEvent = "__OnAnimationEnd";

/// By owner rather than by address, which a later clip may take over.
auto& ClipsWithEvents()
{
    static std::set<std::weak_ptr<Clip>, std::owner_less<>> clips;
    return clips;
}

}  // namespace

VELMORA_COMPONENT(AnimatorCtl);

void AnimatorCtl::Describe(TypeBuilder<AnimatorCtl>& type)
{
    type.Field("AnimatorIns", &AnimatorCtl::AnimatorIns)
        .Field("IsAddDefaultEvents", &AnimatorCtl::IsAddDefaultEvents)
        .Field("IsOnlyAddToDefaultAnm", &AnimatorCtl::IsOnlyAddToDefaultAnm)
        .Event(StartEvent, &AnimatorCtl::OnAnimationStart)
        .Event(EndEvent, &AnimatorCtl::OnAnimationEnd);
}

void AnimatorCtl::ClearAnmEventHashSet()
{
    ClipsWithEvents().clear();
}

void AnimatorCtl::OnCreate()
{
    if (!AnimatorIns) {
        AnimatorIns = GetNode().GetInChildren<ClipPlayer>();
    }
    if (!AnimatorIns || !IsAddDefaultEvents) {
        return;
    }
    for (const auto& [name, clip] : AnimatorIns->Clips()) {
        const bool isWanted = clip && (!IsOnlyAddToDefaultAnm || name == AnimatorIns->DefaultName());
        // The wish is tested first, so a clip that this controller skips is not recorded, and
        // another controller can still add its events.
        if (isWanted && ClipsWithEvents().insert(clip).second) {
            clip->AddEvent({.Time = 0, .Call = {StartEvent}, .Text = clip->Name()});
            // A clip of length 2 gets its events at 0 and 2, both carrying its name.
            clip->AddEvent({.Time = clip->Length(), .Call = {EndEvent}, .Text = clip->Name()});
        }
    }
}

void AnimatorCtl::StopPlay()
{
    if (AnimatorIns) {
        AnimatorIns->SetEnabled(false);
    }
}

void AnimatorCtl::Play()
{
    if (AnimatorIns) {
        // Starts no clip. Unlike `StopPlay`, it leaves the player enabled.
        AnimatorIns->Stop();
    }
}

void AnimatorCtl::RewindCurrent()
{
    Rewind(AnimatorIns ? AnimatorIns->CurrentName() : "");
}

void AnimatorCtl::RewindDefault()
{
    Rewind("");
}

/// The name is a copy, because enabling the player may start its default clip.
void AnimatorCtl::Rewind(std::string clipName)
{
    if (AnimatorIns) {
        // `StopPlay` may have disabled the player, so it is enabled before the restart.
        AnimatorIns->SetEnabled(true);
        AnimatorIns->Restart(clipName.empty() ? AnimatorIns->DefaultName() : clipName);
    }
}

}  // namespace Velmora::Script::Utils
