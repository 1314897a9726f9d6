/*
 * Keeps at most one notice from the server until a caller asks for it. The request goes out once
 * the account and localization managers have started, and its answer lands in `_updateMessage`
 * unless the player has skipped that id. `ShowDialogIfNeed` then takes the notice out and passes
 * it, with the caller's callback, to a dialog.
 */
#include "core/update/UpdateManager.h"

#include "core/account/AccountManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/network/NetworkManager.h"
#include "core/startup/Managers.h"
#include "core/update/UpdateDialog.h"
#include "platform/base/Log.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Device.h"
#include "platform/system/UrlOpener.h"

namespace Velmora {

using namespace Platform;

void UpdateManager::Startup()
{
    Log::Info("Update Manager starting...");
    StartRoutine(CheckUpdate());
    // Set without waiting for the answer, so a slow or failed request does not delay the start.
    SetStatus(ManagerStatus::Started);
}

Routine UpdateManager::CheckUpdate()
{
    co_await Managers::Account().UntilStarted();
    co_await Managers::Localization().UntilStarted();
    Managers::Network().GET("checkUpdate?language=" + Managers::Localization().CurrentLanguageCode(),
                            Guard(&UpdateManager::OnChecked));
}

void UpdateManager::OnChecked(bool isOk, const std::string& response)
{
    if (!isOk) {
        return;
    }
    try {
        if (auto notice = UpdateNotice::FromAnswer(response); notice && VerifyMessage(*notice)) {
            _updateMessage = std::move(notice);
        }
    } catch (const std::exception& error) {
        // A notice that cannot be read counts as none, and the level goes ahead.
        Log::Warning("Error:{}", error.what());
    }
}

void UpdateManager::ShowDialogIfNeed(std::function<void()> completeCallback)
{
    // False also when the panel failed to open, in which case nobody else holds the callback and
    // it has to run here.
    const bool isShowing = _updateMessage && ShowDialog(completeCallback);
    if (!isShowing && completeCallback) {
        completeCallback();
    }
}

bool UpdateManager::ShowDialog(const std::function<void()>& completeCallback)
{
    // Needs a stored notice. It is emptied before the panel opens, so no notice is shown twice.
    UpdateNotice notice = *std::exchange(_updateMessage, std::nullopt);
    const Ref<Node> root = Panel::Open(UpdateDialog::PATH).Wait();
    if (!root) {
        return false;
    }
    UpdateDialog& dialog = root->Require<UpdateDialog>();
    dialog.BindMessage(std::move(notice));
    dialog.DestroyCallback = completeCallback;
    return true;
}

int UpdateManager::SkippedMssageId() const
{
    return Preferences::Get().GetInt(SkippedKey);
}

void UpdateManager::SetSkippedMssageId(int id)
{
    Preferences::Get().SetInt(SkippedKey, id);
}

void UpdateManager::OpenMarket()
{
    UrlOpener::Get().Open(fmt::format("market://details?id={}", Product::Identifier));
}

}  // namespace Velmora
