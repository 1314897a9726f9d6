// Plays sounds by name or by clip, on a shared source or on a node's own. Silent while the player has sound off.
#pragma once

#include "core/startup/IGameManager.h"

#include <map>
#include <memory>
#include <string_view>

namespace Velmora {

class AudioSource;
class Sound;

/// Without a `target` each operation uses the shared source. An unknown name or an empty clip plays nothing.
class BaseAudioManager : public GameManager {
public:
    virtual std::shared_ptr<Sound> GetAudioClip(std::string_view audioName) const = 0;

    /// Over whatever the source is playing.
    void PlayOneShot(std::string_view audioName, Node* target = nullptr);
    void PlayOneShot(const std::shared_ptr<Sound>& clip, Node* target = nullptr);
    /// In place of the source's present clip.
    void PlayAudio(std::string_view audioName, bool isLoop, Node* target = nullptr);
    void PlayAudio(std::shared_ptr<Sound> clip, bool isLoop, Node* target = nullptr);
    void StopAudio(Node* target = nullptr);
    bool IsPlaying(Node* target = nullptr);

    void StopAllAudio();
    void PauseAllAudio();
    void UnPauseAllAudio();
    /// The game has no music, so there is nothing to stop.
    void StopMusic() {}

    /// A node's first source stays.
    void AddGameObjAudio(const Node& node, AudioSource& source);
    void RemoveGameObjAudio(const Node& node);

protected:
    AudioSource& SourceOf(Node* target);

private:
    void ForEachSource(void (AudioSource::*action)());

    std::map<ObjectId, Ref<AudioSource>> _gameObjAudios;
};

}  // namespace Velmora
