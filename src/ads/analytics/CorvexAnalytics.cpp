/*
 * Holds the single event store behind free functions: Initialize creates it, which also loads the
 * saved packs, and Shutdown destroys it, after which events are dropped with a log line.
 */
#include "ads/analytics/CorvexAnalytics.h"

#include "ads/analytics/CorvexAnalyticsImpl.h"
#include "platform/base/Log.h"

namespace Velmora::CorvexAnalytics {

namespace {

std::unique_ptr<CorvexAnalyticsImpl> s_impl;

}  // namespace

void Initialize()
{
    s_impl = std::make_unique<CorvexAnalyticsImpl>();
}

void Shutdown()
{
    s_impl.reset();
}

void LogEvent(std::string_view name, const EventParameters& parameters)
{
    if (s_impl) {
        s_impl->LogEvent(name, parameters);
    } else {
        Log::Info("CorvexAnalytics not initialized");
    }
}

}  // namespace Velmora::CorvexAnalytics
