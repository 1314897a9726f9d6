// Lines its active children up, left to right or top to bottom.
#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/layout/Layout.h"

#include <array>
#include <vector>

namespace Velmora {

/// A child is moved only when its place in the line changes, so a tween may move it in between.
class LayoutGroup : public LayoutController, public ILayoutSource {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    LayoutSize Measure(LayoutAxis axis) const override;
    void Arrange(LayoutAxis axis) override;
    bool SizesItself() const override { return false; }

    /// Left, bottom, right and top.
    Vec4 Padding{0};
    float Spacing = 0;
    HorizontalAlign Align = HorizontalAlign::Center;
    VerticalAlign VAlign = VerticalAlign::Middle;
    /// Whether children get the size that they ask for, rather than keeping their own.
    bool ControlWidth = false;
    bool ControlHeight = false;
    /// Whether all children share the room that is left over.
    bool ExpandWidth = false;
    bool ExpandHeight = false;

protected:
    explicit LayoutGroup(LayoutAxis direction) : _direction(direction) {}

private:
    struct Item {
        Node* Child;
        LayoutSize Size;
    };

    /// Measured from the left or the top.
    struct Slot {
        ObjectId Child;
        float Start;
        float Length;

        bool operator==(const Slot&) const = default;
    };

    std::vector<Item> Items(LayoutAxis axis) const;
    LayoutSize Total(const std::vector<Item>& items, LayoutAxis axis) const;
    std::vector<Slot> SlotsAlong(const std::vector<Item>& items, LayoutAxis axis) const;
    std::vector<Slot> SlotsAcross(const std::vector<Item>& items, LayoutAxis axis) const;
    Slot SlotIn(const Item& item, LayoutAxis axis, float start, float room) const;
    bool Controls(LayoutAxis axis) const { return axis == LayoutAxis::Horizontal ? ControlWidth : ControlHeight; }
    float LeadingPadding(LayoutAxis axis) const;
    float TotalPadding(LayoutAxis axis) const;
    float Alignment(LayoutAxis axis) const;

    LayoutAxis _direction;
    std::array<std::vector<Slot>, 2> _slots;
};

class Row final : public LayoutGroup {
public:
    static void Describe(TypeBuilder<Row>& type);

    Row() : LayoutGroup(LayoutAxis::Horizontal) {}
};

class Column final : public LayoutGroup {
public:
    static void Describe(TypeBuilder<Column>& type);

    Column() : LayoutGroup(LayoutAxis::Vertical) {}
};

}  // namespace Velmora
