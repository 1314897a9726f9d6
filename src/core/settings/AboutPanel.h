// The game's version, and the way to its legal pages and its page in the store.
#pragma once

#include "core/ui/panels/Dialog.h"

namespace Velmora {

class Label;

class AboutPanel final : public Dialog {
public:
    static constexpr std::string_view PATH = "Setting/Prefab/AboutPanel.prefab";

    /// Adds the game's version to what the label says.
    static void InitVersionText(Label& label);

private:
    void OnCreate() override;
    void OnStart() override;

    static void OnPrivacyClicked();
    static void OnTermClicked();
    void OnPersonalizeClicked();
};

}  // namespace Velmora
