/*
 * Turns each SDL event into at most one game event. Mouse and fingers share one path: their point
 * is brought to window pixels, then to the screen's logical pixels, and the pointer gets a small
 * number that it keeps until it is lifted. That path depends on the current window and screen
 * sizes, so these must be set before events that rely on them are translated. Keys, text and
 * window changes keep no state here.
 */
#include "platform/window/EventTranslator.h"

#include "platform/window/Letterbox.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

namespace Velmora::Platform {
namespace {

// SDL sets this touch id aside for the mouse, so the pair does not clash with a real finger in the
// map.
constexpr std::pair<SDL_TouchID, SDL_FingerID> Mouse{SDL_MOUSE_TOUCHID, 0};

constexpr std::pair<SDL_Keycode, Key> Keys[]{
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},        {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},      {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
};

/// Takes over a text that SDL allocated.
std::string Adopt(char* text)
{
    // Frees the text on return, after the copy is made, and also if copying throws.
    const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
    return text ? text : "";
}

bool IsPaste(const SDL_Keysym& key)
{
    // With a non-Latin layout only the key's place says that it is V.
    const bool isV = key.sym == SDLK_v || (key.sym > SDLK_DELETE && key.scancode == SDL_SCANCODE_V);
    // SDLK_DELETE is 127, the end of ASCII. On a Cyrillic layout the V key gives a code above it,
    // so its place decides. On Dvorak the same place gives k, which is below it, so Ctrl+K does
    // not paste.
    return (isV && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

std::optional<Event> TranslateKey(const SDL_KeyboardEvent& event)
{
    // Comes before the table, so a paste is never reported as a key as well.
    if (IsPaste(event.keysym)) {
        return TextEvent{Adopt(SDL_GetClipboardText())};
    }
    for (const auto& [code, key] : Keys) {
        // Holding Back counts as one press, while the other keys repeat, as editing a text needs.
        if (code == event.keysym.sym && !(key == Key::Back && event.repeat)) {
            return KeyEvent{key};
        }
    }
    return std::nullopt;
}

std::optional<Event> TranslateWindow(const SDL_WindowEvent& event)
{
    // Losing the focus alone does not pause: a window can be visible without it.
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return FocusEvent{true};
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return FocusEvent{false};
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return PauseEvent{true};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return PauseEvent{false};
    default:
        return std::nullopt;
    }
}

}  // namespace

std::optional<Event> EventTranslator::Translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return TranslateButton(event.button);
    case SDL_MOUSEMOTION:
        // Motion with no button held yields nothing, because the mouse is then not among the
        // fingers.
        return TranslateTouch(Mouse, TouchAction::Move, {event.motion.x, event.motion.y});
    case SDL_MOUSEWHEEL:
        return WheelEvent{event.wheel.preciseY, ToScreen({event.wheel.mouseX, event.wheel.mouseY})};
    case SDL_FINGERDOWN:
        return TranslateFinger(event.tfinger, TouchAction::Down);
    case SDL_FINGERMOTION:
        return TranslateFinger(event.tfinger, TouchAction::Move);
    case SDL_FINGERUP:
        return TranslateFinger(event.tfinger, TouchAction::Up);
    case SDL_KEYDOWN:
        return TranslateKey(event.key);
    case SDL_TEXTINPUT:
        return TextEvent{event.text.text};
    case SDL_TEXTEDITING:
        return CompositionEvent{event.edit.text};
    case SDL_TEXTEDITING_EXT:
        // Unlike the fixed array of SDL_TEXTEDITING, this text is on the heap and is freed here,
        // so such an event must be translated only once.
        return CompositionEvent{Adopt(event.editExt.text)};
    case SDL_WINDOWEVENT:
        return TranslateWindow(event.window);
    case SDL_QUIT:
        return QuitEvent{};
    default:
        return std::nullopt;
    }
}

std::optional<Event> EventTranslator::TranslateButton(const SDL_MouseButtonEvent& event)
{
    if (event.button != SDL_BUTTON_LEFT) {
        return std::nullopt;
    }
    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    return TranslateTouch(Mouse, isDown ? TouchAction::Down : TouchAction::Up, {event.x, event.y});
}

std::optional<Event> EventTranslator::TranslateFinger(const SDL_TouchFingerEvent& event, TouchAction action)
{
    // SDL gives fingers as shares of the window: (0.5, 0.25) in a window of 800 by 600 is the
    // point (400, 150).
    const glm::vec2 point = glm::vec2(event.x, event.y) * glm::vec2(_windowSize);
    return TranslateTouch({event.touchId, event.fingerId}, action, point);
}

std::optional<Event> EventTranslator::TranslateTouch(Pointer pointer, TouchAction action, glm::vec2 windowPoint)
{
    const glm::vec2 position = ToScreen(windowPoint);
    // A touch must begin on the screen, but may be dragged off it.
    const bool isOnScreen = position == glm::clamp(position, glm::vec2(0), glm::vec2(_screenSize));
    if (action == TouchAction::Down && isOnScreen) {
        // The number is chosen before the pointer is entered. A second Down of a held pointer
        // keeps its old number.
        _fingers.try_emplace(pointer, FreeFinger());
    }
    const auto found = _fingers.find(pointer);
    // A touch that began off the screen has no entry, so its moves and its end are dropped too.
    if (found == _fingers.end()) {
        return std::nullopt;
    }
    // Copies the number before the entry is erased below.
    const TouchEvent touch{found->second, action, position};
    if (action == TouchAction::Up) {
        _fingers.erase(found);
    }
    return touch;
}

glm::vec2 EventTranslator::ToScreen(glm::vec2 windowPoint) const
{
    // Window points count down from the top and screen positions up from the bottom: 100 from the
    // top of a window 600 high becomes 500.
    const glm::vec2 fromBottom{windowPoint.x, static_cast<float>(_windowSize.y) - windowPoint.y};
    return Letterbox::Fit(_screenSize, _windowSize).ToShare(fromBottom) * glm::vec2(_screenSize);
}

int EventTranslator::FreeFinger() const
{
    // Takes the lowest number not in use: with 0 and 2 held, the next finger is 1.
    int finger = 0;
    while (std::ranges::any_of(_fingers, [finger](const auto& each) { return each.second == finger; })) {
        ++finger;
    }
    return finger;
}

}  // namespace Velmora::Platform
