// A named set of root nodes that come and go together.
#pragma once

#include "engine/scene/Node.h"

namespace Velmora {

class Template;

class Scene final : public Object {
public:
    explicit Scene(std::string name);

    const std::string& Name() const { return _holder->Name(); }
    std::vector<Node*> Roots() const { return _holder->Children(); }
    /// The unseen node whose children are the roots, for walking or searching the whole scene.
    Node& Holder() const { return *_holder; }

    /// Copies the children of the template's root in as roots. All exist before any create hook runs.
    void Populate(const Template& source);
    /// Makes a node a root of this scene.
    void Adopt(Node& node);
    /// Destroys every root at once.
    void Clear();

private:
    friend class World;

    std::unique_ptr<Node> _holder;
};

}  // namespace Velmora
