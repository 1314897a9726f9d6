// A window on something larger, which follows the finger, coasts, and springs back from its ends.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/layout/Layout.h"

#include <optional>

namespace Velmora {

/// It moves the content's anchored position. The content is a child of the viewport, which carries the mask.
class ScrollView final : public Component, public IDragHandler, public IWheelHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    /// Throws `ContentError` when none is set.
    Node& Content() const;
    void SetContent(Node& content) { _content = content; }
    Node& Viewport() const { return *Content().Parent(); }

    /// From 0, showing the bottom or left end, to 1, showing the top or right end.
    float NormalizedPosition() const;
    /// Lays the content out first, and stops any movement.
    void SetNormalizedPosition(float position);
    void ScrollToTop() { SetNormalizedPosition(1); }
    void StopMovement();

    bool CatchesTouch() override;
    bool WantsDrag() const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    /// Once in each frame in which the content has moved, whatever moved it.
    Signal<> Scrolled;

private:
    /// Where the content may rest.
    struct Range {
        float Min;
        float Max;

        float Excess(float offset) const { return offset - std::clamp(offset, Min, Max); }
    };

    struct Drag {
        float StartPointer;
        float StartOffset;
    };

    void OnLateUpdate() override;
    void OnDisable() override;

    float Offset() const;
    void SetOffset(float offset);
    Range RestRange() const;
    float ViewLength() const;
    std::optional<float> PointerPlace(Vec2 screenPoint) const;
    void Coast(float seconds);

    Ref<Node> _content;
    LayoutAxis _axis = LayoutAxis::Vertical;

    std::optional<Drag> _drag;
    float _velocity = 0;
    float _wheelDistance = 0;
    float _lastOffset = 0;
};

}  // namespace Velmora
