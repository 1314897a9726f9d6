// How far the sun's light gets, kept from frame to frame so that only what moves is drawn again.
#pragma once

#include "engine/render/frame/RenderQueue.h"
#include "engine/render/frame/ShadowFrame.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Program.h"

#include <map>

namespace Velmora::Gl {

/// One layer holds the casters at rest, and is mended only where one arrives or leaves. While anything moves, it is
/// copied to a second layer and the movers are drawn over that.
class ShadowMap {
public:
    ShadowMap(Device& device, int side);

    /// Leaves the map bound to the shadow unit, and one of its own framebuffers bound.
    void Update(const RenderQueue& queue, const View& view);

    /// Makes the next update start afresh.
    void Forget();

    /// Puts every point on the map's empty border when there are no shadows.
    Mat4 WorldToMap() const { return _frame ? _frame->WorldToMap() : Mat4(0.0f); }
    float TexelInMap() const { return 1.0f / static_cast<float>(_side); }
    float TexelInWorld() const;

private:
    struct Layer {
        explicit Layer(int side);

        TextureObject Depth;
        Framebuffer Target;
    };

    struct Tracked {
        ShadowCaster Caster;
        Rect Footprint;        ///< In the map's coordinates.
        int FramesToRest = 0;  ///< At 0 it is in the resting layer.
        bool IsPresent = true;
    };

    void Track(const ShadowCaster& caster);
    void ForgetAbsent();
    void Invalidate(const Rect& area);
    Rect FootprintOf(const ShadowCaster& caster) const;
    void MendRestingLayer();
    bool DrawMovers();
    std::vector<MeshBatch> Batches(bool isResting, const Rect& area) const;
    void Draw(const std::vector<MeshBatch>& batches);

    Device& _device;
    int _side;
    Program _program;
    Layer _resting;
    Layer _live;
    std::optional<ShadowFrame> _frame;
    std::map<ObjectId, Tracked> _casters;
    std::optional<Rect> _stale;
};

}  // namespace Velmora::Gl
