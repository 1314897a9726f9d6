/*
 * Resolves a name to a clip and a node to a source, and applies the player's sound setting before
 * anything starts. Sources of nodes are kept in a map by node id, which NewAudio fills and empties
 * as it comes and goes; the shared source sits on the manager's own node and is not in the map.
 */
#include "core/audio/BaseAudioManager.h"

#include "core/audio/NewAudio.h"
#include "core/player/UserDataManager.h"
#include "core/startup/Managers.h"
#include "engine/audio/AudioSource.h"

namespace Velmora {

AudioSource& BaseAudioManager::SourceOf(Node* target)
{
    if (!target) {
        return GetNode().GetOrAdd<AudioSource>();
    }
    // An entry can outlive its source, in which case the Ref is empty and the search goes on.
    // Adding NewAudio registers the node's source, so the next call finds it in the map.
    const auto registered = _gameObjAudios.find(target->Id());
    if (registered != _gameObjAudios.end() && registered->second) {
        return *registered->second;
    }
    return target->GetOrAdd<NewAudio>().GetAudioSource();
}

void BaseAudioManager::PlayOneShot(std::string_view audioName, Node* target)
{
    PlayOneShot(GetAudioClip(audioName), target);
}

void BaseAudioManager::PlayOneShot(const std::shared_ptr<Sound>& clip, Node* target)
{
    // The setting is tested before SourceOf, so a node gains no source for a sound that will not
    // play.
    if (clip && Managers::UserData().IsSoundOn()) {
        SourceOf(target).PlayOneShot(clip);
    }
}

void BaseAudioManager::PlayAudio(std::string_view audioName, bool isLoop, Node* target)
{
    PlayAudio(GetAudioClip(audioName), isLoop, target);
}

void BaseAudioManager::PlayAudio(std::shared_ptr<Sound> clip, bool isLoop, Node* target)
{
    if (clip && Managers::UserData().IsSoundOn()) {
        AudioSource& source = SourceOf(target);
        source.SetClip(std::move(clip));
        source.SetLoop(isLoop);
        source.Play();
    }
}

void BaseAudioManager::StopAudio(Node* target)
{
    // No source is added just to be stopped, since the node may be on its way out.
    if (AudioSource* source = (target ? *target : GetNode()).Get<AudioSource>()) {
        source->Stop();
        source->SetLoop(false);
        source->SetClip(nullptr);
    }
}

bool BaseAudioManager::IsPlaying(Node* target)
{
    // Goes through SourceOf, so asking about a node that has no source gives it one.
    return SourceOf(target).IsPlaying();
}

void BaseAudioManager::ForEachSource(void (AudioSource::*action)())
{
    for (const auto& [node, source] : _gameObjAudios) {
        // Skips sources that were destroyed. The shared source follows after the loop, since the
        // map does not hold it.
        if (source) {
            (*source.*action)();
        }
    }
    (SourceOf(nullptr).*action)();
}

void BaseAudioManager::StopAllAudio()
{
    ForEachSource(&AudioSource::Stop);
    // The loop above only stops the sources; this also clears the clip and the loop flag of the
    // shared one.
    StopAudio();
}

void BaseAudioManager::PauseAllAudio()
{
    ForEachSource(&AudioSource::Pause);
}

void BaseAudioManager::UnPauseAllAudio()
{
    ForEachSource(&AudioSource::UnPause);
}

void BaseAudioManager::AddGameObjAudio(const Node& node, AudioSource& source)
{
    // try_emplace leaves an existing entry alone, so registering a node twice does not change its
    // source.
    _gameObjAudios.try_emplace(node.Id(), source);
}

void BaseAudioManager::RemoveGameObjAudio(const Node& node)
{
    _gameObjAudios.erase(node.Id());
}

}  // namespace Velmora
