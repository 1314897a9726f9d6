/*
 * Opens the window, follows its size and turns SDL's queue into the game's events. `TakeEvents`
 * passes each native event to `_size` first, then drops it, handles it here or has it translated,
 * and `FollowShape` keeps the translator's window and screen sizes up to date before each
 * translation. `Viewport` and `BeginTextEntry` fit the same `_screenSize` into the window, the
 * first in pixels for drawing and the second in desktop units for SDL.
 */
#include "platform/window/Window.h"

#include "platform/image/Bitmap.h"
#include "platform/system/Device.h"
#include "platform/window/EventTranslator.h"

#include <SDL.h>

namespace Velmora::Platform {
namespace {

/// Leaves room for a title bar, and for seeing that there is a desktop behind.
constexpr float ShareOfDisplay = 0.9f;
constexpr int SmallestSide = 160;

/// Some hints are read only as the video system starts, so this runs before the context is made.
const char* SetHintsAndGetTitle()
{
    SDL_SetHint(SDL_HINT_APP_NAME, Product::Name.data());
    // Otherwise SDL would report a finger as a mouse too, and one touch would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return Product::Name.data();
}

/// A touch pad's fingers have no place on the screen; they move the mouse.
bool IsTouchPadPress(const SDL_Event& event)
{
    return event.type == SDL_FINGERDOWN && SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT;
}

bool IsFullScreenToggle(const SDL_Event& event)
{
    // A held key sends repeated presses, which would flip the window back and forth.
    return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat;
}

}  // namespace

// The members are built in the order the header declares them: the hints are set while
// `_context`'s arguments are evaluated, and `_size` needs the native window that `_context` has
// made.
Window::Window(glm::ivec2 screenSize)
    : _startedSize(screenSize), _screenSize(screenSize), _context(SetHintsAndGetTitle(), screenSize),
      _size(_context.NativeWindow()), _translator(std::make_unique<EventTranslator>(screenSize))
{
    // The window is still hidden here, so the player does not see it change size and place.
    FitToDisplay();
    SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on; here it stays off until a field calls `BeginTextEntry`.
    SDL_StopTextInput();
    SDL_ShowWindow(_context.NativeWindow());
    // So that the first frame is made for the window as it came out.
    _size.FollowPending();
}

// Defined here, where `EventTranslator` is a complete type, as the `unique_ptr` needs for deleting
// it.
Window::~Window() = default;

void Window::FitToDisplay()
{
    SDL_Window* window = _context.NativeWindow();
    SDL_SetWindowMinimumSize(window, SmallestSide, SmallestSide);
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &display) == 0) {
        // The smaller of room and screen means that the window never opens larger than the screen.
        // A 720 by 1280 screen on a display with 1920 by 1000 usable has room for 1728 by 900, so
        // it is scaled by 900 / 1280 to 506 by 900.
        const glm::ivec2 room = glm::vec2(display.w, display.h) * ShareOfDisplay;
        const glm::ivec2 size = Letterbox::Fit(_screenSize, glm::min(room, _screenSize)).Size;
        SDL_SetWindowSize(window, size.x, size.y);
        SDL_SetWindowPosition(window, display.x + (display.w - size.x) / 2, display.y + (display.h - size.y) / 2);
    }
}

void Window::SetIcon(Bitmap icon)
{
    // The surface borrows the pixels, which `icon` keeps alive until the end of this method. SDL
    // makes its own copy for the window, so the surface can go at once.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.Pixels.data(), icon.Width, icon.Height, Bitmap::BytesPerPixel * 8,
                                           icon.Width * Bitmap::BytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_context.NativeWindow(), surface);
    SDL_FreeSurface(surface);
}

void Window::Raise()
{
    SDL_Window* window = _context.NativeWindow();
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) {
        SDL_RestoreWindow(window);
    }
    SDL_RaiseWindow(window);
}

/// The desktop's own full screen, at the display's size, so that leaving it restores the window as it was.
void Window::ToggleFullScreen()
{
    SDL_Window* window = _context.NativeWindow();
    const bool isFull = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

std::vector<Event> Window::TakeEvents()
{
    std::vector<Event> events;
    for (SDL_Event native; SDL_PollEvent(&native);) {
        _size.Follow(native);
        if (IsTouchPadPress(native)) {
            continue;
        }
        if (IsFullScreenToggle(native)) {
            ToggleFullScreen();
            continue;
        }
        // Comes before the translation, so that a `ResizeEvent` stands ahead of the first event
        // measured against the new screen.
        FollowShape(events);
        if (std::optional<Event> event = _translator->Translate(native)) {
            events.push_back(std::move(*event));
        }
    }
    // Catches a change that no translated event followed, such as F11 as the last event, or an
    // empty queue.
    FollowShape(events);
    return events;
}

void Window::FollowShape(std::vector<Event>& events)
{
    const glm::ivec2 size = _size.Units();
    // The translator gets the size even when the screen stays the same, since a window can grow
    // without changing shape. With a started screen of 720 by 1280, a window of 600 by 1200 calls
    // for a screen of 720 by 1440.
    _translator->SetWindowSize(size);
    if (const glm::ivec2 screen = Letterbox::ScreenFor(_startedSize, size); screen != _screenSize) {
        _screenSize = screen;
        _translator->SetScreenSize(screen);
        events.emplace_back(ResizeEvent{screen});
    }
}

void Window::WaitForEvents(std::chrono::milliseconds timeout)
{
    // With null for the event, SDL leaves it in the queue for `TakeEvents`.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(timeout.count()));
}

Letterbox Window::Viewport() const
{
    return Letterbox::Fit(_screenSize, _size.Pixels());
}

void Window::Present()
{
    SDL_GL_SwapWindow(_context.NativeWindow());
}

void Window::BeginTextEntry(glm::vec2 lowerLeft, glm::vec2 size)
{
    const glm::ivec2 window = _size.Units();
    const Letterbox box = Letterbox::Fit(_screenSize, window);
    const glm::ivec2 low = box.FromShare(lowerLeft / glm::vec2(_screenSize));
    const glm::ivec2 high = box.FromShare((lowerLeft + size) / glm::vec2(_screenSize));
    // SDL counts from the top, the screen from the bottom, so the field's upper edge gives y. In a
    // 600 by 1200 window with a 720 by 1440 screen, a field at (180, 360) of size (360, 180) runs
    // from (150, 300) to (450, 450), and the rectangle is x 150, y 750, 300 by 150.
    const SDL_Rect field{low.x, window.y - high.y, high.x - low.x, high.y - low.y};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&field);
}

void Window::EndTextEntry()
{
    SDL_StopTextInput();
}

}  // namespace Velmora::Platform
