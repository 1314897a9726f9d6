/*
 * Draws the world into an output and keeps the picture of its meshes from one frame to the next. A
 * world without meshes goes straight to the output. Otherwise Mend redraws the boxes that _damage
 * reports, in _multisampled if there is one, and brings them into _kept. That picture is copied to
 * the output, and the last flats are drawn on top, tested against the kept depth.
 */
#include "engine/render/gl/WorldPass.h"

#include <GLES3/gl3.h>

namespace Velmora::Gl {
namespace {

int SupportedSamples(int wanted)
{
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Fewer than two samples means none at all. A wish for 8 where the driver allows 4 gives 4.
    return wanted < 2 ? 0 : std::min(wanted, most);
}

}  // namespace

WorldPass::WorldPass(Device& device, FlatPass& flats, int samples, const ShadowQuality& shadows)
    : _flats(flats), _meshes(device, shadows), _samples(SupportedSamples(samples))
{
}

void WorldPass::Draw(const RenderQueue& queue, const View& view, const RenderTarget& output)
{
    const glm::ivec2 size = output.Size();
    // Sprites bring their own smooth edges and order, so a world of them needs neither samples nor depth.
    if (!queue.MeshBounds) {
        // The kept picture is not updated on this path, so it must not be trusted once meshes
        // return.
        Forget();
        output.Bind();
        RenderTarget::Clear(view.Background);
        glEnable(GL_BLEND);
        if (const DrawList* list = queue.LastFlats()) {
            _flats.Draw(*list, view.WorldToClip(), size, output.Box());
        }
        return;
    }

    if (!_kept || _kept->Size() != size) {
        // The new targets hold no picture yet, so nothing may be taken as already drawn.
        _damage.Forget();
        _kept.emplace(size, 0, true);
        if (_samples > 0) {
            _multisampled.emplace(size, _samples, true);
        }
    }
    Mend(queue, view);
    _kept->CopyTo(output.Id(), output.Box());
    output.Bind();
    if (const DrawList* list = queue.LastFlats(); list && !list->IsEmpty()) {
        DrawLastFlats(*list, view, output);
    }
}

// A trail of exhaust is cheap to draw, and all that lies under it is not. So these stay out of the kept picture.
void WorldPass::DrawLastFlats(const DrawList& list, const View& view, const RenderTarget& output)
{
    output.BorrowDepth(&*_kept);
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // The borrowed depth belongs to the kept picture and serves later frames, so the flats may
    // test against it but not write to it.
    glDepthMask(GL_FALSE);
    _flats.Draw(list, view.WorldToClip(), output.Size(), output.Box());
    glDisable(GL_DEPTH_TEST);
    output.BorrowDepth(nullptr);
}

void WorldPass::Forget()
{
    _damage.Forget();
    _meshes.Shadows().Forget();
}

void WorldPass::Mend(const RenderQueue& queue, const View& view)
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    const Mat4 oldShadowFrame = _meshes.Shadows().WorldToMap();
    _meshes.Prepare(queue, view);
    // Preparing the meshes may have refitted the shadow map. Shadows can then change anywhere in
    // the picture, so all of it is drawn again.
    if (_meshes.Shadows().WorldToMap() != oldShadowFrame) {
        _damage.Forget();
    }

    std::vector<PixelBox> boxes;
    for (const Rect& area : _damage.Compare(queue, view, _meshes.ShadowBlur())) {
        // Rounded to pixels once, so that drawing and copying cover exactly the same ones.
        boxes.push_back(PixelBox::Around(area, _kept->Size()));
    }
    (_multisampled ? _multisampled : _kept)->Bind();
    for (const PixelBox& box : boxes) {
        DrawBox(queue, view, box, _kept->Size());
    }
    PixelBox::StopScissoring();
    glDisable(GL_DEPTH_TEST);

    if (_multisampled) {
        for (const PixelBox& box : boxes) {
            _multisampled->CopyTo(_kept->Id(), box);
            // Depth is needed as well, because DrawLastFlats tests against that of _kept.
            _multisampled->CopyDepthTo(_kept->Id(), box);
        }
    }
}

// Expects Mend to have bound the target and turned the depth test on.
void WorldPass::DrawBox(const RenderQueue& queue, const View& view, const PixelBox& box, glm::ivec2 size)
{
    const Mat4 worldToClip = view.WorldToClip();
    const auto drawMeshes = [&](const MeshBatch& batch) {
        // Chosen by the box's own area, since the clear below empties whole pixels and all of them
        // must be filled again.
        if (const MeshBatch part = Damage::Within(batch, box.AreaIn(size), worldToClip); !part.Instances.empty()) {
            _meshes.Draw(part);
        }
    };

    box.Scissor();
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    RenderTarget::Clear(view.Background);
    std::ranges::for_each(queue.Opaque, drawMeshes);

    glEnable(GL_BLEND);
    // Blended steps are hidden by opaque meshes but do not hide each other, so the order of the
    // queue decides how they overlap.
    glDepthMask(GL_FALSE);
    for (const auto& step : queue.BeforeLastFlats()) {
        if (const auto* batch = std::get_if<MeshBatch>(&step)) {
            drawMeshes(*batch);
        } else {
            _flats.Draw(std::get<DrawList>(step), worldToClip, size, box);
            // Meshes in later steps rely on this scissor, whatever the flat pass has set.
            box.Scissor();
        }
    }
}

}  // namespace Velmora::Gl
