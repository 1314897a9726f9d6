// Plays one clip at a time on its node and those below.
#pragma once

#include "engine/anim/Clip.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

#include <map>

namespace Velmora {

class ClipBinding;

/// A clip's events go to the components of this node that describe them, or else of the nearest ancestor that has one.
/// Disabled or inactive, the player stands still.
class ClipPlayer final : public Component {
public:
    using ClipMap = std::map<std::string, std::shared_ptr<Clip>, std::less<>>;

    static void Describe(TypeBuilder<ClipPlayer>& type);

    /// Starts the clip, unless it is playing already. False when there is none of that name.
    bool Play(std::string_view name);
    /// Starts the clip from its beginning, whatever is playing.
    bool Restart(std::string_view name);
    /// Leaves everything as it stands.
    void Stop();
    /// Jumps within the current clip and shows that moment. The events before it do not fire.
    void Sample(float time);

    bool IsPlaying() const { return _isPlaying; }
    bool IsPlaying(std::string_view name) const { return _isPlaying && _currentName == name; }
    /// The clip that is playing, or that played last.
    const std::string& CurrentName() const { return _currentName; }
    /// The clip that starts by itself.
    const std::string& DefaultName() const { return _defaultName; }
    float Time() const { return _time; }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    const ClipMap& Clips() const { return _clips; }
    std::shared_ptr<Clip> FindClip(std::string_view name) const;
    /// Adds or replaces it; null removes it.
    void SetClip(const std::string& name, std::shared_ptr<Clip> clip);
    /// Looks the animated nodes up afresh, after they have been exchanged.
    void Rebind();

    /// With the name of a clip that has played to its end.
    Signal<const std::string&> Finished;

private:
    friend class ClipRunner;

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    /// Fires the events up to `time`. False if one of them interrupted the clip.
    bool FireEventsUpTo(float time);
    void Deliver(const ClipEvent& event);
    void Finish();
    void BindTracks();
    void ShowPose();

    ClipMap _clips;
    std::string _defaultName;
    float _speed = 1;
    /// Puts back what one clip has moved before the next begins.
    bool _restsBetweenClips = false;

    std::shared_ptr<Clip> _current;
    std::string _currentName;
    float _time = 0;
    std::size_t _nextEvent = 0;
    bool _isPlaying = false;
    /// Changes whenever playback is interrupted.
    unsigned _take = 0;

    std::vector<std::shared_ptr<ClipBinding>> _knownBindings;
    /// One for each track of the current clip; null where it could not be bound.
    std::vector<std::shared_ptr<ClipBinding>> _trackBindings;
};

}  // namespace Velmora
