// What the player and the desktop do to the game. The window and the driver both speak in these.
#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <variant>

namespace Velmora::Platform {

// Positions are logical pixels from the screen's bottom left corner.

enum class TouchAction { Down, Move, Up, Cancel };

struct TouchEvent {
    int Finger = 0;
    TouchAction Action = TouchAction::Down;
    glm::vec2 Position;
};

struct WheelEvent {
    /// Positive away from the player.
    float Notches = 0;
    glm::vec2 Position;
};

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End };

struct KeyEvent {
    Key Pressed = Key::Back;
};

/// UTF-8 text that was typed, pasted, or committed by an input method.
struct TextEvent {
    std::string Text;
};

/// What an input method is still composing. It replaces the last composition; an empty one ends it.
struct CompositionEvent {
    std::string Text;
};

struct FocusEvent {
    bool HasFocus = true;
};

/// The window was minimised or restored.
struct PauseEvent {
    bool IsPaused = false;
};

/// The window took a shape that lays the screen out anew, at this logical size.
struct ResizeEvent {
    glm::ivec2 ScreenSize{0};
};

struct QuitEvent {};

using Event = std::variant<TouchEvent, WheelEvent, KeyEvent, TextEvent, CompositionEvent, FocusEvent, PauseEvent,
                           ResizeEvent, QuitEvent>;

}  // namespace Velmora::Platform
