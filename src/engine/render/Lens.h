// How a camera projects what is in front of it.
#pragma once

#include "engine/base/Math.h"

namespace Velmora {

template <class T>
class TypeBuilder;

struct Lens {
    static void Describe(TypeBuilder<Lens>& type);

    /// To GL's clip space, from a view that looks along +z.
    Mat4 Projection(float aspect) const;

    /// What is seen of a plane at this distance, measured from the line of sight.
    Rect Window(float aspect, float distance) const;

    bool Orthographic = false;
    float FieldOfView = 60.0f;      ///< Vertical, in degrees.
    float OrthographicSize = 5.0f;  ///< Half the height of what is seen.
    float Near = 0.5f;
    float Far = 500.0f;
    Vec2 Shift{0.0f, 0.0f};  ///< Moves the view, in widths and heights of it: +y shows more of what is above.
};

}  // namespace Velmora
