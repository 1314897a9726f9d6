/*
 * Builds the set of managers, starts them and brings in the first scene. The splash scene is
 * loaded at once and waited for, so a failure reaches the caller as an exception; any other named
 * scene is left to a routine that first waits until the managers are ready.
 */
#include "app/Startup.h"

#include "ads/AdManager.h"
#include "ads/analytics/AnalyticsManager.h"
#include "ads/config/FirebaseManager.h"
#include "city/BuildManager.h"
#include "core/links/DeeplinkHandler.h"
#include "core/links/DeeplinkManager.h"
#include "core/scenes/Utils.h"
#include "core/startup/CoreManagers.h"
#include "core/startup/Managers.h"
#include "engine/assets/Scenes.h"
#include "game/levels/PuzzleStore.h"
#include "hud/offers/BonusPanel.h"
#include "platform/storage/Folders.h"
#include "skins/SkinManager.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Velmora {

namespace {

void AddManagers(Managers& managers)
{
    AddCoreManagers(managers);
    // Set before StartGame starts the managers, so the handler is in place by then.
    Managers::Deeplink().Handler = std::make_unique<DeeplinkHandler>(&BonusPanel::Show);
    managers.Add<PuzzleStore>();
    managers.Add<BuildManager>();

    managers.Add<AnalyticsManager>();
    managers.Add<FirebaseManager>();
    managers.Add<AdManager>();
    managers.Add<SkinManager>();
}

// Takes the name by value, because the routine goes on after StartGame has returned.
Routine LoadWhenReady(std::string scene)
{
    co_await Until(&Managers::IsReady);
    Scenes::Load(scene);
}

}  // namespace

void StartGame(const std::string& firstScene)
{
    Managers& managers = Managers::Create();
    AddManagers(managers);
    managers.Start();

    if (firstScene != Utils::SPLASH_SCENE_NAME) {
        if (!firstScene.empty()) {
            managers.StartRoutine(LoadWhenReady(firstScene));
        }
    } else if (!Scenes::Load(firstScene).Wait()) {
        throw std::runtime_error(
            fmt::format("{}: cannot load the scene \"{}\"; the game's content is missing or damaged",
                        Platform::Folders::Get().Content().native(), firstScene));
    }
}

}  // namespace Velmora
