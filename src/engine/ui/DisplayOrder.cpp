/*
 * Flattens the canvas trees into one list, from the back to the front. `Walker` goes depth first,
 * parents before children, and hands each child a copy of its parent's `DisplayItem`, so tint,
 * clip, hole, squash and sheet pass down without leaking to siblings. A sheet is a run of items
 * that share one sort key; canvases and flat drawables can start a new one. `ListBackToFront` then
 * sorts by that key.
 */
#include "engine/ui/DisplayOrder.h"

#include "engine/render/Drawable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Masks.h"

namespace Velmora {
namespace {

constexpr float Invisible = 1.0f / 512;

float NearnessOf(Vec3 position, const Camera* camera)
{
    // Negated, so what lies further along the axis gets the smaller value: -10 at a distance of
    // 10, -3 at 3.
    return camera ? -glm::dot(position, camera->SortAxis().value_or(camera->GetNode().Forward())) : 0;
}

class Walker {
public:
    void Walk(DisplayItem item)
    {
        Node& node = *item.Item;
        // `Absorb` changes this call's copy before it is stored, so the node itself feels its own
        // components; hiding it skips the whole tree.
        if (!node.IsActive() || !Absorb(item)) {
            return;
        }
        Items.push_back(item);
        for (int i = 0; i < node.ChildCount(); ++i) {
            item.Item = &node.Child(i);
            Walk(item);
        }
    }

    std::vector<DisplayItem> Items;

private:
    /// Takes in what the node's own components do to its tree. False when they hide it.
    bool Absorb(DisplayItem& item)
    {
        for (const auto& owned : item.Item->Components()) {
            const Component* component = owned.get();
            if (const auto* canvas = dynamic_cast<const Canvas*>(component)) {
                // A disabled canvas hides its tree, whereas other disabled components merely have
                // no effect.
                if (!canvas->IsEnabled()) {
                    return false;
                }
                if (canvas == item.Root || canvas->OverridesSorting()) {
                    StartSheet(item, canvas->GetSortingLayer(), canvas->SortingOrder());
                }
            } else if (component->IsEnabled()) {
                AbsorbEffect(item, component);
            }
        }
        return true;
    }

    void AbsorbEffect(DisplayItem& item, const Component* component)
    {
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component)) {
            item.Tint.A *= Clamp01(group->Alpha());
            item.BlocksTouches &= group->BlocksTouches();
        } else if (const auto* control = dynamic_cast<const Control*>(component)) {
            item.Tint = item.Tint * control->Tint();
            Squash(item, control->PressScale());
        } else if (dynamic_cast<const RectMask*>(component)) {
            const Rect rect = WorldRect(*item.Item);
            // Nested clips can only narrow, while a nearer hole below replaces the one from
            // further up.
            item.Clip = item.Clip ? item.Clip->Intersection(rect) : rect;
        } else if (const auto* mask = dynamic_cast<const HoleMask*>(component); mask && mask->Hole()) {
            item.Hole = WorldRect(*mask->Hole());
        } else if (const auto* flat = dynamic_cast<const FlatDrawable*>(component); flat && flat->SortingOrder() != 0) {
            // An order of 0 stays in the surrounding sheet, and the maximum keeps a drawable from
            // dropping below the layer it is in.
            StartSheet(item, std::max(item.On.Layer, flat->GetSortingLayer()), flat->SortingOrder());
        }
    }

    void StartSheet(DisplayItem& item, SortingLayer layer, int order)
    {
        const bool isOnScreen = item.Root->Space() == CanvasSpace::Screen;
        const float nearness = isOnScreen ? 0 : NearnessOf(item.Item->Position(), item.Root->GetCamera());
        // The running count comes last and differs for each sheet, so sheets that are otherwise
        // equal do not mix.
        item.On = {isOnScreen, layer, order, nearness, ++_sheetCount};
        item.SheetRoot = item.Item;
        // A new sheet drops the clip from above, including one from a mask listed earlier on the
        // same node; tint and hole carry over.
        item.Clip.reset();
    }

    static void Squash(DisplayItem& item, float scale)
    {
        if (scale != 1) {
            const Vec3 center = item.Item->TransformPoint(Vec3(item.Item->GetRect().LocalRect().Center(), 0));
            // Uses the outer scale before it is multiplied below. With a centre at 100 and a scale
            // of 0.9 the shift is 10, and 100 * 0.9 + 10 keeps the centre at 100.
            item.SquashShift += item.SquashScale * (1 - scale) * center;
            item.SquashScale *= scale;
        }
    }

    int _sheetCount = 0;
};

}  // namespace

bool DisplayItem::Shows() const
{
    const Mat4& pose = Item->WorldMatrix();
    const bool isFlattened = Vec3(pose[0]) == Vec3(0) || Vec3(pose[1]) == Vec3(0);
    // A node without a rectangle is not tested against the clip.
    return Tint.A > Invisible && !isFlattened && (!Clip || !Item->HasRect() || Clip->Overlaps(WorldRect(*Item)));
}

std::vector<DisplayItem> ListBackToFront(std::span<Canvas* const> roots)
{
    Walker walker;
    for (Canvas* root : roots) {
        walker.Walk({.Item = &root->GetNode(), .Root = root});
    }
    const auto isBehind = [](const DisplayItem& a, const DisplayItem& b) { return a.On < b.On; };
    if (!std::is_sorted(walker.Items.begin(), walker.Items.end(), isBehind)) {
        // Must be stable: items of one sheet have equal keys and rely on the walk's order to keep
        // parents behind their children.
        std::stable_sort(walker.Items.begin(), walker.Items.end(), isBehind);
    }
    return std::move(walker.Items);
}

Rect WorldRect(Node& node)
{
    const Rect local = node.GetRect().LocalRect();
    // A rotated node yields the upright box around it, larger than the node itself.
    const Bounds box = Bounds{Vec3(local.Min(), 0), Vec3(local.Max(), 0)}.Transformed(node.WorldMatrix());
    return Rect::FromCorners(box.Min, box.Max);
}

}  // namespace Velmora
