// Looking for nodes, waiting for them and tapping them.
#include "drive/Commands.h"
#include "drive/NodePath.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

namespace Velmora::Drive {
namespace {

// Depth first, a parent before its children. The search goes on below a match, so nested matches
// are listed too.
void Gather(Node& node, const NodePath& path, std::vector<Node*>& matches)
{
    if (path.Matches(node)) {
        matches.push_back(&node);
    }
    for (Node* child : node.Children()) {
        Gather(*child, path, matches);
    }
}

/// Inactive nodes too.
std::vector<Node*> AllMatches(const NodePath& path)
{
    std::vector<Node*> matches;
    for (Node* root : World::Get().Roots()) {
        Gather(*root, path, matches);
    }
    return matches;
}

// Decides between two ways of placing a node: by its rectangle on the screen, or through the
// camera.
bool IsInInterface(const Node& node)
{
    return node.HasRect() && node.GetInParents<Canvas>();
}

/// The topmost match in the interface, or failing that an active one in the world behind it.
Node* FindVisible(const NodePath& path)
{
    // Walked from the back, because the topmost nodes stand last.
    const std::vector<Node*> visible = Interface::Get().VisibleNodes();
    for (auto node = visible.rbegin(); node != visible.rend(); ++node) {
        if (path.Matches(**node)) {
            return *node;
        }
    }
    // Interface nodes are passed over here: one that is active but not among the visible nodes
    // above does not count as visible.
    for (Node* node : AllMatches(path)) {
        if (node->IsActiveInScene() && !IsInInterface(*node)) {
            return node;
        }
    }
    return nullptr;
}

// A second search, which takes in inactive nodes, tells a wrong path from a node that is merely
// hidden.
Node& RequireVisible(const NodePath& path)
{
    if (Node* node = FindVisible(path)) {
        return *node;
    }
    throw Failure(fmt::format("{} {}", path.Text(), AllMatches(path).empty() ? "does not exist" : "is not visible"));
}

// In screen coordinates for both kinds of node, so that the result can be hit-tested and sent as a
// touch.
Vec2 CenterOf(Node& node)
{
    if (IsInInterface(node)) {
        return Interface::ScreenRect(node).Center();
    }
    if (const Camera* camera = Camera::Main()) {
        return camera->WorldToScreenPoint(node.Position());
    }
    throw Failure(fmt::format("no camera shows {}", NodePath::Of(node)));
}

/// Where to tap the node. A control that is switched off can be tapped, as a player can; one that is covered cannot.
Vec2 RequireUncovered(Node& node)
{
    const Vec2 center = CenterOf(node);
    if (!Rect::FromCorners({0, 0}, Screen::Size()).Contains(center)) {
        throw Failure(fmt::format("{} is off the screen", NodePath::Of(node)));
    }
    const Node* hit = Interface::Get().HitTest(center);
    const Control* control = node.GetInParents<Control>();
    // If the path names a button's label and the touch lands on the button's picture, both have
    // the same control above them, which is good enough. The null check matters: without it, two
    // nodes under no control at all would compare as equal.
    const bool isOwn = hit && (hit->IsWithin(node) || (control && control == hit->GetInParents<Control>()));
    // A mere picture or label leaves the touch to what it lies on.
    const bool isBackdrop = !node.Get<Control>() && (!hit || node.IsWithin(*hit));
    // A node with a control of its own gets no backdrop excuse: the touch has to land on it, or on
    // something that belongs to the same control.
    if (!isOwn && !isBackdrop) {
        throw Failure(fmt::format("a touch on {} would go to {}", NodePath::Of(node),
                                  hit ? NodePath::Of(*hit) : "the world behind it"));
    }
    return center;
}

// A node without a control is ready as soon as it is visible. One with a control must also be
// reached by a tap.
bool IsReady(const NodePath& path)
{
    Node* node = FindVisible(path);
    return node && (!node->Get<Control>() || Interface::Get().TapReaches(*node));
}

void Until(Session& session, Arguments& arguments, Answer&)
{
    // The seconds come off the end first, since what is left after them is taken whole as the
    // path.
    const double seconds = arguments.TrailingSeconds(DefaultPatienceSeconds);
    const NodePath path(arguments.Rest("PATH"));
    if (!session.RunUntil([&path] { return IsReady(path); }, seconds)) {
        // Called for their failures, which say more: not there, hidden, off the screen or covered.
        // Only if both pass is the control itself to blame.
        RequireUncovered(RequireVisible(path));
        throw Failure(fmt::format("{} takes no input", path.Text()));
    }
}

void UntilGone(Session& session, Arguments& arguments, Answer&)
{
    const double seconds = arguments.TrailingSeconds(DefaultPatienceSeconds);
    const NodePath path(arguments.Rest("PATH"));
    // A path that never matched anything counts as gone, so a misspelt one succeeds at once.
    if (!session.RunUntil([&path] { return !FindVisible(path); }, seconds)) {
        throw Failure(fmt::format("{} is still visible", path.Text()));
    }
}

void Tap(Session& session, Arguments& arguments, Answer&)
{
    // Held as a Ref and tested again before the finger lifts, as the node may be gone after the
    // first touch. The finger then lifts where it went down.
    const Ref<Node> node = RequireVisible(NodePath(arguments.Rest("PATH")));
    const Vec2 point = RequireUncovered(*node);
    session.Send(Platform::TouchEvent{0, Platform::TouchAction::Down, point});
    // The finger rides along, or a button of a dialog that is zooming in would slip from under it.
    session.Send(Platform::TouchEvent{0, Platform::TouchAction::Up, node ? CenterOf(*node) : point});
}

/// Without its pixels' fractions, and from the top left.
std::array<int, 4> PixelRect(Node& node)
{
    const Rect rect = Interface::ScreenRect(node);
    const Vec2 corner = Session::Flip({rect.XMin(), rect.YMax()});
    // Corner and size are rounded apart, so their sum can miss the right edge by a pixel: 10.4 and
    // 20.4 give 10 and 20, though the edge at 30.8 rounds to 31.
    return {RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(rect.Width), RoundToInt(rect.Height)};
}

// Keys that do not apply are left out, not set to null: a reader must test for them.
Answer Describe(Node& node)
{
    Answer entry{{"path", NodePath::Of(node)}};
    if (IsInInterface(node)) {
        entry["rect"] = PixelRect(node);
    }
    if (const Label* label = node.Get<Label>(); label && label->IsEnabled()) {
        entry["text"] = label->PlainText();
        entry["overflows"] = label->Overflows();
        entry["font_size"] = label->Lines().Size();
        entry["missing_glyphs"] = label->MissingGlyphs();
    }
    if (const Control* control = node.Get<Control>()) {
        entry["accepts_input"] = control->AcceptsInput();
    }
    return entry;
}

void Find(Session&, Arguments& arguments, Answer& answer)
{
    answer.update(Describe(RequireVisible(NodePath(arguments.Rest("PATH")))));
}

void Ui(Session&, Arguments& arguments, Answer& answer)
{
    arguments.End();
    Answer& nodes = answer["nodes"] = Answer::array();
    // In the order of the visible nodes, so the topmost comes last; FindVisible searches from that
    // end.
    for (Node* node : Interface::Get().VisibleNodes()) {
        nodes.push_back(Describe(*node));
    }
}

void AddTreeLines(Node& node, const std::string& indent, Answer& lines)
{
    // The mark comes from IsActive, while FindVisible asks IsActiveInScene, so a line without the
    // mark does not prove that the node can be seen.
    std::string line = indent + node.Name() + (node.IsActive() ? "" : " (inactive)");
    if (IsInInterface(node)) {
        line += fmt::format(" [{}]", fmt::join(PixelRect(node), " "));
    } else {
        const Vec3 at = node.Position();
        line += fmt::format(" ({} {} {})", Rounded(at.x), Rounded(at.y), Rounded(at.z));
    }
    for (const auto& component : node.Components()) {
        const ComponentType* type = TypeRegistry::FindComponent(typeid(*component));
        line += fmt::format(" {}", type ? type->Name : "?");
    }
    lines.push_back(line);
    for (Node* child : node.Children()) {
        AddTreeLines(*child, indent + "  ", lines);
    }
}

void Tree(Session&, Arguments& arguments, Answer& answer)
{
    Answer& lines = answer["tree"] = Answer::array();
    // A match that lies within another match is printed twice: below its ancestor, and again as a
    // root of its own.
    for (Node* root : arguments.IsEmpty() ? World::Get().Roots() : AllMatches(NodePath(arguments.Rest("PATH")))) {
        AddTreeLines(*root, "", lines);
    }
}

// The commands above are local to this file and are reached only through this table.
const Registration nodeCommands[]{
    {"until", Until}, {"until-gone", UntilGone}, {"tap", Tap}, {"find", Find}, {"ui", Ui}, {"tree", Tree},
};

}  // namespace
}  // namespace Velmora::Drive
