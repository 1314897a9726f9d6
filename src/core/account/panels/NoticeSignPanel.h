// Reminds a player who has not signed in that their progress lives on this device alone.
#pragma once

#include "core/ui/panels/Dialog.h"

namespace Velmora {

class NoticeSignPanel final : public Dialog {
public:
    static constexpr std::string_view PATH = "Sign/Prefab/NoticeSignPanel.prefab";

private:
    void OnCreate() override;
    void OnStart() override;

    void OnSaveClicked();
    void OnLaterClicked();
};

}  // namespace Velmora
