// Turns the desktop's habits into a phone's: the left button is a finger, and Escape the back key.
#pragma once

#include "platform/window/Events.h"

#include <SDL_events.h>

#include <map>
#include <optional>

namespace Velmora::Platform {

class EventTranslator {
public:
    explicit EventTranslator(glm::ivec2 screenSize) : _screenSize(screenSize), _windowSize(screenSize) {}

    void SetWindowSize(glm::ivec2 size) { _windowSize = glm::max(size, 1); }
    void SetScreenSize(glm::ivec2 size) { _screenSize = size; }

    /// None for an event that means nothing to the game.
    std::optional<Event> Translate(const SDL_Event& event);

private:
    /// The device and its own name for a finger.
    using Pointer = std::pair<SDL_TouchID, SDL_FingerID>;

    std::optional<Event> TranslateTouch(Pointer pointer, TouchAction action, glm::vec2 windowPoint);
    std::optional<Event> TranslateFinger(const SDL_TouchFingerEvent& event, TouchAction action);
    std::optional<Event> TranslateButton(const SDL_MouseButtonEvent& event);
    glm::vec2 ToScreen(glm::vec2 windowPoint) const;
    int FreeFinger() const;

    glm::ivec2 _screenSize;
    glm::ivec2 _windowSize;
    std::map<Pointer, int> _fingers;
};

}  // namespace Velmora::Platform
