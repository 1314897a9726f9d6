// Tells the server how to reach this device with notifications, and follows those that the player taps.
#pragma once

#include "core/startup/IGameManager.h"
#include "platform/vendor/Messaging.h"

namespace Velmora {

class PushManager final : public GameManager {
public:
    /// Repeats an upload that an earlier run did not get through.
    void Startup() override;

    void UploadUserInfo() { StartRoutine(UploadUserInfoInternal()); }

    // What the messaging service reports.
    void OnFirebaseMessageTokenReceived(const std::string& token);
    void OnApplePushTokenReceived(const std::string& token);
    void OnFirebaseAnalyticsIdFetched();
    void HandleNotification(const Platform::MessageData& userInfo);

    // Kept in the preferences.
    static std::string FirebasePushToken();
    static std::string ApplePushToken();
    /// The server has yet to accept the latest upload.
    static bool IsDataDirty();
    static bool IsFirebaseIdUploaded();

private:
    void StoreToken(std::string_view key, const std::string& token);
    Routine UploadUserInfoInternal();
};

}  // namespace Velmora
