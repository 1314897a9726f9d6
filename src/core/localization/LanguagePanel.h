// The list of languages to choose from.
#pragma once

#include "Script/Utils/Global/SystemLanguage.h"
#include "core/ui/panels/Dialog.h"

namespace Velmora {

class LanguagePanel final : public Dialog {
public:
    static constexpr std::string_view PATH = "Setting/Prefab/LanguagePanel.prefab";

private:
    void OnCreate() override;

    void InstantiateLangItem(Node& parent, int index, SystemLanguage language);
};

}  // namespace Velmora
