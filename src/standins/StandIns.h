// Every vendor service, as a local stand-in. A stand-in answers in a later frame and sends nothing anywhere.
#pragma once

#include "standins/StandInAndroid.h"
#include "standins/StandInDevice.h"
#include "standins/StandInMessaging.h"
#include "standins/StandInSignIn.h"
#include "standins/ads/StandInAdNetwork.h"
#include "standins/ads/StandInHouseAds.h"
#include "standins/analytics/StandInMobileAnalytics.h"
#include "standins/analytics/StandInProductAnalytics.h"
#include "standins/analytics/StandInRemoteValues.h"

namespace Velmora {

/// Make it after the platform's services and before the engine. A new stand-in is a member here.
struct StandIns {
    StandIns() { AddGoogleSignIn(Android); }

    StandInAndroid Android;
    StandInAdNetwork AdNetwork{Android};
    StandInHouseAds HouseAds{Android};
    StandInMobileAnalytics MobileAnalytics;
    StandInProductAnalytics ProductAnalytics;
    StandInRemoteValues RemoteValues;
    StandInVibrator Vibrator;
    StandInAttribution Attribution;
    StandInSocialNetwork SocialNetwork;
    StandInMessaging Messaging;
};

}  // namespace Velmora
