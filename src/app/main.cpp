/*
 * Supplies the desktop devices and the frame loop, and leaves the rest of the start to Launch,
 * which calls Play once settings, folders and the single instance are in place. Play builds the
 * devices and then the Application, and RunFrames takes turns between window events, game update
 * and drawing until a quit is requested.
 */
#include "app/Application.h"
#include "app/FramePacer.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Lifecycle.h"
#include "engine/render/frame/Renderer.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/Clock.h"
#include "platform/image/Bitmap.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Settings.h"
#include "platform/system/DesktopPicturePicker.h"
#include "platform/system/UrlOpener.h"
#include "platform/window/Window.h"

namespace Velmora {
namespace {

/// How often a minimised game looks for a later start.
constexpr std::chrono::milliseconds DozeTime{250};

void Show(Platform::Window& window)
{
    const Platform::Letterbox viewport = window.Viewport();
    Renderer::Get().Resize(viewport.Size);
    Engine::Get().Draw();
    Renderer::Get().Present(viewport.Origin);
    window.Present();
}

void RunFrames(Application& application, Platform::Window& window)
{
    FramePacer pacer;
    while (!Lifecycle::IsQuitRequested()) {
        if (application.CollectLaterStarts()) {
            window.Raise();
        }
        for (Platform::Event& event : window.TakeEvents()) {
            Input::Get().Push(std::move(event));
        }
        // A paused game sleeps here instead of updating, unless a lifecycle event is queued:
        // Update must still run for it, or a resume would go unnoticed.
        if (Lifecycle::IsPaused() && !Input::Get().HasLifecycleEvent()) {
            window.WaitForEvents(DozeTime);
            continue;
        }

        application.Update();
        // Asked again, because Update may have changed the answer.
        if (!Lifecycle::IsPaused()) {
            Show(window);
        }
        pacer.WaitForNextFrame();
    }
}

void Play(const LaunchOptions& options)
{
    // Locals are destroyed in reverse order, so the Application ends, and saves, while its devices
    // still exist, and the window goes last.
    Platform::Window window(options.ScreenSize);
    if (auto icon = Platform::Bitmap::Load(Platform::Folders::Get().Content().parent_path() / "velmora.png")) {
        window.SetIcon(std::move(*icon));
    }
    Renderer renderer(window.Viewport().Size, Platform::Settings::Get().Msaa);
    renderer.WarmUp();
    // Named only to keep the device until Play returns.
    const auto loudspeaker = Platform::AudioDevice::Open();
    Platform::SystemClock clock(options.Seed);
    Platform::DesktopUrlOpener urlOpener;
    Platform::DesktopPicturePicker picturePicker;
    Application application(options);
    RunFrames(application, window);
}

}  // namespace
}  // namespace Velmora

int main(int argc, char** argv)
{
    const Velmora::Program game{
        .Name = "velmora",
        .Description = "Velmora: swipe the cars out of a packed lot, and mind the grandma.",
        .Run = Velmora::Play,
    };
    return Velmora::Launch(game, argc, argv);
}
