// Stands in for the publisher's own plug-ins: in-house ads, app-open ads and the analytics bootstrap.
#pragma once

#include "engine/base/Signal.h"

#include <string_view>

namespace Velmora {

class StandInAndroid;

class StandInHouseAds final : public Object {
public:
    explicit StandInHouseAds(StandInAndroid& android);

private:
    void ShowInhouse(bool isVideo);
    void ReportInhouse(std::string_view event, bool isVideo) const;

    void OnPauseChanged(bool isPaused);
    void OnRestrictionAnswered(int restriction);

    StandInAndroid& _android;
    Connection _watchingWindow;
    bool _isAsking = false;
};

}  // namespace Velmora
