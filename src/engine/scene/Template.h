// An authored tree of nodes to make copies of: a dialog, a car, a whole scene.
#pragma once

#include "engine/base/Asset.h"
#include "engine/scene/Node.h"

namespace Velmora {

class FieldValue;

class Template final : public Asset {
public:
    /// Throws `ContentError`, which names the node and field at fault.
    explicit Template(const FieldValue& document);

    static std::shared_ptr<Template> Read(AssetBytes bytes, AssetResolver& assets);

    /// The original. It is in no scene and its hooks never run, but it can be searched and read.
    Node& Root() const;

    /// As the last child of `parent`, or a root of the active scene. The copy takes the template's name.
    Node& Instantiate(Node* parent = nullptr) const { return Root().Clone(parent); }

private:
    std::unique_ptr<Node> _root;
};

}  // namespace Velmora
