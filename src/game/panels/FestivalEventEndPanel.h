// Tells the player that a festival is over, and that its skins have been taken off.
#pragma once

#include "core/ui/panels/Dialog.h"
#include "skins/catalogue/FestivalEventData.h"

namespace Velmora {

class FestivalEventEndPanel final : public Dialog {
public:
    static constexpr std::string_view PATH = "Game/Panels/FestivalEventEndPanel.prefab";

    void Init(const FestivalEventData::Event& endEvent);

private:
    void OnCreate() override;

    void OnOkClicked();
};

}  // namespace Velmora
