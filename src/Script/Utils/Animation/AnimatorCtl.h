// Sits beside a clip player, tells when its clips begin and end, and stops or rewinds it.
#pragma once

#include "Script/Utils/Toolkit.h"
#include "engine/anim/ClipPlayer.h"

namespace Velmora::Script::Utils {

class AnimatorCtl final : public Component {
public:
    static void Describe(TypeBuilder<AnimatorCtl>& type);

    /// Forgets which clips have been given their events. One that is still loaded does not get a second pair.
    static void ClearAnmEventHashSet();

    void StopPlay();
    /// Playback mode: the player stays enabled, but shows only the moments that it is told to `Sample`, until a rewind.
    void Play();
    void RewindCurrent();
    void RewindDefault();

    /// The first on this node or below, unless authored.
    Ref<ClipPlayer> AnimatorIns;
    /// The two signals need it. Clips are shared, and each gets its pair of events once.
    bool IsAddDefaultEvents = true;
    bool IsOnlyAddToDefaultAnm = false;

    /// The event's text is the clip's name.
    Signal<const ClipEvent&> OnAnmStart;
    Signal<const ClipEvent&> OnAnmEnd;

private:
    void OnCreate() override;
    void Rewind(std::string clipName);
    void OnAnimationStart(const ClipEvent& event) { OnAnmStart.Emit(event); }
    void OnAnimationEnd(const ClipEvent& event) { OnAnmEnd.Emit(event); }
};

}  // namespace Velmora::Script::Utils
