// Gives a node a sound source of its own, which the audio manager stops and pauses with the rest.
#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

class AudioSource;

class NewAudio final : public Component {
public:
    AudioSource& GetAudioSource() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Velmora
