// The fail panel of a boss level, which the player may also skip.
#pragma once

#include "game/panels/FailPanel.h"

namespace Velmora {

class BossFailPanel final : public FailPanel {
public:
    static constexpr std::string_view PATH = "Game/Panels/BossFailPanel.prefab";

private:
    void OnCreate() override;
    void ClickReviveBtn() override;

    void ClickSkipBtn();

    Ref<Button> _skipBtn;
};

}  // namespace Velmora
