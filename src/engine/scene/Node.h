// One thing in a scene: a name, a place, children and components.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RectTransform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

class Scene;

/// Whether a node that changes parent stays where it is in the world, or keeps its local values.
enum class Keep { WorldPose, LocalPose };

/// The scene owns nodes; hold one in a `Ref<Node>`. A node's memory is freed only between frames, so a plain pointer
/// is safe within the function that fetched it, whatever the hooks it calls may do.
class Node final : public Object {
public:
    /// A new empty node, as the last child of `parent` or a root of the active scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    /// A copy of this tree and its components' described fields, placed like `Create`. Its create and enable hooks
    /// have run when this returns.
    Node& Clone(Node* parent = nullptr) const;

    /// At the end of the frame, with its children.
    void Destroy();
    void DestroyNow();
    /// Whether this node or an ancestor has been told to go.
    bool IsDoomed() const;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from its root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }

    /// Its own flag.
    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive);
    /// It and all its ancestors are active.
    bool IsActiveInScene() const { return _isActiveInScene; }
    /// False for the nodes of a template.
    bool IsInScene() const { return _isInScene; }
    Scene* GetScene() const;
    /// Makes it a root that scene loads spare.
    void KeepAcrossScenes();

    // The tree.

    /// Null for a root.
    Node* Parent() const { return _parent && !_parent->_holderOf ? _parent : nullptr; }
    Node& Root();
    /// As the last child; null makes it a root of its scene.
    void SetParent(Node* parent, Keep keep = Keep::WorldPose);
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children[index]; }
    /// A snapshot, so the loop may move or destroy them.
    std::vector<Node*> Children() const;
    int SiblingIndex() const;
    /// Clamped to the last place.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// Follows names joined by "/", inactive ones too; ".." is the parent. With a type, gives that node's component.
    template <class T = Node>
    T* Find(std::string_view path)
    {
        Node* node = FindNode(path);
        return node ? node->As<T>() : nullptr;
    }

    /// For what the content must hold. Throws `ContentError`, naming both nodes.
    template <class T = Node>
    T& Require(std::string_view path = ".")
    {
        T* found = Find<T>(path);
        if (!found) {
            ReportMissing(path);
        }
        return *found;
    }

    /// The first descendant of that name, depth first, inactive ones too.
    Node* FindDescendant(std::string_view name);

    // Components. `T` may be a base class or an interface.

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Its create hook runs at once.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Add(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }

    Component& Add(std::unique_ptr<Component> component);

    template <class T>
    T* Get() const
    {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd()
    {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    /// The node itself when `T` is `Node`, else its component.
    template <class T>
    T* As()
    {
        if constexpr (std::is_same_v<T, Node>) {
            return this;
        } else {
            return Get<T>();
        }
    }

    /// On this node or the nearest ancestor.
    template <class T>
    T* GetInParents() const
    {
        T* match = Get<T>();
        return match || !_parent ? match : _parent->GetInParents<T>();
    }

    /// On this node or below, depth first, inactive ones too.
    template <class T>
    T* GetInChildren() const
    {
        T* match = Get<T>();
        for (auto child = _children.begin(); !match && child != _children.end(); ++child) {
            match = (*child)->template GetInChildren<T>();
        }
        return match;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const
    {
        std::vector<T*> matches;
        for (Component* component : ComponentsInTree()) {
            if (T* match = dynamic_cast<T*>(component)) {
                matches.push_back(match);
            }
        }
        return matches;
    }

    // Its place.

    Vec3 LocalPosition() const;
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalEuler() const { return ToEuler(_rotation); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales down to here; exact unless a turned child has an unevenly scaled parent.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    const Mat4& WorldMatrix() const
    {
        RefreshPose();
        return _worldMatrix;
    }

    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    /// An axis scaled to nothing counts as unscaled.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Differs from its last reading if the node may have moved or changed size since.
    std::uint32_t PoseVersion() const;

    /// For a node that physics steps move: it is drawn between its last two steps.
    void SetInterpolated(bool isInterpolated);

    bool HasRect() const { return _rect != nullptr; }
    /// Gives the node a rectangle if it has none.
    RectTransform& GetRect();

private:
    friend class Component;
    friend class RectTransform;
    friend class Scene;
    friend class Template;
    friend class World;

    explicit Node(std::string name) : _name(std::move(name)) {}

    Node* FindNode(std::string_view path);
    [[noreturn]] void ReportMissing(std::string_view path) const;
    std::vector<Component*> ComponentsInTree() const;

    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    std::unique_ptr<Component> Release(Component& component);
    std::unique_ptr<Node> CopyTree() const;

    /// Brings the flags of this tree in line with its parent, and gathers the components that are affected.
    void InheritActivity(std::vector<Component*>& affected);
    void RefreshActivity();
    void RunCreateHooks();
    void RunDestroyHooks();
    void RetireTree();

    void MarkMoved();
    void RecomputePose() const;
    void RefreshPose() const
    {
        if (_isPoseStale) {
            RecomputePose();
        }
    }

    std::string _name;
    std::string _tag;
    Node* _parent = nullptr;
    /// Set on the unseen node that holds a scene's roots.
    Scene* _holderOf = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::unique_ptr<RectTransform> _rect;

    /// With a rectangle, only z counts.
    Vec3 _position{0};
    Quat _rotation;
    Vec3 _scale{1};
    mutable Mat4 _worldMatrix{1};
    mutable std::uint32_t _poseVersion = 0;
    /// When set, it is set on every descendant too.
    mutable bool _isPoseStale = true;

    Layer _layer;
    bool _isActive = true;
    bool _isActiveInScene = false;
    bool _isInScene = false;
    bool _isDoomed = false;
    bool _isDying = false;
};

}  // namespace Velmora
