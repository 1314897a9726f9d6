// Holds back a clip player and some nodes, and lets them go at once or after a random delay.
#pragma once

#include "Script/Utils/Play/RandomValue.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Node.h"

namespace Velmora::Script::Utils {

class AnmActiveConfigSimple final : public Component {
public:
    static void Describe(TypeBuilder<AnmActiveConfigSimple>& type);

    void Active() { SetReleased(true); }

private:
    void OnCreate() override;
    void OnStart() override;
    void SetReleased(bool isReleased);

    Ref<ClipPlayer> _animator;
    std::vector<Ref<Node>> _nodes;
    RandomFloatValue _randomEnableTime;
};

}  // namespace Velmora::Script::Utils
