// What the dialogs that give up the account share: the wait behind the network overlay, and its two endings.
#pragma once

#include "core/account/AccountManager.h"

#include <string_view>

namespace Velmora::AccountChange {

/// Starts `change`, and covers the screen until it calls back. On success the game starts afresh with the new account;
/// on failure the error panel says the text of `errorKey`, and the player goes on as before.
void RestartGameAfter(const std::function<void(AccountManager::Callback)>& change, std::string_view errorKey);

}  // namespace Velmora::AccountChange
