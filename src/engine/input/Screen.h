// The game's screen, in logical pixels from its bottom left corner. A window that takes another shape changes it.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "platform/base/Service.h"

namespace Velmora {

class Screen final : public Service<Screen> {
public:
    static constexpr glm::ivec2 DefaultSize{750, 1334};

    /// After the size has changed, for whatever fitted itself to the old one to do so again.
    Signal<> Resized;
    /// After every listener of `Resized`, for whatever places itself by measuring what they fitted.
    Signal<> Refitted;

    static int Width() { return Get()._size.x; }
    static int Height() { return Get()._size.y; }
    static Vec2 Size() { return Get()._size; }
    /// Width over height.
    static float Aspect() { return Size().x / Size().y; }

    /// The part that no notch or system bar covers.
    static Rect SafeArea()
    {
        const Screen& screen = Get();
        return Rect::FromCorners({0, screen._bottomInset}, {Size().x, Size().y - screen._topInset});
    }

    void SetSize(glm::ivec2 size)
    {
        if (std::exchange(_size, size) != size) {
            Resized.Emit();
            Refitted.Emit();
        }
    }

    /// Set before the first scene loads.
    void SetInsets(float top, float bottom)
    {
        _topInset = top;
        _bottomInset = bottom;
    }

private:
    glm::ivec2 _size = DefaultSize;
    float _topInset = 0;
    float _bottomInset = 0;
};

}  // namespace Velmora
