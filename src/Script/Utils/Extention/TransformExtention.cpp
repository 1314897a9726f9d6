/*
 * Moves and aligns nodes, clears their children and walks the tree below or above them. Downward
 * walks share one recursion: simpler visitors are wrapped until they answer with a TraverseConfig,
 * then WalkFrom visits a node and WalkChildren goes through its children, each calling the other.
 * A false result runs up through all the levels and ends the walk.
 */
#include "Script/Utils/Extention/TransformExtention.h"

namespace Velmora::Script::Utils::TransformExtention {

namespace {

using Visitor = std::function<TraverseConfig(const Visit&)>;

bool WalkChildren(Node& parent, int depth, const Visitor& visit, const Walk& walk);

bool WalkFrom(const Visit& place, const Visitor& visit, const Walk& walk)
{
    const TraverseConfig answer = visit(place);
    // Skipping the deeper nodes still answers true, so the walk goes on with the next sibling.
    return !answer.IsStopTraverse &&
           (answer.IsSkipDeeperOfThisTf || WalkChildren(place.Visited, place.Depth + 1, visit, walk));
}

bool WalkChildren(Node& parent, int depth, const Visitor& visit, const Walk& walk)
{
    // With MaxDepth 1 the start (0) and its children (1) are visited, and grandchildren (2) are
    // not. Reaching the limit is no stop, hence true.
    if (walk.MaxDepth != C_UnLimitedDepth && depth > walk.MaxDepth) {
        return true;
    }
    const int step = walk.IsReverseTraverse ? -1 : 1;
    // SafeGetChild gives null at -1 and at the child count, which ends the loop in both
    // directions.
    for (int index = walk.IsReverseTraverse ? parent.ChildCount() - 1 : 0; Node* child = SafeGetChild(parent, index);
         index += step) {
        if (walk.StackIndex) {
            // Pushed before the visit, so the visitor finds its own node's index last in the path.
            walk.StackIndex->push_back(index);
        }
        if (!WalkFrom({*child, depth, index}, visit, walk)) {
            return false;
        }
        if (walk.StackIndex) {
            walk.StackIndex->pop_back();
        }
    }
    return true;
}

Vec3 WithAxis(Vec3 vector, EAxis axis, float value)
{
    // Relies on X, Y, Z being numbered 0, 1, 2 like the vector's components.
    vector[static_cast<int>(axis)] = value;
    return vector;
}

}  // namespace

Node* SafeGetChild(const Node& node, int childIndex)
{
    return childIndex >= 0 && childIndex < node.ChildCount() ? &node.Child(childIndex) : nullptr;
}

void DestroyAllChildren(Node& node, bool deactivateFirst, bool detachAfter)
{
    // Works on a list of its own, because detaching a child changes the parent's.
    std::vector<Node*> children = node.Children();
    std::ranges::reverse(children);
    for (Node* child : children) {
        if (deactivateFirst) {
            child->SetActive(false);
        }
        child->Destroy();
        if (detachAfter) {
            child->SetParent(nullptr);
        }
    }
}

void SyncWorldTransform(Node& to, const Node& from, bool isSyncPosition, bool isSyncRotation, bool isSyncLocalScale)
{
    // Scale is copied as a local value even in a world sync, so under parents of different scale
    // the two nodes may still differ in size.
    SyncLocalTransform(to, from, false, false, isSyncLocalScale);
    if (isSyncRotation) {
        to.SetRotation(from.Rotation());
    }
    if (isSyncPosition) {
        to.SetPosition(from.Position());
    }
}

void SyncLocalTransform(Node& to, const Node& from, bool isSyncPosition, bool isSyncRotation, bool isSyncLocalScale)
{
    if (isSyncLocalScale) {
        to.SetLocalScale(from.LocalScale());
    }
    if (isSyncRotation) {
        to.SetLocalRotation(from.LocalRotation());
    }
    if (isSyncPosition) {
        to.SetLocalPosition(from.LocalPosition());
    }
}

void SetPosition(Node& node, std::optional<float> x, std::optional<float> y, std::optional<float> z)
{
    const Vec3 old = node.Position();
    node.SetPosition({x.value_or(old.x), y.value_or(old.y), z.value_or(old.z)});
}

void SetPositionAxis(Node& node, EAxis axis, float value)
{
    node.SetPosition(WithAxis(node.Position(), axis, value));
}

void SetLocalPositionAxis(Node& node, EAxis axis, float value)
{
    node.SetLocalPosition(WithAxis(node.LocalPosition(), axis, value));
}

void SetPositionX(Node& node, float x)
{
    SetPositionAxis(node, EAxis::X, x);
}

void SetPositionY(Node& node, float y)
{
    SetPositionAxis(node, EAxis::Y, y);
}

void SetPositionZ(Node& node, float z)
{
    SetPositionAxis(node, EAxis::Z, z);
}

void SetLocalPosZero(Node& node)
{
    node.SetLocalPosition(Vec3(0));
}

bool TraverseTransformsFullFuncConfig(Node& start, const Visitor& visit, const Walk& walk)
{
    if (walk.StackIndex) {
        // Drops indexes left over from an earlier walk, which would otherwise stand in front of
        // this one's path.
        walk.StackIndex->clear();
    }
    return walk.IsContainSelf ? WalkFrom({start, 0, 0}, visit, walk) : WalkChildren(start, 1, visit, walk);
}

bool TraverseTransformsFullFunc(Node& start, const std::function<bool(const Visit&)>& visit, const Walk& walk)
{
    // Such a visitor can stop the walk but not skip a branch, as the skip flag keeps its default.
    const auto stopAtFalse = [&visit](const Visit& place) { return TraverseConfig{.IsStopTraverse = !visit(place)}; };
    return TraverseTransformsFullFuncConfig(start, stopAtFalse, walk);
}

bool TraverseTransforms(Node& start, const std::function<bool(Node&)>& visit, const Walk& walk)
{
    const auto visitNode = [&visit](const Visit& place) { return visit(place.Visited); };
    return TraverseTransformsFullFunc(start, visitNode, walk);
}

bool TraverseParents(Node& start, const std::function<bool(Node&)>& visit, bool isContainSelf)
{
    // The next parent is read after the visit, so a visitor that moves the node alters the rest of
    // the climb.
    for (Node* node = isContainSelf ? &start : start.Parent(); node; node = node->Parent()) {
        if (!visit(*node)) {
            return false;
        }
    }
    return true;
}

}  // namespace Velmora::Script::Utils::TransformExtention
