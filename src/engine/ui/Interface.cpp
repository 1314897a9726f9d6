/*
 * Answers where things are on the screen and what a touch would meet, and runs the steps of a
 * frame. Hit tests and visibility both go by ListBackToFront over the root canvases, the same list
 * that painting uses, so what is touched agrees with what is drawn on top. The list is built anew
 * for each question and never kept. Canvases are fitted both in LayOut and as soon as the screen
 * is resized.
 */
#include "engine/ui/Interface.h"

#include "engine/input/Gestures.h"
#include "engine/input/Screen.h"
#include "engine/render/frame/InterfaceFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DisplayOrder.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/TextField.h"

namespace Velmora {
namespace {

// For a graphic, its own setting decides. Any other enabled component counts if it handles the
// pointer.
bool StopsTouches(const Node& node)
{
    return std::any_of(node.Components().begin(), node.Components().end(), [](const auto& component) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        return component->IsEnabled() &&
               (graphic ? graphic->IsHitTarget() : dynamic_cast<const IPointerHandler*>(component.get()) != nullptr);
    });
}

bool IsHit(const DisplayItem& item, Vec2 screenPoint)
{
    Node& node = *item.Item;
    if (!item.BlocksTouches || !node.HasRect() || !StopsTouches(node)) {
        return false;
    }
    // The test is made in the node's own space, so a turned node is hit by its true shape and not
    // by its upright box. The clip is in world x and y, so the point is taken back there for it.
    const std::optional<Vec2> point = item.Root->ToLocal(node, screenPoint);
    return point && node.GetRect().LocalRect().Contains(*point) &&
           (!item.Clip || item.Clip->Contains(node.TransformPoint(Vec3(*point, 0))));
}

}  // namespace

Interface::Interface()
    : _router(std::make_unique<InputRouter>()), _frame(std::make_unique<InterfaceFrame>()),
      // At once, and not only as the frame ends, for those that measure the interface when the screen changes.
      _screenResized(Screen::Get().Resized.Connect([this] {
          for (Canvas* canvas : _canvases) {
              canvas->FitToScreen();
          }
      }))
{
    // The function holds `this`, so the destructor has to take it back.
    Gestures::Get().SetInterfaceTest([this](Vec2 screenPoint) { return IsOver(screenPoint); });
}

Interface::~Interface()
{
    Gestures::Get().SetInterfaceTest({});
}

Node* Interface::HitTest(Vec2 screenPoint) const
{
    const std::vector<DisplayItem> items = ListBackToFront(RootCanvases());
    // Read from the end, where the front is, so the first match is the topmost.
    const auto hit =
        std::find_if(items.rbegin(), items.rend(), [&](const auto& item) { return IsHit(item, screenPoint); });
    return hit == items.rend() ? nullptr : hit->Item;
}

bool Interface::IsFingerOver(int finger) const
{
    return _router->IsFingerOver(finger);
}

bool Interface::TapReaches(Node& node) const
{
    const Vec2 middle = ScreenRect(node).Center();
    // A node whose middle is off the screen cannot be tapped, whatever lies there.
    Node* hit = Rect::FromCorners({0, 0}, Screen::Size()).Contains(middle) ? HitTest(middle) : nullptr;
    Node* pressed = InputRouter::PressTarget(hit);
    // Either the hit is the node or something in it, or both lead to the same press target, as
    // when an icon covers the label of one button. Without the test for null, two nodes with no
    // target at all would count as a match.
    if (!hit || !(hit->IsWithin(node) || (pressed && pressed == InputRouter::PressTarget(&node)))) {
        return false;
    }
    const Control* control = pressed ? pressed->Get<Control>() : nullptr;
    // Where no control is involved, being hit is enough.
    return !control || control->AcceptsInput();
}

std::vector<Node*> Interface::VisibleNodes() const
{
    std::vector<Node*> nodes;
    for (const DisplayItem& item : ListBackToFront(RootCanvases())) {
        if (item.Item->HasRect() && item.Shows()) {
            nodes.push_back(item.Item);
        }
    }
    return nodes;
}

// On no canvas, the world's x and y are taken as screen points.
Rect Interface::ScreenRect(Node& node)
{
    const Canvas* canvas = Canvas::RootOf(node);
    // Starting from infinities lets the first corner set both ends. A 10 by 10 square turned by 45
    // degrees, at one pixel per unit, gives a box of about 14.1 by 14.1.
    Vec2 min(HUGE_VALF);
    Vec2 max(-HUGE_VALF);
    for (const Vec3& corner : node.GetRect().WorldCorners()) {
        const Vec2 point = canvas ? canvas->ToScreen(corner) : Vec2(corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

Vec2 Interface::ScreenPoint(const Node& node)
{
    const Canvas* canvas = Canvas::RootOf(node);
    return canvas ? canvas->ToScreen(node.Position()) : Vec2(node.Position());
}

std::optional<Vec2> Interface::ToLocal(const Node& node, Vec2 screenPoint)
{
    const Canvas* canvas = Canvas::RootOf(node);
    // Without a canvas there is no answer, unlike ScreenRect and ScreenPoint, which fall back on
    // world coordinates.
    return canvas ? canvas->ToLocal(node, screenPoint) : std::nullopt;
}

TextField* Interface::FocusedField() const
{
    return _focusedField.Get();
}

void Interface::RouteInput()
{
    _router->Route();
}

// The order matters: canvases take their size from the screen first, then the layouts run, and
// text sizes are matched last.
void Interface::LayOut()
{
    for (Canvas* canvas : _canvases) {
        canvas->FitToScreen();
    }
    Layout::Run(_layouts);
    ShareTextSizes();
}

std::vector<Canvas*> Interface::RootCanvases() const
{
    // A copy, since nested canvases must stay in _canvases to be fitted to the screen.
    std::vector<Canvas*> roots = _canvases;
    std::erase_if(roots, [](const Canvas* canvas) { return !canvas->IsRoot(); });
    return roots;
}

}  // namespace Velmora
