/*
 * Keeps a depth picture of the shadow casters and redraws only the parts of it that changed.
 * Update fits the frame, tracks the queue's casters and drops the absent ones, and these steps
 * gather the changed area in _stale. Only then is the resting layer mended, since the movers are
 * drawn over a copy of it. Footprints and _stale are in map coordinates from 0 to 1, so they hold
 * only for the current _frame.
 */
#include "engine/render/gl/ShadowMap.h"

#include "engine/render/Extents.h"
#include "engine/render/gl/PixelBox.h"
#include "engine/render/gl/Shaders.h"

#include <GLES3/gl3.h>

namespace Velmora::Gl {
namespace {

// A caster that moved has to stay still for this many updates before it joins the resting layer.
// Without the wait, one that stops and starts would cause a mend each time.
constexpr int StillFramesBeforeRest = 45;
constexpr Rect WholeMap{0.0f, 0.0f, 1.0f, 1.0f};

/// Pushes casters away from the sun by their slope, so that none shadows itself.
constexpr float SlopeBias = 1.0f;

/// Limits drawing to the texels that an area touches. The outermost ones stay empty, and stand for all that lies
/// outside the map. Returns the area that these texels cover.
Rect Scissor(const Rect& area, int side)
{
    const glm::ivec2 size(side);
    const PixelBox box = PixelBox::Around(area, size).Inside({{1, 1}, size - 1});
    box.Scissor();
    // This can be larger than the area asked for, because it covers whole texels. Casters have to
    // be chosen by it, since clearing wipes those texels completely.
    return box.AreaIn(size);
}

}  // namespace

ShadowMap::Layer::Layer(int side)
{
    glBindTexture(GL_TEXTURE_2D, Depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling returns the outcome of a depth test instead of the depth. GLES 3 also needs this
    // mode for linear filtering here, as a plain depth texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, Target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, Depth, 0);
    // A clear leaves depth untouched while the depth mask is off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

ShadowMap::ShadowMap(Device& device, int side)
    : _device(device), _side(side), _program(Shaders::CasterVertex, Shaders::CasterFragment), _resting(side),
      _live(side)
{
}

void ShadowMap::Update(const RenderQueue& queue, const View& view)
{
    // A new frame shifts every footprint, even those of casters at rest, and nothing drawn so far
    // fits it. If no frame was found, _stale simply waits for the next one.
    if (const auto frame = ShadowFrame::Fit(queue, view, _frame); frame != _frame) {
        _frame = frame;
        _stale = WholeMap;
        for (auto& [owner, tracked] : _casters) {
            tracked.Footprint = FootprintOf(tracked.Caster);
        }
    }
    for (const ShadowCaster& caster : queue.Casters) {
        Track(caster);
    }
    // Has to follow the loop above, which marks the casters that are in this queue.
    ForgetAbsent();

    bool hasMovers = false;
    if (_frame) {
        glViewport(0, 0, _side, _side);
        MendRestingLayer();
        hasMovers = DrawMovers();
    }
    glActiveTexture(GL_TEXTURE0 + Device::ShadowUnit);
    // Without movers the resting layer is sampled directly, which saves the copy.
    glBindTexture(GL_TEXTURE_2D, (hasMovers ? _live : _resting).Depth);
}

void ShadowMap::Forget()
{
    // The next fitted frame will differ from an empty one, and so make the whole map stale.
    // Casters then count as new and go straight to the resting layer.
    _frame.reset();
    _casters.clear();
}

float ShadowMap::TexelInWorld() const
{
    // The longer side gives the coarsest texel: a frame of 20 by 10 on a map of 1000 texels gives
    // 0.02.
    return _frame ? std::max(_frame->Size().x, _frame->Size().y) * TexelInMap() : 0.0f;
}

void ShadowMap::Track(const ShadowCaster& caster)
{
    const auto [entry, isNew] = _casters.try_emplace(caster.Owner);
    Tracked& tracked = entry->second;
    tracked.IsPresent = true;
    if (isNew) {
        tracked = {caster, FootprintOf(caster)};
        Invalidate(tracked.Footprint);
    } else if (tracked.Caster.Model != caster.Model || tracked.Caster.ToWorld != caster.ToWorld) {
        // Only a caster at rest has left its shape in the resting layer. One that was already
        // moving has nothing there to wipe.
        if (tracked.FramesToRest == 0) {
            Invalidate(tracked.Footprint);
        }
        // Each move starts the full wait again. The new place needs no mending yet, as the caster
        // is now drawn as a mover.
        tracked = {caster, FootprintOf(caster), StillFramesBeforeRest};
    } else if (tracked.FramesToRest > 0 && --tracked.FramesToRest == 0) {
        Invalidate(tracked.Footprint);
    }
}

void ShadowMap::ForgetAbsent()
{
    for (auto entry = _casters.begin(); entry != _casters.end();) {
        Tracked& tracked = entry->second;
        // Reads the mark and clears it for the next update in one step.
        if (std::exchange(tracked.IsPresent, false)) {
            ++entry;
            continue;
        }
        if (tracked.FramesToRest == 0) {
            Invalidate(tracked.Footprint);
        }
        entry = _casters.erase(entry);
    }
}

void ShadowMap::Invalidate(const Rect& area)
{
    if (area.Overlaps(WholeMap)) {
        // The stale area is a single rectangle, so small changes in two opposite corners make
        // everything between them stale too.
        _stale = Union(_stale.value_or(area), area);
    }
}

Rect ShadowMap::FootprintOf(const ShadowCaster& caster) const
{
    // The box may be larger than the caster's outline. That costs some redrawing but leaves no
    // part out.
    const Bounds box = caster.Model->LocalBounds().Transformed(WorldToMap() * caster.ToWorld);
    return Rect::FromCorners(box.Min, box.Max);
}

void ShadowMap::MendRestingLayer()
{
    if (!_stale) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _resting.Target);
    // The clear removes every caster inside the area, so all resting ones that overlap it are
    // drawn again, not just the one that changed.
    const Rect area = Scissor(*std::exchange(_stale, std::nullopt), _side);
    glClear(GL_DEPTH_BUFFER_BIT);
    Draw(Batches(true, area));
}

bool ShadowMap::DrawMovers()
{
    const std::vector<MeshBatch> movers = Batches(false, WholeMap);
    if (movers.empty()) {
        return false;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resting.Target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _live.Target);
    // Scissoring would cut the copy too, so it is set only afterwards. A depth blit demands
    // GL_NEAREST and equal formats, which the two layers share.
    glBlitFramebuffer(0, 0, _side, _side, 0, 0, _side, _side, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    Scissor(WholeMap, _side);
    Draw(movers);
    return true;
}

std::vector<MeshBatch> ShadowMap::Batches(bool isResting, const Rect& area) const
{
    std::vector<MeshBatch> batches;
    for (const auto& [owner, tracked] : _casters) {
        if ((tracked.FramesToRest == 0) == isResting && tracked.Footprint.Overlaps(area)) {
            const ShadowCaster& caster = tracked.Caster;
            const auto indexCount = static_cast<std::uint32_t>(caster.Model->Data().Indices.size());
            // Casters that agree in model and outer faces can share a batch as instances.
            BatchFor(batches, {caster.Model, 0, indexCount, OuterFaces(caster.ToWorld)})
                .Instances.emplace_back(caster.ToWorld);
        }
    }
    return batches;
}

void ShadowMap::Draw(const std::vector<MeshBatch>& batches)
{
    _program.Use();
    _program.Set("uViewProjection", _frame->WorldToClip());
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The shift grows with a face's slope in depth. With the second value at 0, a face square to
    // the sun is not moved at all.
    glPolygonOffset(SlopeBias, 0.0f);
    for (const MeshBatch& batch : batches) {
        _device.Draw(batch);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    PixelBox::StopScissoring();
}

}  // namespace Velmora::Gl
