/*
 * Hands the page's id and name to the plug-in class that CallBridge also uses; the version without
 * arguments takes both from the settings.
 */
#include "core/bridge/FbHelper.h"

#include "core/bridge/CallBridge.h"
#include "platform/storage/Settings.h"
#include "platform/vendor/AndroidBridge.h"

namespace Velmora::FbHelper {

void OpenFbPage()
{
    const auto& settings = Platform::Settings::Get();
    OpenFbPage(settings.SocialPageId, settings.SocialPageName);
}

void OpenFbPage(const std::string& pageId, const std::string& username)
{
    Platform::AndroidBridge::Get().CallStatic(CallBridge::PluginClass, "openFbPage", {pageId, username});
}

}  // namespace Velmora::FbHelper
