/*
 * Draws frames into an off-screen picture with OpenGL ES, which can then be shown in the window or
 * read back. DrawFrame gathers what the main camera sees, passes it to DrawWorld and lays the
 * interface on top; DrawAlone draws a given queue without an interface. A world with meshes goes
 * through the multisampled target, if there is one, and is copied to the picture before the
 * interface is drawn. The passes share OpenGL state, so the order of calls matters, and the
 * context must be current throughout.
 */
#include "engine/render/Renderer.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>

namespace Velmora {
namespace {

// The constructor picks one of these for good: still pictures take a smaller map with more taps
// and a wider spread.
constexpr Gl::ShadowQuality RealTimeShadows{.MapSide = 1024, .Taps = 2, .Spread = 0.5f};
constexpr Gl::ShadowQuality StillShadows{.MapSide = 640, .Taps = 16, .Spread = 4.5f};

// Zero stands for no multisampling, and asking for 1 gives that too. Asking for 8 where the driver
// allows 4 gives 4.
int SupportedSamples(int wanted)
{
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    return wanted < 2 ? 0 : std::min(wanted, most);
}

void Clear(const Color& color, GLbitfield buffers)
{
    // The picture holds premultiplied colour, so the background has to be multiplied as well.
    glClearColor(color.R * color.A, color.G * color.A, color.B * color.A, color.A);
    glClear(buffers);
}

/// Flattens everything, so that no scale or turn in depth can push the interface out of sight.
Mat4 ScreenToClip()
{
    // With a screen 800 wide, x is scaled by 0.0025 and moved by -1, so 0 lands on -1 and 800 on
    // 1.
    return ComposeMatrix({-1.0f, -1.0f, 0.0f}, Quat(1.0f, 0.0f, 0.0f, 0.0f), {2.0f / Screen::Size(), 0.0f});
}

void Unpremultiply(Platform::Bitmap& bitmap)
{
    for (std::size_t i = 0; i < bitmap.Pixels.size(); i += Platform::Bitmap::BytesPerPixel) {
        const std::span pixel(&bitmap.Pixels[i], Platform::Bitmap::BytesPerPixel);
        // Added light covers nothing, which a picture file cannot say. It becomes as opaque as it is bright.
        const int alpha = pixel[3] = std::ranges::max(pixel);
        for (std::uint8_t& channel : pixel.first(3)) {
            // No channel exceeds the alpha by now, so the result fits a byte. Adding half the
            // divisor rounds to the nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
            channel = static_cast<std::uint8_t>(alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha);
        }
    }
}

}  // namespace

// The order of the members matters: both passes are built with the device, so it must be
// constructed before them and destroyed after them.
struct Renderer::State {
    State(int wantedSamples, const Gl::ShadowQuality& shadows)
        : samples(SupportedSamples(wantedSamples)), flats(device), meshes(device, shadows)
    {
    }

    void DrawWorld(const RenderQueue& queue, const View& view);
    void DrawSeeThrough(const RenderQueue& queue, const View& view);

    int samples;
    Gl::Device device;
    Gl::FlatPass flats;
    Gl::MeshPass meshes;
    // Filled by the Resize call in the constructor, so the other methods can count on it.
    std::optional<Gl::RenderTarget> picture;
    // Stays empty when samples is 0.
    std::optional<Gl::RenderTarget> multisampled;
};

// Leaves the picture bound, with blending on and no depth test.
void Renderer::State::DrawWorld(const RenderQueue& queue, const View& view)
{
    device.BeginFrame();
    glDisable(GL_BLEND);
    // The previous frame ended with depth writes off. glClear obeys that mask too, so without this
    // the old depths would stay.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);

    // Sprites bring their own smooth edges and order, so a world of them needs neither samples nor depth.
    const bool hasMeshes = queue.MeshBounds.has_value();
    (hasMeshes ? glEnable : glDisable)(GL_DEPTH_TEST);
    // Comes before the target is bound, so a framebuffer bound in here does not matter.
    meshes.Prepare(queue, view);
    const bool isMultisampled = hasMeshes && multisampled;
    (isMultisampled ? multisampled : picture)->Bind();
    Clear(view.Background, GL_COLOR_BUFFER_BIT | (hasMeshes ? GL_DEPTH_BUFFER_BIT : 0));

    for (const MeshBatch& batch : queue.Opaque) {
        meshes.Draw(batch);
    }
    DrawSeeThrough(queue, view);

    // The interface is drawn next and must not be hidden by the depths of the world.
    glDisable(GL_DEPTH_TEST);
    if (isMultisampled) {
        multisampled->CopyTo(picture->Id());
        picture->Bind();
    }
}

void Renderer::State::DrawSeeThrough(const RenderQueue& queue, const View& view)
{
    glEnable(GL_BLEND);
    // Suits premultiplied colour: an alpha of 1 replaces what is behind, and an alpha of 0 adds to
    // it, so both kinds can share one draw list.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through things are still hidden by opaque ones but do not hide each other. What overlaps
    // correctly depends on the order of the queue.
    glDepthMask(GL_FALSE);
    for (const auto& step : queue.SeeThrough) {
        if (const auto* batch = std::get_if<MeshBatch>(&step)) {
            meshes.Draw(*batch);
        } else {
            flats.Draw(std::get<DrawList>(step), view.WorldToClip(), picture->Size());
        }
    }
}

Renderer::Renderer(glm::ivec2 size, int samples, Quality quality)
    : _state(std::make_unique<State>(samples, quality == Quality::Still ? StillShadows : RealTimeShadows))
{
    glDisable(GL_DITHER);
    Resize(size);
}

Renderer::~Renderer() = default;

glm::ivec2 Renderer::Size() const
{
    return _state->picture->Size();
}

void Renderer::Resize(glm::ivec2 size)
{
    size = glm::max(size, 1);
    // The picture is tested first because Size reads it, and on the first call there is none.
    if (_state->picture && Size() == size) {
        return;
    }
    const bool isMultisampled = _state->samples > 0;
    _state->picture.emplace(size, 0, !isMultisampled);
    if (isMultisampled) {
        _state->multisampled.emplace(size, _state->samples, true);
    }
}

void Renderer::DrawFrame(const InterfaceFrame& interface)
{
    if (const Camera* camera = Camera::Main()) {
        const View view = camera->GetView();
        _state->DrawWorld(RenderQueue::Gather(World::Get().Roots(), view, interface.World), view);
    } else {
        // Even without a camera the picture has to be cleared and bound, or the interface would be
        // drawn over the last frame.
        _state->DrawWorld({}, {.Background = Color::Black()});
    }
    // Relies on DrawWorld having left the picture bound, blending on and the depth test off.
    _state->flats.Draw(interface.Screen, ScreenToClip(), Size());
}

void Renderer::DrawAlone(const RenderQueue& queue, const View& view)
{
    _state->meshes.ForgetShadows();
    _state->DrawWorld(queue, view);
}

void Renderer::Present(glm::ivec2 corner)
{
    constexpr GLuint Window = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, Window);
    // Blackens whatever part of the window the picture does not cover.
    Clear(Color::Black(), GL_COLOR_BUFFER_BIT);
    _state->picture->CopyTo(Window, corner);
}

Platform::Bitmap Renderer::ReadPixels() const
{
    Platform::Bitmap bitmap(Size().x, Size().y);
    _state->picture->Bind();
    glReadPixels(0, 0, bitmap.Width, bitmap.Height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    // OpenGL returns the bottom row first.
    bitmap.FlipVertically();
    Unpremultiply(bitmap);
    return bitmap;
}

void Renderer::Finish() const
{
    glFinish();
}

const RenderStats& Renderer::Stats() const
{
    return _state->device.Stats();
}

}  // namespace Velmora
