// The page of the settings on which the player changes their mind about personalised ads.
#pragma once

#include "core/consent/AdConsentDialog.h"
#include "engine/ui/Toggle.h"

namespace Velmora {

class PersonalizePanel final : public AdConsentDialog {
public:
    static constexpr std::string_view PATH = "Setting/Prefab/PersonalizePanel.prefab";

private:
    void OnCreate() override;

    void OnSaveBtnClicked() { Answer(_toggle->IsOn()); }

    Ref<Toggle> _toggle;
};

}  // namespace Velmora
