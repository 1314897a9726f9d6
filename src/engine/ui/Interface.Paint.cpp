/*
 * Fills the frame's draw lists from the flattened list of nodes, back to front. Nodes on screen
 * canvases share one list, while each sheet in the world gets a layer of its own with its order
 * and position. For each visible node, PaintItem goes through the components, wraps each in the
 * node's masks and draws it as a Graphic or a FlatDrawable. The lists belong to the Interface and
 * are refilled by each Paint, so the result holds only until the next one.
 */
#include "engine/ui/Interface.h"

#include "engine/input/Screen.h"
#include "engine/render/Drawable.h"
#include "engine/render/frame/InterfaceFrame.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DisplayOrder.h"
#include "engine/ui/TextField.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Velmora {
namespace {

/// Holds a node's clip and hole on the list while the node is drawn.
class MaskScope {
public:
    MaskScope(DrawList& list, const DisplayItem& item)
        : _list(list), _clips(item.Clip.has_value()), _cuts(item.Hole && item.Hole->Width > 0 && item.Hole->Height > 0)
    {
        // Clip and hole are already in the world's x and y, so only the node's depth is added.
        // This has to precede the pushes; the painting that follows sets a transform of its own.
        list.SetTransform(glm::translate(Mat4(1), Vec3(0, 0, item.Item->Position().z)));
        if (_clips) {
            list.PushClip(*item.Clip);
        }
        if (_cuts) {
            // A hole of 80 by 30 passes 15, half of its shorter side.
            list.PushHole(*item.Hole, std::min(item.Hole->Width, item.Hole->Height) / 2);
        }
    }

    ~MaskScope()
    {
        // Popped in the reverse order of the pushes, and only what this scope pushed.
        if (_cuts) {
            _list.PopHole();
        }
        if (_clips) {
            _list.PopClip();
        }
    }

    // A copy would pop the same masks a second time.
    MaskScope(const MaskScope&) = delete;
    MaskScope& operator=(const MaskScope&) = delete;

private:
    DrawList& _list;
    bool _clips;
    bool _cuts;
};

/// The logical pixels that one unit of `scaled` covers where the item is.
float PixelsPerUnit(const DisplayItem& item, const Node& scaled)
{
    const Vec3 place = item.Item->Position();
    const Vec2 origin = item.Root->ToScreen(place);
    const auto reach = [&](int axis) {
        // Measured over many units, since one is too short to tell from the rounding of a position.
        constexpr float Ruler = 100;
        // A column of the world matrix is where one unit along that axis ends up, scaling
        // included. If 100 of them span 200 pixels, the answer is 2.
        return glm::distance(item.Root->ToScreen(place + Vec3(scaled.WorldMatrix()[axis]) * Ruler), origin) / Ruler;
    };
    // The larger of the two, so a node stretched or foreshortened along one axis is measured by
    // its denser one.
    return std::max(reach(0), reach(1));
}

/// A world may hold far more signs than the camera sees. The margin is for what a node draws beyond its rectangle.
bool IsOffScreen(const DisplayItem& item)
{
    constexpr float Margin = 32;
    // On a screen 800 wide, a node that begins at 820 is still painted, and one that begins at 840
    // is not.
    return !Interface::ScreenRect(*item.Item).Overlaps(Rect::FromCorners(Vec2(-Margin), Screen::Size() + Margin));
}

void PaintGraphic(DrawList& list, const DisplayItem& item, Graphic& graphic, float density)
{
    // The world matrix is applied first, then the squash, as DisplayItem describes it. Neither
    // density below includes the squash.
    const Mat4 squash = glm::scale(glm::translate(Mat4(1), item.SquashShift), Vec3(item.SquashScale));
    list.SetTransform(squash * item.Item->WorldMatrix());
    // On a canvas that shows 2 pixels per unit, a node scaled by 3 gets a Density of 6 and a
    // CanvasDensity of 2, both times `density`.
    graphic.Paint(list, {item.Tint, density * PixelsPerUnit(item, *item.Item),
                         density * PixelsPerUnit(item, item.Root->GetNode())});

    // The caret follows its label at once, so it lies over the text and shares its transform and
    // masks.
    if (const TextField* field = Interface::Get().FocusedField(); field && field->GetLabel() == &graphic) {
        field->PaintCaret(list, item.Tint);
    }
}

void PaintFlat(DrawList& list, const DisplayItem& item, const FlatDrawable& drawable)
{
    DrawView view{.Opacity = item.Tint.A};
    // Only drawables in the world are given the camera's directions. On the screen, or without a
    // camera, the view keeps its defaults.
    if (const Camera* camera = item.On.IsOnScreen ? nullptr : item.Root->GetCamera()) {
        view.Right = camera->GetNode().Rotation() * Axis::Right;
        view.Up = camera->GetNode().Rotation() * Axis::Up;
    }
    // No node transform is set, so the drawable has to place its shapes in world space itself.
    list.SetTransform(Mat4(1));
    drawable.Draw(list, view);
}

void PaintItem(DrawList& list, const DisplayItem& item, float density)
{
    for (const auto& component : item.Item->Components()) {
        if (!component->IsEnabled()) {
            continue;
        }
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            // A graphic with a clear colour of its own is skipped here, though it can still stop
            // touches. The off-screen test is made for world canvases alone.
            if (graphic->GetColor().A > 0 && (item.On.IsOnScreen || !IsOffScreen(item))) {
                const MaskScope masks(list, item);
                PaintGraphic(list, item, *graphic, density);
            }
        } else if (const auto* drawable = dynamic_cast<const FlatDrawable*>(component.get())) {
            const MaskScope masks(list, item);
            PaintFlat(list, item, *drawable);
        }
    }
}

}  // namespace

const InterfaceFrame& Interface::Paint(float density)
{
    GlyphAtlas::Get().Trim();
    _frame->Screen.Clear();
    _frame->World.clear();

    const Node* sheetRoot = nullptr;
    for (const DisplayItem& item : ListBackToFront(RootCanvases())) {
        if (!item.Shows()) {
            continue;
        }
        // A new layer starts whenever the sheet changes, which relies on a sheet's nodes standing
        // together in the list. Nodes from sheets A, A, B make two layers. Hidden nodes were
        // skipped above, so they open none. The first world node always opens one, so back() below
        // has something to return.
        if (!item.On.IsOnScreen && std::exchange(sheetRoot, item.SheetRoot) != item.SheetRoot) {
            _frame->World.push_back({item.On.Layer, item.On.Order, item.SheetRoot->Position()});
        }
        PaintItem(item.On.IsOnScreen ? _frame->Screen : _frame->World.back().List, item, density);
    }
    // A layer stays empty when all its nodes were off screen or clear.
    std::erase_if(_frame->World, [](const InterfaceFrame::WorldLayer& layer) { return layer.List.IsEmpty(); });
    return *_frame;
}

}  // namespace Velmora
