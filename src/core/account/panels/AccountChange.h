// What the dialogs that give up the account share: the wait behind the network overlay, and its endings.
#pragma once

#include "core/account/AccountManager.h"

namespace Velmora::AccountChange {

/// Which way the player gives up the account, which the texts of its endings name.
enum class Kind { SignOut, Deletion };

/// Starts `change`, and covers the screen until it calls back. When it is done the game starts afresh with the new
/// account; otherwise the error panel says why, and the player goes on as before.
void RestartGameAfter(const std::function<void(AccountManager::ChangeCallback)>& change, Kind kind);

}  // namespace Velmora::AccountChange
