// Shows a notice of the server's, with the buttons that it names.
#pragma once

#include "core/ui/panels/Dialog.h"
#include "core/update/UpdateNotice.h"

namespace Velmora {

class UpdateDialog final : public Dialog {
public:
    static constexpr std::string_view PATH = "Update/Prefab/UpdateDialog.prefab";

    /// Runs when the player has closed it, not when it goes down with its scene.
    std::function<void()> DestroyCallback;

    void BindMessage(UpdateNotice notice);
    static void OpenMarket();

private:
    void OnDestroy() override;

    void HandleAction(const UpdateNotice::Choice& choice);
    /// The second of two choices is the lesser one, and looks like a link.
    static void UpdateCancelBtnStyleAndLayout(Node& cancelBtn, const std::string& title);

    UpdateNotice _msg;
    bool _isAnswered = false;
};

}  // namespace Velmora
