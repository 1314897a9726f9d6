/*
 * Draws the world and then the interface into an offscreen picture, which Present copies to the
 * window and ReadPixels to memory. DrawFrame gathers a queue for the main camera, draws it and
 * lays the screen list over it; DrawAlone takes a ready queue and adds no overlay. The drawing
 * calls share the device, passes and picture in State. Colours stay premultiplied until ReadPixels
 * divides the alpha out.
 */
#include "engine/render/frame/Renderer.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/WorldPass.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>

namespace Velmora {
namespace {

constexpr Gl::ShadowQuality RealTimeShadows{.MapSide = 832, .Taps = 4, .Spread = 1.0f};
constexpr Gl::ShadowQuality StillShadows{.MapSide = 512, .Taps = 20, .Spread = 5.5f};

/// A world of sprites has dozens of large pictures. They arrive over a few frames, while a transition still hides them.
constexpr int WorldTexelsPerFrame = 1 << 20;

/// Flattens everything, so that no scale or turn in depth can push the interface out of sight.
Mat4 ScreenToClip()
{
    // Pixel 0 goes to -1 and the screen's full size to 1: on a width of 400, 200 lands at 0.
    return ComposeMatrix({-1.0f, -1.0f, 0.0f}, Quat(1.0f, 0.0f, 0.0f, 0.0f), {2.0f / Screen::Size(), 0.0f});
}

void Unpremultiply(Platform::Bitmap& bitmap)
{
    for (std::size_t i = 0; i < bitmap.Pixels.size(); i += Platform::Bitmap::BytesPerPixel) {
        const std::span pixel(&bitmap.Pixels[i], Platform::Bitmap::BytesPerPixel);
        // Added light covers nothing, which a picture file cannot say. It becomes as opaque as it is bright.
        const int alpha = pixel[3] = std::ranges::max(pixel);
        for (std::uint8_t& channel : pixel.first(3)) {
            // Adding half of alpha rounds to the nearest value. For (100, 50, 0) with alpha 50,
            // alpha becomes 100 and the colour (255, 128, 0). As alpha is the largest of the four,
            // no result exceeds 255.
            channel = static_cast<std::uint8_t>(alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha);
        }
    }
}

/// Drivers compile a shader anew for each kind of texture: fixed or not, with sides that are a power of two or not.
DrawList SampleList()
{
    const std::array<std::uint8_t, 3 * 3 * Platform::Bitmap::BytesPerPixel> pixels{};
    const std::array<DrawList::TexturePtr, 4> pictures{nullptr, Texture::FromPixels(3, 3, pixels),
                                                       Texture::FromPixels(2, 2, std::span(pixels).first(16)),
                                                       std::make_shared<Texture>(2, 2, Texture::Format::Coverage)};
    DrawList list;
    for (const DrawList::TexturePtr& picture : pictures) {
        // Each quad has a different texture and so a batch of its own; SampleQueue and WarmUp pick
        // batches by their place.
        list.AddQuad(picture, {0.0f, 0.0f, 1.0f, 1.0f}, Color::White());
    }
    return list;
}

RenderQueue SampleQueue(const DrawList& list)
{
    const auto triangle = std::make_shared<const Mesh>(MeshData{{{{0, 0, 0}}, {{0, 1, 0}}, {{1, 0, 1}}}, {0, 1, 2}});
    RenderQueue queue{
        .SeeThrough = {list}, .Casters = {{{}, triangle, Mat4(1.0f)}}, .MeshBounds = triangle->LocalBounds()};
    for (const DrawList::Batch& batch : std::span(list.Batches()).first(3)) {
        queue.Opaque.push_back({{triangle, 0, 3, Faces::Both, batch.Picture}, {MeshInstance(Mat4(1.0f))}});
        queue.SeeThrough.emplace_back(queue.Opaque.back());
    }
    queue.Opaque.emplace_back(queue.Opaque.front()).State.Shaded = Shading::Unlit;
    // Flats now come both before and after the see-through meshes, so LastFlats and
    // BeforeLastFlats each have some.
    queue.SeeThrough.emplace_back(list);
    return queue;
}

}  // namespace

struct Renderer::State {
    State(int samples, const Gl::ShadowQuality& shadows) : flats(device), world(device, flats, samples, shadows) {}

    void DrawWorld(const RenderQueue& queue, const View& view, std::optional<int> uploadAllowance = std::nullopt)
    {
        device.BeginFrame();
        device.SetUploadAllowance(uploadAllowance);
        world.Draw(queue, view, *picture);
        // Lifted again, so that the overlay is drawn without a limit.
        device.SetUploadAllowance(std::nullopt);
    }

    void DrawOverlay(const DrawList& list, const Mat4& toClip)
    {
        glEnable(GL_BLEND);
        flats.Draw(list, toClip, picture->Size(), picture->Box());
    }

    // Declared before the passes that are built from it: members are made in this order and
    // destroyed in reverse.
    Gl::Device device;
    Gl::FlatPass flats;
    Gl::WorldPass world;
    std::optional<Gl::RenderTarget> picture;
};

Renderer::Renderer(glm::ivec2 size, int samples, Quality quality)
    : _state(std::make_unique<State>(samples, quality == Quality::Still ? StillShadows : RealTimeShadows))
{
    glDisable(GL_DITHER);
    // For premultiplied colours: a source with alpha 1 replaces what is there, and one with alpha
    // 0 is added to it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Resize(size);
}

Renderer::~Renderer() = default;

glm::ivec2 Renderer::Size() const
{
    return _state->picture->Size();
}

void Renderer::Resize(glm::ivec2 size)
{
    // A side of 0 becomes 1, so (0, 600) gives a picture of (1, 600).
    size = glm::max(size, 1);
    if (!_state->picture || Size() != size) {
        _state->picture.emplace(size, 0, false);
    }
}

void Renderer::WarmUp()
{
    const DrawList list = SampleList();
    DrawAlone(SampleQueue(list), {.Position = {0.0f, 0.0f, -2.0f}});
    DrawList masked = list;
    // The rectangle is empty, but the quad that follows still gets a batch with a hole, which the
    // sample list lacks.
    masked.PushHole({}, 0.0f);
    masked.AddQuad(list.Batches()[1].Picture, {0.0f, 0.0f, 1.0f, 1.0f}, Color::White());
    _state->DrawOverlay(masked, Mat4(1.0f));
    Finish();
}

void Renderer::DrawFrame(const InterfaceFrame& interface)
{
    if (const Camera* camera = Camera::Main()) {
        const View view = camera->GetView();
        const RenderQueue queue = RenderQueue::Gather(World::Get().Roots(), view, interface.World);
        // The picture of a world with meshes is kept, so nothing may be missing from it.
        _state->DrawWorld(queue, view, queue.MeshBounds ? std::nullopt : std::optional(WorldTexelsPerFrame));
    } else {
        // Without a camera an empty world is still drawn, so that the last frame does not stay
        // under the interface.
        _state->DrawWorld({}, {.Background = Color::Black()});
    }
    _state->DrawOverlay(interface.Screen, ScreenToClip());
}

void Renderer::DrawAlone(const RenderQueue& queue, const View& view)
{
    // Must come before the drawing, or what the world pass kept from earlier frames could be used
    // again.
    _state->world.Forget();
    _state->DrawWorld(queue, view);
}

void Renderer::Present(glm::ivec2 corner)
{
    constexpr GLuint Window = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, Window);
    // Cleared before the copy, since clearing afterwards would wipe out the picture.
    Gl::RenderTarget::Clear(Color::Black());
    _state->picture->CopyTo(Window, _state->picture->Box(), corner);
}

Platform::Bitmap Renderer::ReadPixels() const
{
    Platform::Bitmap bitmap(Size().x, Size().y);
    _state->picture->Bind();
    glReadPixels(0, 0, bitmap.Width, bitmap.Height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    // GL returns the bottom row first.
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
