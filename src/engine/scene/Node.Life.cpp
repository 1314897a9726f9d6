// How nodes come into a scene, switch on and off, and leave it.
#include "engine/scene/Node.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/World.h"

namespace Velmora {

Node& Node::Create(std::string name, Node* parent)
{
    Node& holder = parent ? *parent : World::Get().ActiveScene().Holder();
    Node& node = holder.Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
    // Activity is derived from the parent, so it can be refreshed only after Adopt.
    node.RefreshActivity();
    return node;
}

Node& Node::Clone(Node* parent) const
{
    Node& holder = parent ? *parent : World::Get().ActiveScene().Holder();
    // CopyTree has filled in the fields by now, so the hooks that RefreshActivity runs see them.
    Node& clone = holder.Adopt(CopyTree());
    clone.RefreshActivity();
    return clone;
}

// Copies in two passes: first the nodes and components, noting in clones which copy belongs to
// which original, then the described fields. The result has no parent and is in no scene, so its
// components' hooks do not run yet.
std::unique_ptr<Node> Node::CopyTree() const
{
    CloneMap clones;
    std::vector<std::pair<const Component*, const ComponentType*>> originals;

    const auto copy = [&](const Node& original, const auto& recurse) -> std::unique_ptr<Node> {
        std::unique_ptr<Node> node(new Node(original._name));
        clones.emplace(&original, node.get());
        node->_tag = original._tag;
        node->_layer = original._layer;
        node->_isActive = original._isActive;
        node->_position = original._position;
        node->_rotation = original._rotation;
        node->_scale = original._scale;
        if (original._rect) {
            node->GetRect().SetPlacement(original._rect->GetPlacement());
        }
        for (const auto& component : original._components) {
            // A component whose type is not registered is left out of the copy.
            if (const ComponentType* type = TypeRegistry::FindComponent(typeid(*component))) {
                Component& added = node->Add(type->Create());
                // Can be set directly, because the node is outside a scene, where Reconcile does
                // nothing.
                added._isEnabled = component->_isEnabled;
                clones.emplace(component.get(), &added);
                originals.emplace_back(component.get(), type);
            }
        }
        for (const auto& child : original._children) {
            node->Adopt(recurse(*child, recurse));
        }
        return node;
    };
    std::unique_ptr<Node> root = copy(*this, copy);

    // Fields come last, since they may refer to any part of the tree.
    for (const auto& [original, type] : originals) {
        // The casts to void pointers give the start of the whole object, which may differ from the
        // address of its Component part.
        type->Info().Clone(dynamic_cast<void*>(clones.at(original)), dynamic_cast<const void*>(original), clones);
    }
    return root;
}

void Node::SetActive(bool isActive)
{
    if (std::exchange(_isActive, isActive) != isActive) {
        RefreshActivity();
    }
}

// Sets the flags of the whole tree first, then creates its components if it has just entered a
// scene, and only then reconciles those affected. So the enable hooks run by the last loop find
// the tree's components created.
void Node::RefreshActivity()
{
    const bool wasInScene = _isInScene;
    std::vector<Component*> affected;
    InheritActivity(affected);
    if (_isInScene && !wasInScene) {
        RunCreateHooks();
    }
    for (Component* component : affected) {
        component->Reconcile();
    }
}

void Node::InheritActivity(std::vector<Component*>& affected)
{
    // Once true this stays true, so RefreshActivity runs the create hooks only on the first entry
    // into a scene.
    const bool isInScene = _isInScene || (_parent && _parent->_isInScene);
    // A node without a parent is never active here; a scene's roots have its holder as their
    // parent.
    const bool isActiveInScene = _isActive && !_isDying && _parent && _parent->_isActiveInScene;
    // Children derive their flags from these two, so the walk can end if neither changes.
    // Switching on a node below an inactive parent stops here.
    if (isInScene == _isInScene && isActiveInScene == _isActiveInScene) {
        return;
    }
    _isInScene = isInScene;
    _isActiveInScene = isActiveInScene;
    for (const auto& component : _components) {
        affected.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->InheritActivity(affected);
    }
}

void Node::RunCreateHooks()
{
    // Gathered first, because the hooks may rearrange the tree.
    std::vector<Component*> descendantsFirst;
    const auto gather = [&](const Node& node, const auto& recurse) -> void {
        for (const auto& child : node._children) {
            // Children go first: for A above B above C, the hooks run in the order C, B, A.
            recurse(*child, recurse);
        }
        for (const auto& component : node._components) {
            descendantsFirst.push_back(component.get());
        }
    };
    gather(*this, gather);
    for (Component* component : descendantsFirst) {
        component->EnsureCreated();
    }
}

void Node::Destroy()
{
    // The exchange queues the node only once, however often this is called.
    if (!std::exchange(_isDoomed, true)) {
        World::Get().DestroyLater(*this);
    }
}

void Node::DestroyNow()
{
    if (!_parent || std::exchange(_isDying, true)) {
        return;
    }
    // With _isDying set the node counts as inactive, so its tree is disabled before the first
    // destroy hook runs.
    RefreshActivity();
    RunDestroyHooks();
    // Comes after the hooks and covers what is left: a child that a hook moved away is no longer
    // in this tree.
    RetireTree();
    World::Get().Bury(Detach());
}

bool Node::IsDoomed() const
{
    // Destroy sets _isDoomed only on the node it is called on, so descendants learn of it by
    // asking upwards.
    return _isDoomed || _isDying || (_parent && _parent->IsDoomed());
}

void Node::RunDestroyHooks()
{
    // This also makes SetParent refuse the node, so a child can be rescued only until its own
    // destroy hooks begin.
    _isDying = true;
    // By index, because a hook may add or remove components.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        _components[i]->RunDestroyHooks();
    }
    for (Node* child : Children()) {
        // A hook may have rescued it.
        if (child->_parent == this) {
            child->RunDestroyHooks();
        }
    }
}

void Node::RetireTree()
{
    Retire();
    for (const auto& component : _components) {
        component->Retire();
    }
    for (const auto& child : _children) {
        child->RetireTree();
    }
}

}  // namespace Velmora
