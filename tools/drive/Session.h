// The running game as the driver's commands see it: frames on demand, and a player's fingers.
#pragma once

#include "app/Application.h"
#include "drive/devices/RecordingUrlOpener.h"
#include "drive/devices/ScriptedPicturePicker.h"
#include "engine/base/Math.h"
#include "engine/render/frame/Renderer.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/window/Events.h"
#include "platform/window/GlContext.h"
#include "platform/window/Keyboard.h"

namespace Velmora::Drive {

/// Screen points here are the engine's, from the bottom left. The driver's users count from the top left.
class Session {
public:
    Session(const LaunchOptions& options, double unixStart);

    /// What one frame cost in real time, without the driver's waits.
    struct FrameCost {
        double UpdateMs = 0;
        double DrawMs = 0;
        RenderStats Drawn;
    };

    /// Does nothing once the game has quit.
    void RunFrame();
    void RunFor(double seconds);
    /// False when the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    static int FramesIn(double seconds);
    /// Moves the clock without running a frame.
    void SkipTime(double seconds) { _clock.Advance(seconds); }

    /// Hands the game one event, and runs the frame that sees it.
    void Send(Platform::Event event);
    /// Touches, moves in even steps of a frame each, and lifts.
    void Drag(Vec2 from, Vec2 to, int steps);
    /// Gives the window that size, in the desktop's units, as a player's drag of its edge or full screen would.
    void ResizeWindow(glm::ivec2 size);

    /// Turns a point of the engine's into one of the user's, and back.
    static Vec2 Flip(Vec2 point);

    /// Draws all of the screen as it is now, and waits until it is drawn. The first call makes the GL context.
    const Renderer& Draw();

    /// From now on every frame is drawn and timed, whichever command runs it.
    void BeginTiming();
    bool IsTiming() const { return _timed.has_value(); }
    std::vector<FrameCost> EndTiming() { return std::exchange(_timed, std::nullopt).value(); }

    /// The error lines logged since the last call.
    std::vector<std::string> TakeErrors() { return _errors.Take(); }
    ScriptedPicturePicker& Picker() { return _picker; }
    const RecordingUrlOpener& Urls() const { return _urls; }

private:
    void DrawOnce();

    glm::ivec2 _startedSize;
    Log::ErrorRecorder _errors;
    Platform::VirtualClock _clock;
    Platform::Keyboard _keyboard;
    RecordingUrlOpener _urls;
    ScriptedPicturePicker _picker;
    std::optional<Platform::GlContext> _context;
    std::optional<Renderer> _renderer;
    bool _isWarm = false;
    std::optional<std::vector<FrameCost>> _timed;
    Application _application;
};

}  // namespace Velmora::Drive
