// The game's end of the product-analytics service. Without one, or before `Start`, it does nothing.
#pragma once

#include "core/services/IAnalytics.h"

namespace Velmora::ThinkingData {

void Start();
void LogEvent(std::string_view eventName, const EventParameters& properties);
/// Every later event carries it too.
void SetUserProperty(std::string_view key, const EventValue& value);

std::string GetAppId();
std::string GetDistinctId();

}  // namespace Velmora::ThinkingData
