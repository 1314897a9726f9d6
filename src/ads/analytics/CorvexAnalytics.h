// The way to the store of events that go to the game's own server.
#pragma once

#include "core/services/IAnalytics.h"

namespace Velmora::CorvexAnalytics {

/// Reads what the last run left, and sends it if it is due.
void Initialize();
void Shutdown();

/// Drops the event unless the store has been initialised.
void LogEvent(std::string_view name, const EventParameters& parameters);

}  // namespace Velmora::CorvexAnalytics
