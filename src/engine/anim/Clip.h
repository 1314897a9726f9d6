// Authored motion: keyframes on the nodes below a `ClipPlayer`, and events at set moments. See docs/animation.md.
#pragma once

#include "engine/anim/Ease.h"
#include "engine/base/Asset.h"
#include "engine/base/Math.h"

#include <optional>
#include <vector>

namespace Velmora {

template <class T>
class TypeBuilder;

/// The name under which a component has described one of its methods.
struct EventName {
    std::string Name;

    bool operator==(const EventName&) const = default;
};

struct ClipEvent {
    static void Describe(TypeBuilder<ClipEvent>& type);

    float Time = 0;
    EventName Call;
    std::string Text;
    float Number = 0;
    /// Filled in by the player.
    std::string ClipName;
};

struct ClipKey {
    float Time = 0;
    Vec4 Value{0};
    /// How the value gets here from the key before; the track's own when absent.
    std::optional<Ease> Arrival;
};

struct ClipTrack {
    static void Describe(TypeBuilder<ClipTrack>& type);

    Vec4 ValueAt(float time) const;

    std::string Path;
    std::string Property;
    Ease Arrival = Ease::InOutSine;
    std::vector<ClipKey> Keys;
    /// For a field that holds an asset; the keys are then places in this list.
    std::vector<std::shared_ptr<Asset>> Assets;
};

class Clip final : public Asset {
public:
    static void Describe(TypeBuilder<Clip>& type);
    void OnLoaded();

    float Length() const { return _length; }
    bool IsLooping() const { return _isLooping; }
    /// The name of the clip that follows this one, if any.
    const std::string& Next() const { return _next; }
    const std::vector<ClipTrack>& Tracks() const { return _tracks; }
    /// In order of time.
    const std::vector<ClipEvent>& Events() const { return _events; }

    /// Every player of the clip gets it. Adding the same event again does nothing.
    void AddEvent(ClipEvent event);

private:
    float _length = 0;
    bool _isLooping = false;
    std::string _next;
    std::vector<ClipTrack> _tracks;
    std::vector<ClipEvent> _events;
};

}  // namespace Velmora
