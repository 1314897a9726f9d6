// The eye on the world. It looks along its node's +z.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Velmora {

/// Screen points are logical pixels from the bottom left, and viewport points run from (0, 0) to (1, 1) the same way.
/// The z of both is the distance in front of the camera.
class Camera final : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The camera that the world is drawn with: of the enabled ones, the latest among those marked as main.
    static Camera* Main();

    Lens& GetLens() { return _lens; }
    const Lens& GetLens() const { return _lens; }
    bool IsOrthographic() const { return _lens.Orthographic; }
    float FieldOfView() const { return _lens.FieldOfView; }
    void SetFieldOfView(float degrees) { _lens.FieldOfView = degrees; }
    float OrthographicSize() const { return _lens.OrthographicSize; }
    void SetOrthographicSize(float size) { _lens.OrthographicSize = size; }
    Vec2 LensShift() const { return _lens.Shift; }
    void SetLensShift(Vec2 shift) { _lens.Shift = shift; }

    const Color& BackgroundColor() const { return _background; }
    void SetBackgroundColor(const Color& color) { _background = color; }

    /// See-through things further along this axis are drawn first. Without one, those further from the camera are.
    const std::optional<Vec3>& SortAxis() const { return _sortAxis; }
    void SetSortAxis(std::optional<Vec3> axis) { _sortAxis = axis; }

    /// The screen's width over its height.
    float Aspect() const;

    View GetView() const;

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;

    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Lens _lens;
    Color _background{0.62f, 0.82f, 0.95f, 1.0f};
    std::optional<Vec3> _sortAxis;
    bool _isMain = true;
};

}  // namespace Velmora
