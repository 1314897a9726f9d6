/*
 * Maintains the tree, in which a node owns its children and components through unique_ptr. A node
 * changes place by Detach, which takes it from its parent, and Adopt, which sets the new parent
 * and marks poses stale; RefreshActivity must follow, since neither touches the activity flags. A
 * scene's roots hang below a holder node, which Parent hides but _parent shows.
 */
#include "engine/scene/Node.h"

#include "engine/base/Asset.h"
#include "engine/scene/World.h"
#include "platform/base/Log.h"

#include <algorithm>

namespace Velmora {
namespace {

template <class T>
auto FindOwned(std::vector<std::unique_ptr<T>>& owners, const T* item)
{
    return std::ranges::find_if(owners, [item](const auto& owner) { return owner.get() == item; });
}

// The item must be in the list, since the found place is read without a check.
template <class T>
std::unique_ptr<T> TakeOwned(std::vector<std::unique_ptr<T>>& owners, const T* item)
{
    const auto place = FindOwned(owners, item);
    // Moved out before the erase, which would otherwise destroy the item.
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

}  // namespace

std::string Node::Path() const
{
    return Parent() ? Parent()->Path() + '/' + _name : _name;
}

Scene* Node::GetScene() const
{
    // The walk ends at the topmost node. Only a scene's holder has _holderOf set, so a tree
    // outside a scene gives null.
    return _parent ? _parent->GetScene() : _holderOf;
}

void Node::KeepAcrossScenes()
{
    World::Get().KeptScene().Adopt(*this);
}

Node& Node::Root()
{
    return Parent() ? Parent()->Root() : *this;
}

void Node::SetParent(Node* parent, Keep keep)
{
    if (_isDying || !_parent) {
        return;
    }
    // Such a move would cut the branch off from the scene and make it own itself.
    if (parent && parent->IsWithin(*this)) {
        Log::Error("{} cannot go under its own descendant", Path());
        return;
    }
    // Null means the holder above the root. If the root has none, there is nowhere to go and the
    // call does nothing.
    Node* holder = parent ? parent : Root()._parent;
    if (!holder || holder == _parent) {
        return;
    }

    // These are read before the move, because they all depend on the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    const Vec2 size = _rect ? _rect->Size() : Vec2(0);
    holder->Adopt(Detach());
    if (keep == Keep::WorldPose) {
        if (_rect) {
            _rect->SetSize(size);
        }
        const Vec3 parentScale = holder->WorldScale();
        // A world scale of 6 under a parent scaled by 2 gives 3. On an axis where the parent has
        // 0, the local scale is kept instead of dividing by it.
        SetLocalScale(glm::mix(scale / parentScale, _scale, glm::equal(parentScale, Vec3(0))));
        SetRotation(rotation);
        SetPosition(position);
    }
    RefreshActivity();
}

bool Node::IsWithin(const Node& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Node*> Node::Children() const
{
    std::vector<Node*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) {
        children.push_back(child.get());
    }
    return children;
}

int Node::SiblingIndex() const
{
    // A root is counted among its scene's roots, because its _parent is the holder.
    return _parent ? static_cast<int>(FindOwned(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void Node::SetSiblingIndex(int index)
{
    if (_parent) {
        auto& siblings = _parent->_children;
        std::unique_ptr<Node> self = TakeOwned(siblings, this);
        // The count is read after the removal, so it is the last place: with 4 siblings 3 remain,
        // and index 9 becomes 3.
        siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
    }
}

void Node::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// Takes one step and recurses on the rest: "../Door" goes to _parent, then to its child "Door". An
// empty step stays on the node, so a leading or doubled slash does no harm. A step that leads
// nowhere ends the search with null.
Node* Node::FindNode(std::string_view path)
{
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    Node* next = nullptr;
    if (step.empty() || step == ".") {
        next = this;
    } else if (step == "..") {
        next = _parent;
    } else {
        const auto child = std::ranges::find_if(_children, [step](const auto& each) { return each->_name == step; });
        next = child == _children.end() ? nullptr : child->get();
    }
    return next && slash != std::string_view::npos ? next->FindNode(path.substr(slash + 1)) : next;
}

Node* Node::FindDescendant(std::string_view name)
{
    for (const auto& child : _children) {
        if (Node* found = child->_name == name ? child.get() : child->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

void Node::ReportMissing(std::string_view path) const
{
    throw ContentError(fmt::format("\"{}\" below \"{}\" is missing, or lacks a component", path, Path()));
}

Component& Node::Add(std::unique_ptr<Component> component)
{
    Component& added = *_components.emplace_back(std::move(component));
    added._node = this;
    // Needs _node, so that is set first. In a scene this runs OnCreate and, if the node is active,
    // OnEnable before Add returns; elsewhere both wait.
    added.Reconcile();
    return added;
}

std::vector<Component*> Node::ComponentsInTree() const
{
    std::vector<Component*> all;
    // A node's components come before those of its children, and GetAllInChildren keeps that
    // order.
    const auto gather = [&all](const Node& node, const auto& recurse) -> void {
        for (const auto& component : node._components) {
            all.push_back(component.get());
        }
        for (const auto& child : node._children) {
            recurse(*child, recurse);
        }
    };
    gather(*this, gather);
    return all;
}

Node& Node::Adopt(std::unique_ptr<Node> child)
{
    child->_parent = this;
    // The world pose depends on the parent, so the whole branch must be worked out anew.
    child->MarkMoved();
    return *_children.emplace_back(std::move(child));
}

// Needs a parent. The caller must hold on to the result, which is now the node's only owner.
std::unique_ptr<Node> Node::Detach()
{
    return TakeOwned(std::exchange(_parent, nullptr)->_children, this);
}

std::unique_ptr<Component> Node::Release(Component& component)
{
    return TakeOwned(_components, &component);
}

}  // namespace Velmora
