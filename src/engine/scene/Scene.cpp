#include "engine/scene/Scene.h"

#include "engine/scene/Template.h"

namespace Velmora {

Scene::Scene(std::string name) : _holder(new Node(std::move(name)))
{
    _holder->_holderOf = this;
    _holder->_isInScene = true;
    _holder->_isActiveInScene = true;
}

void Scene::Populate(const Template& source)
{
    const std::unique_ptr<Node> copy = source.Root().CopyTree();
    const std::vector<Node*> roots = copy->Children();
    std::vector<Component*> components;
    for (Node* root : roots) {
        _holder->Adopt(root->Detach()).InheritActivity(components);
    }
    for (Node* root : roots) {
        root->RunCreateHooks();
    }
    for (Component* component : components) {
        component->Reconcile();
    }
}

void Scene::Adopt(Node& node)
{
    node.SetParent(_holder.get());
}

void Scene::Clear()
{
    // Everything is disabled before anything is destroyed, so disable hooks still find their neighbours.
    for (Node* root : Roots()) {
        root->SetActive(false);
    }
    // Destroy hooks may leave new roots behind.
    for (int pass = 0; pass < 2; ++pass) {
        for (Node* root : Roots()) {
            if (root->GetScene() == this) {
                root->DestroyNow();
            }
        }
    }
}

}  // namespace Velmora
