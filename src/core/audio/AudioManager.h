// The game's sounds by name: the common ones always, the city's and the mini-game's while their scenes are open.
#pragma once

#include "core/audio/AudioEffects.h"
#include "core/audio/BaseAudioManager.h"

#include <span>
#include <string>

namespace Velmora {

class AudioManager final : public BaseAudioManager {
public:
    static constexpr std::string_view BUILD_AUDIO_CONFIG_PATH = "Config/BuildAudioConfig";
    static constexpr std::string_view STC_AUDIO_LABEL = "STC_Audio";

    void Startup() override;
    std::shared_ptr<Sound> GetAudioClip(std::string_view audioName) const override;

    /// Loads the city's sounds and starts its ambience.
    void InitAndPlayBuildAudio();
    void StopBuildAudio();
    void CleanCachedBuildAudio();

    /// Calls back when the mini-game's sounds are there, or have failed to load.
    void LoadSTCAudio(std::function<void()> callback = {});
    /// Also calls off a load that is still running.
    void ReleaseSTCAudio();

    /// Brings the target's volume down to nothing, and leaves it there.
    void FadeOutLoopAudio(Node& target, std::function<void()> callback = {});

private:
    using Clips = std::map<std::string, std::shared_ptr<Sound>, std::less<>>;

    static constexpr float FadeOutDuration = 2;

    static Clips LoadClips(std::string_view bundleName, std::span<const std::string_view> names);
    Routine LoadSTCClips(std::function<void()> callback);
    Routine FadeOut(Ref<AudioSource> source, std::function<void()> callback);

    Clips _cachedClips;
    Clips _cachedBuildClips;
    Clips _cachedSTCClips;
    RoutineHandle _stcLoad;
};

}  // namespace Velmora
