// Plays sounds for a node: one clip at a time, and any number of one-shots over it.
#pragma once

#include "engine/audio/Mixer.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Velmora {

/// Falls silent when it is disabled or destroyed, and starts nothing while it is.
class AudioSource final : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    const std::shared_ptr<Sound>& Clip() const { return _clip; }
    /// The clip and the loop flag take effect at the next `Play`.
    void SetClip(std::shared_ptr<Sound> clip) { _clip = std::move(clip); }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    /// From 0 to 1. Also changes what is playing.
    void SetVolume(float volume);

    /// Starts the clip from its beginning, in place of the clip that was playing. One-shots go on.
    void Play();
    /// Plays a sound once, over whatever else is playing. An empty one is ignored.
    void PlayOneShot(const std::shared_ptr<Sound>& sound);
    /// Ends the clip and the one-shots.
    void Stop();
    /// Holds what is playing now; sounds started later are not held.
    void Pause();
    void UnPause();
    /// Whether the clip or a one-shot is playing and not paused.
    bool IsPlaying() const;

private:
    void OnDisable() override { Stop(); }

    Mixer::VoiceId StartVoice(const std::shared_ptr<Sound>& sound, bool loop);

    std::shared_ptr<Sound> _clip;
    bool _loop = false;
    float _volume = 1;

    std::vector<Mixer::VoiceId> _voices;
    Mixer::VoiceId _clipVoice = Mixer::NoVoice;
};

}  // namespace Velmora
