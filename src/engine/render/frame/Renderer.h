// Draws the world and the interface into a picture of its own, which is then shown in the window or read back.
#pragma once

#include "engine/base/Math.h"
#include "engine/render/frame/RenderStats.h"
#include "platform/base/Service.h"
#include "platform/image/Bitmap.h"

#include <memory>

namespace Velmora {

struct InterfaceFrame;
struct RenderQueue;
struct View;

/// Whoever holds the GL context owns it, and destroys it before the context. An engine runs without one, as long as
/// nobody asks it to draw.
class Renderer final : public Service<Renderer> {
public:
    enum class Quality {
        RealTime,
        Still,  ///< Wide, smooth shadows whatever they cost, for pictures that are made at build time.
    };

    /// `samples` a pixel smooth the edges of meshes; 0 for none.
    Renderer(glm::ivec2 size, int samples, Quality quality = Quality::RealTime);
    ~Renderer();

    /// In real pixels: those that the game's screen takes up in the window.
    glm::ivec2 Size() const;
    void Resize(glm::ivec2 size);

    /// Draws one of everything, so that the driver compiles its shaders now and not when a level opens.
    void WarmUp();

    /// The world as the main camera sees it, and the interface over it.
    void DrawFrame(const InterfaceFrame& interface);

    /// A picture that owes nothing to the frames before it.
    void DrawAlone(const RenderQueue& queue, const View& view);

    /// Puts the picture in the window, with black bars around it. `corner` is its bottom left one.
    void Present(glm::ivec2 corner);

    Platform::Bitmap ReadPixels() const;

    /// Waits until everything has been drawn, for timing.
    void Finish() const;

    /// Of the last picture.
    const RenderStats& Stats() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace Velmora
