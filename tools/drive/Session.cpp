/*
 * Steps the game frame by frame on a virtual clock and feeds it input. RunUntil and Send both go
 * through RunFrame, which moves the clock, updates the game, and draws only while timing is on.
 * The GL context and the renderer are made at the first drawing, so a session that never draws has
 * neither. EndTiming needs a BeginTiming before it, because it unwraps the optional list of costs.
 */
#include "drive/Session.h"

#include "app/FramePacer.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Lifecycle.h"
#include "platform/net/Http.h"
#include "platform/storage/Settings.h"
#include "platform/tasks/Workers.h"
#include "platform/window/Letterbox.h"

namespace Velmora::Drive {
namespace {

using Platform::TouchAction;
using Platform::TouchEvent;

constexpr std::uint64_t DefaultSeed = 1;

double MillisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

Session::Session(const LaunchOptions& options, double unixStart)
    : _startedSize(options.ScreenSize), _clock(unixStart, options.Seed.value_or(DefaultSeed)), _application(options)
{
    Platform::Workers::Get().WaitUntilIdle();
}

void Session::RunFrame()
{
    if (Lifecycle::IsQuitRequested()) {
        return;
    }
    FramePacer pacer;
    // The game sees exactly one frame period pass, however long the update takes.
    _clock.Advance(1.0 / FramePacer::FramesPerSecond);
    const double updateMs = MillisecondsOf([this] {
        _application.CollectLaterStarts();
        _application.Update();
    });
    if (_timed) {
        const double drawMs = MillisecondsOf([this] { DrawOnce(); });
        _timed->push_back({updateMs, drawMs, _renderer->Stats()});
    }

    // The next frame finds the background work of this one finished. Both waits stand outside the
    // measured times.
    Platform::Workers::Get().WaitUntilIdle();
    // A server lives in real time, and the game's time-outs must not run away from it.
    if (Platform::Http::Get().IsBusy()) {
        pacer.WaitForNextFrame();
    }
}

int Session::FramesIn(double seconds)
{
    return static_cast<int>(std::lround(seconds * FramePacer::FramesPerSecond));
}

void Session::RunFor(double seconds)
{
    RunUntil([] { return false; }, seconds);
}

bool Session::RunUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before each frame and once after the last, so 0 seconds still gives
    // it one look. Only an exact 0 ends the count, so the time must not be negative.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left == 0 || Lifecycle::IsQuitRequested()) {
            return false;
        }
        RunFrame();
    }
    return true;
}

void Session::Send(Platform::Event event)
{
    Input::Get().Push(std::move(event));
    RunFrame();
}

void Session::Drag(Vec2 from, Vec2 to, int steps)
{
    Send(TouchEvent{0, TouchAction::Down, from});
    for (int step = 1; step <= steps; ++step) {
        // With 3 steps the moves land at 1/3, 2/3 and the end. Down and up add a frame each, which
        // makes 5.
        Send(TouchEvent{0, TouchAction::Move, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps))});
    }
    Send(TouchEvent{0, TouchAction::Up, to});
}

void Session::ResizeWindow(glm::ivec2 size)
{
    // A window size that leaves the screen as it is sends no event and runs no frame.
    if (const glm::ivec2 screen = Platform::Letterbox::ScreenFor(_startedSize, size); Vec2(screen) != Screen::Size()) {
        Send(Platform::ResizeEvent{screen});
    }
}

Vec2 Session::Flip(Vec2 point)
{
    // Its own inverse: at height 100, y 30 becomes 70, and 70 becomes 30.
    return {point.x, Screen::Size().y - point.y};
}

const Renderer& Session::Draw()
{
    do {
        DrawOnce();
    } while (!_renderer->Stats().IsComplete);
    return *_renderer;
}

void Session::DrawOnce()
{
    if (!_context) {
        _context.emplace();
    }
    if (!_renderer) {
        _renderer.emplace(Screen::Size(), Platform::Settings::Get().Msaa);
    }
    _renderer->Resize(Screen::Size());
    Engine::Get().Draw();
    _renderer->Finish();
}

void Session::BeginTiming()
{
    // A game in a window warms up once, as it starts, and has drawn the frame before this one.
    if (!std::exchange(_isWarm, true)) {
        Draw();
        _renderer->WarmUp();
    }
    // Completes the drawing before the list exists, so leftover work is not charged to the first
    // timed frame.
    Draw();
    _timed.emplace();
}

}  // namespace Velmora::Drive
