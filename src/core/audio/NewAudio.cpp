/*
 * Registers its node's source with the audio manager on creation and removes it on destruction, so
 * the manager's map follows the component's life.
 */
#include "core/audio/NewAudio.h"

#include "core/audio/AudioManager.h"
#include "core/startup/Managers.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(NewAudio);

AudioSource& NewAudio::GetAudioSource() const
{
    return GetNode().GetOrAdd<AudioSource>();
}

void NewAudio::OnCreate()
{
    if (AudioManager* audio = Managers::Find<AudioManager>()) {
        audio->AddGameObjAudio(GetNode(), GetAudioSource());
    }
}

void NewAudio::OnDestroy()
{
    // The manager is looked up afresh and tested, so the component can also be destroyed when
    // there is none.
    if (AudioManager* audio = Managers::Find<AudioManager>()) {
        audio->RemoveGameObjAudio(GetNode());
    }
}

}  // namespace Velmora
