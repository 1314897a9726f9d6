// The city's ambience: an endless background, and groups of sounds that each come now and then.
#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Velmora {

class AssetBundle;
class Sound;

/// A pause of `a` to `b` seconds.
struct Interval {
    float a = 0;
    float b = 0;
};

struct AudioStruct {
    /// One list for each group, as long as the group has clips.
    std::vector<std::vector<int>> AudioId;
    /// The pause after a clip of each group.
    std::vector<Interval> AudioIntervals;

    static AudioStruct Load(std::string_view resourcePath);
};

class AudioPlayer final : public Component {
public:
    /// The bundle holds "loop", and "group_0_0" and so on, by group and clip.
    void InitPlayer(const AudioStruct& config, AssetBundle& bundle);
    /// From the beginning, in place of the ambience that is playing.
    void PlayAudio();
    /// Also lets go of the clips.
    void StopAudio();

private:
    struct Group {
        std::vector<std::shared_ptr<Sound>> Clips;
        Interval Pause;
    };

    Routine PlayGroup(Group group);

    std::shared_ptr<Sound> _cachedLoopAudio;
    std::vector<Group> _groups;
};

}  // namespace Velmora
