/*
 * Fills three separate caches of clips and answers every lookup by name from them in a fixed
 * order. The common clips are loaded at startup, the city's together with an AudioPlayer on the
 * manager's own node, and the mini-game's by a routine that can be called off. Playing itself is
 * left to the base class, which calls GetAudioClip to turn a name into a clip. Full-screen ads
 * pause and resume all sources through signals connected at startup.
 */
#include "core/audio/AudioManager.h"

#include "core/audio/AudioPlayer.h"
#include "core/scenes/Utils.h"
#include "core/services/IAdRules.h"
#include "core/startup/Managers.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "platform/vendor/Vibrator.h"

namespace Velmora {

void AudioManager::Startup()
{
    Platform::Vibrator::Get().Initialize();
    _cachedClips = LoadClips(Utils::COMMONAB_NAME, AudioEffects::All);
    Managers::Ads().OnEventHandler_InterstitialShownCallBack.Connect(this, &AudioManager::PauseAllAudio);
    Managers::Ads().OnEventHandler_InterstitialClosedCallBack.Connect(this, &AudioManager::UnPauseAllAudio);
    SetStatus(ManagerStatus::Started);
}

AudioManager::Clips AudioManager::LoadClips(std::string_view bundleName, std::span<const std::string_view> names)
{
    Clips clips;
    for (const std::string_view name : names) {
        // A clip that fails to load gets no entry, so whatever is found in a cache is a real clip
        // and one missing asset does not hold up the rest.
        if (std::shared_ptr<Sound> clip = Utils::LoadBundleAs<Sound>(bundleName, name)) {
            clips.emplace(name, std::move(clip));
        }
    }
    return clips;
}

std::shared_ptr<Sound> AudioManager::GetAudioClip(std::string_view audioName) const
{
    // The first match wins: common, then city, then mini-game. The maps compare with std::less<>,
    // so the view is looked up without building a string.
    for (const Clips* clips : {&_cachedClips, &_cachedBuildClips, &_cachedSTCClips}) {
        if (const auto found = clips->find(audioName); found != clips->end()) {
            return found->second;
        }
    }
    return nullptr;
}

void AudioManager::InitAndPlayBuildAudio()
{
    // The assignment replaces the clips of an earlier city. It comes before the bundle check,
    // which decides only whether the ambience starts.
    _cachedBuildClips = LoadClips(Utils::CITY_NAME, BuildAudioEffects::All);
    if (const std::shared_ptr<AssetBundle> bundle = AssetBundleHelper::Load(Utils::CITY_NAME)) {
        AudioPlayer& player = GetNode().GetOrAdd<AudioPlayer>();
        player.InitPlayer(AudioStruct::Load(BUILD_AUDIO_CONFIG_PATH), *bundle);
        player.PlayAudio();
    }
}

void AudioManager::StopBuildAudio()
{
    // Get, unlike GetOrAdd, adds nothing, so stopping before any city was opened has no effect.
    if (AudioPlayer* player = GetNode().Get<AudioPlayer>()) {
        player->StopAudio();
    }
}

void AudioManager::CleanCachedBuildAudio()
{
    // The cache and the player hold their clips separately; both have to let go before the sounds
    // can be freed.
    _cachedBuildClips.clear();
    StopBuildAudio();
}

void AudioManager::LoadSTCAudio(std::function<void()> callback)
{
    // Stops an earlier load first, so two routines never fill the same cache. The callback of the
    // load that was called off does not run.
    ReleaseSTCAudio();
    _stcLoad = StartRoutine(LoadSTCClips(std::move(callback)));
}

Routine AudioManager::LoadSTCClips(std::function<void()> callback)
{
    const LocationsHandle locations = Assets::LocateAsync(STC_AUDIO_LABEL, "Sound");
    co_await locations;

    // All loads are started before the first is awaited, so they overlap rather than run one after
    // another.
    std::vector<AssetHandle<Sound>> loads;
    for (const AssetLocation& location : locations.Result()) {
        loads.push_back(Assets::LoadAsync<Sound>(location.Address));
    }
    for (const AssetHandle<Sound>& load : loads) {
        co_await load;
        if (const std::shared_ptr<Sound> clip = load.Result()) {
            // The key is the clip's own name, not its address. If two clips share a name, emplace
            // keeps the first.
            _cachedSTCClips.emplace(clip->Name(), clip);
        }
    }
    if (callback) {
        callback();
    }
}

void AudioManager::ReleaseSTCAudio()
{
    // The routine is stopped before the cache is cleared; in the other order a load still under
    // way could put clips back.
    _stcLoad.Stop();
    _cachedSTCClips.clear();
}

void AudioManager::FadeOutLoopAudio(Node& target, std::function<void()> callback)
{
    StartRoutine(FadeOut(SourceOf(&target), std::move(callback)));
}

Routine AudioManager::FadeOut(Ref<AudioSource> source, std::function<void()> callback)
{
    const float startVolume = source->Volume();
    for (float elapsed = 0; elapsed < FadeOutDuration;) {
        co_await NextFrame();
        // The source may be destroyed while the routine waits for a frame. The fade then ends
        // without calling back.
        if (!source) {
            co_return;
        }
        elapsed += Time::Delta();
        // Scales from the volume at the start: from 0.8, half a second into the 2 seconds gives
        // 0.8 * 0.75 = 0.6. The clamp matters on the last frame, where elapsed may pass 2 and the
        // factor would turn negative.
        source->SetVolume(startVolume * Clamp01(1 - elapsed / FadeOutDuration));
    }
    if (callback) {
        callback();
    }
}

}  // namespace Velmora
