// The fixture of tests that run the real ad and analytics managers over the stand-ins.
#pragma once

#include "ads/AdManager.h"
#include "ads/analytics/AnalyticsManager.h"
#include "ads/config/FirebaseManager.h"
#include "platform/base/Json.h"
#include "support/GameTest.h"

#include <sstream>

namespace Velmora {

class VendorTest : public GameTest {
protected:
    VendorTest() { Settings().Journal = Outside().Data.Path() / "journal"; }

    Platform::Settings& Settings() { return Outside().Settings; }

    /// Starts the game, or starts it again, and lets the plug-ins come up and load their ads.
    void Launch()
    {
        StartManagers<AnalyticsManager, FirebaseManager, AdManager>();
        RunFrames(10);
    }

    /// Stops at the frame in which the managers have been told to start, and no service has answered yet.
    void BeginLaunch()
    {
        CreateManagers<AnalyticsManager, FirebaseManager, AdManager>();
        while (!Managers::Get<AdManager>().IsStarted()) {
            RunFrame();
        }
    }

    /// What has been asked of the services with `service` in their name since the journal was last taken, each as
    /// `loadRv ["id",null]`. Mere questions are left out.
    std::vector<std::string> TakeCalls(std::string_view service)
    {
        Outside().Workers.WaitUntilIdle();
        std::istringstream lines(Platform::Files::ReadText(Settings().Journal).value_or(""));
        Platform::Files::Remove(Settings().Journal);
        std::vector<std::string> calls;
        for (std::string line; std::getline(lines, line);) {
            const Json entry = Json::parse(line);
            const std::string call = entry.at("call");
            if (entry.at("service").get<std::string>().find(service) != std::string::npos && !call.starts_with("get") &&
                !call.starts_with("is")) {
                calls.push_back(call + ' ' + entry.at("args").dump());
            }
        }
        return calls;
    }
};

}  // namespace Velmora
