// Asks the server once a launch whether it has a notice, and shows it before a level.
#pragma once

#include "core/startup/IGameManager.h"
#include "core/update/UpdateNotice.h"

namespace Velmora {

class UpdateManager final : public GameManager {
public:
    void Startup() override;

    /// Calls back when the player has closed the notice, or at once when there is none. The asker may be gone by then:
    /// see `Object::Guard`.
    void ShowDialogIfNeed(std::function<void()> completeCallback);

    /// The notice that the player never wants to see again.
    int SkippedMssageId() const;
    void SetSkippedMssageId(int id);

    /// The game's page in the store.
    static void OpenMarket();

private:
    static constexpr std::string_view SkippedKey = "update_skipped";

    Routine CheckUpdate();
    void OnChecked(bool isOk, const std::string& response);
    bool VerifyMessage(const UpdateNotice& notice) const { return notice.Id != SkippedMssageId(); }
    /// False when no dialog came of it.
    bool ShowDialog(const std::function<void()>& completeCallback);

    std::optional<UpdateNotice> _updateMessage;
};

}  // namespace Velmora
