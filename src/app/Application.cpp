/*
 * Starts the game, runs its frames and winds it down. Members holds the services and the engine;
 * the constructor builds them before it starts the first scene, Update drives one frame, and the
 * destructor finishes pending work while they still exist.
 */
#include "app/Application.h"

#include "app/Startup.h"
#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/input/Lifecycle.h"
#include "platform/Messages.h"
#include "platform/net/CurlHttp.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "platform/system/DeepLinks.h"
#include "platform/system/SingleInstance.h"
#include "platform/tasks/Workers.h"
#include "standins/StandIns.h"

namespace Velmora {

/// Each may use those above it.
struct Application::Members {
    // Must stay first: the constructor passes only this field to the aggregate, and the others use
    // their own initializers. Destruction runs in reverse, from the last field up to this one.
    Platform::DeepLinks links;
    Platform::Workers workers;
    Platform::Preferences preferences{Platform::Folders::Get().Data() / "prefs.json"};
    Platform::CurlHttp http{Platform::Settings::Get().CaFile};
    StandIns standIns;
    Engine engine;
    Connection silenceWhilePaused =
        Lifecycle::Get().PauseChanged.Connect([](bool isPaused) { Mixer::Get().SetAllPaused(isPaused); });
};

Application::Application(const LaunchOptions& options) : _members(new Members{Platform::DeepLinks(options.Link)})
{
    Screen::Get().SetSize(options.ScreenSize);
    StartGame(options.FirstScene);
}

Application::~Application()
{
    Lifecycle::Get().Quitting.Emit();
    // Comes after Quitting, so work that its handlers give to the workers is waited for too.
    _members->workers.WaitUntilIdle();
}

bool Application::CollectLaterStarts()
{
    const std::vector<std::string> links = Platform::SingleInstance::Get().TakeHandedOver();
    for (const std::string& link : links) {
        if (!link.empty()) {
            _members->links.Activate(link);
        }
    }
    // A later start without a link counts as well: a single empty text activates nothing, but the
    // result is true.
    return !links.empty();
}

void Application::Update()
{
    // Comes first so that messages are delivered before the engine's update, while Flush comes
    // last, after the changes that both may have made.
    Platform::DeliverMessages();
    _members->engine.Update();
    _members->preferences.Flush();
}

}  // namespace Velmora
