// What each remote value is until the service says otherwise.
#pragma once

#include "core/services/RemoteConfigKeys.h"
#include "platform/vendor/VendorValues.h"

namespace Velmora::RemoteConfigKeys {

/// The ad plug-ins' keys, then the game's.
Platform::NamedValues GetDefaultValues();
/// Replaces the entries that are already there.
void AddProjectDefaultValues(Platform::NamedValues& defaults);

}  // namespace Velmora::RemoteConfigKeys
