// One row of the language panel. Choosing it reloads the scene in that language.
#pragma once

#include "Script/Utils/Global/SystemLanguage.h"
#include "engine/ui/Toggle.h"

namespace Velmora {

class LanguageItem final : public Component {
public:
    static constexpr std::string_view PATH = "Setting/Prefab/LanguageItem.prefab";

    SystemLanguage Language() const { return _lang; }
    void SetLanguage(SystemLanguage language);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { _subscription.Disconnect(); }

    bool IsCurrent() const;
    void OnLanguageChanged() { _toggle->SetOn(IsCurrent()); }
    void OnToggleChanged(bool isOn);

    Ref<Toggle> _toggle;
    SystemLanguage _lang = SystemLanguage::English;
    Connection _subscription;
};

}  // namespace Velmora
