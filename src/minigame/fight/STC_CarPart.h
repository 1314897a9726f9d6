// A piece of the target car, which works loose step by step and then shatters or flies off.
#pragma once

#include "minigame/fight/Battered.h"

#include <string>
#include <vector>

namespace Velmora {

class ClipPlayer;

namespace STC {

class STC_CarPart final : public Battered {
public:
    static void Describe(TypeBuilder<STC_CarPart>& type);

    void Init(int maxHealth) { Renew(maxHealth); }
    void UnderAttack(int damage);

    bool IsGlass = false;
    bool IsFly = false;
    /// Clips of its own player, which share its health evenly.
    std::vector<std::string> DestroyAnimations;

private:
    void OnCreate() override;

    void PlayBreakUpSteps(int damage);

    Ref<ClipPlayer> _animation;
};

}  // namespace STC
}  // namespace Velmora
