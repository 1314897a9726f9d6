// The desktop window that shows the game's screen, letterboxed, and gathers the player's input. F11 makes it fill
// the display, and brings it back.
#pragma once

#include "platform/window/Events.h"
#include "platform/window/GlContext.h"
#include "platform/window/Keyboard.h"
#include "platform/window/Letterbox.h"
#include "platform/window/WindowSize.h"

#include <chrono>
#include <memory>
#include <vector>

namespace Velmora::Platform {

class EventTranslator;
struct Bitmap;

class Window final : public Keyboard {
public:
    /// Opens as large as suits the display, in the screen's shape. Throws one line without a display or GL.
    explicit Window(glm::ivec2 screenSize);
    ~Window() override;

    void SetIcon(Bitmap icon);
    /// Brings it to the player's attention, out of the task bar if need be.
    void Raise();

    /// With a `ResizeEvent` before the first event that a new shape of the window concerns.
    std::vector<Event> TakeEvents();
    /// Sleeps until there are events to take.
    void WaitForEvents(std::chrono::milliseconds timeout);

    /// Where to draw the screen, in real pixels.
    Letterbox Viewport() const;
    void Present();

    void BeginTextEntry(glm::vec2 lowerLeft, glm::vec2 size) override;
    void EndTextEntry() override;

private:
    void FitToDisplay();
    void ToggleFullScreen();
    /// Takes the screen that the window's present shape calls for, and tells the game if it is a new one.
    void FollowShape(std::vector<Event>& events);

    /// The screen that the game started with, and the one that it has now.
    glm::ivec2 _startedSize;
    glm::ivec2 _screenSize;
    GlContext _context;
    /// What the game lays out, draws and takes touches for, whatever became of the requests for another.
    WindowSize _size;
    std::unique_ptr<EventTranslator> _translator;
};

}  // namespace Velmora::Platform
