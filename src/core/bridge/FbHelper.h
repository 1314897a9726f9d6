// Opens the game's page in the social network.
#pragma once

#include <string>

namespace Velmora::FbHelper {

/// The page that the settings name.
void OpenFbPage();
void OpenFbPage(const std::string& pageId, const std::string& username);

}  // namespace Velmora::FbHelper
