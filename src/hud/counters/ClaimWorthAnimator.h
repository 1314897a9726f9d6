// The claim flight: coins or gems burst out in the middle of the screen and fly into their counter.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>

namespace Velmora {

class Sound;

/// Flights may overlap. One that the scene's end cuts short never calls back.
class ClaimWorthAnimator final : public Component {
public:
    static void Describe(TypeBuilder<ClaimWorthAnimator>& type);

    /// A negative count does nothing at all. A hidden counter has no flight to show, and calls back at once.
    void Play(int count, std::function<void()> callback = {});

    /// When the icons have landed.
    Signal<> ShakeHud;

private:
    Routine PlayClaimInternal(int count, std::function<void()> callback);
    void LaunchIcon(Vec3 target);

    std::shared_ptr<Sound> _showWorthAudio;
    std::shared_ptr<Sound> _claimWorthAudio;
    Ref<Node> _endTemplateTf;
    Ref<Node> _worthPreParent;
    Ref<Node> _worthPreCache;
};

}  // namespace Velmora
