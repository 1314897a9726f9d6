// A shot: a place and a lens that the real camera takes on while this is the live one.
#pragma once

#include "engine/render/Lens.h"
#include "engine/render/cameras/DollyPath.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Velmora {

/// Holds a virtual camera on a path.
struct TrackedDolly {
    static void Describe(TypeBuilder<TrackedDolly>& type);

    Ref<DollyPath> Path;
    float Position = 0.0f;
    PositionUnits Units = PositionUnits::PathUnits;
};

struct CameraShot {
    Vec3 Position{0.0f};
    Quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Lens Optics;
};

class VirtualCamera final : public Component {
public:
    static void Describe(TypeBuilder<VirtualCamera>& type);

    /// Of the enabled ones, the latest among those of the highest priority.
    static VirtualCamera* Live();

    Lens& GetLens() { return _lens; }
    const Lens& GetLens() const { return _lens; }

    /// Null for a camera that stands at its node.
    TrackedDolly* Dolly() { return _dolly ? &*_dolly : nullptr; }
    void SetDolly(std::optional<TrackedDolly> dolly) { _dolly = std::move(dolly); }

    CameraShot Shot() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Lens _lens;
    int _priority = 0;
    std::optional<TrackedDolly> _dolly;
    Ref<Node> _lookAt;
};

}  // namespace Velmora
