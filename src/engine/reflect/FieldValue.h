// One authored value on its way into a field.
#pragma once

#include "engine/base/Asset.h"
#include "engine/base/Color.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <vector>

namespace Velmora {

class Node;

/// A view into a compiled document. Asking for the wrong kind of value throws `ContentError`.
class FieldValue {
public:
    /// `node` is where node paths start from, for the fields of a component.
    FieldValue(const nlohmann::ordered_json& json, AssetResolver& assets, Node* node = nullptr)
        : _json(&json), _assets(&assets), _node(node)
    {
    }

    FieldValue SeenFrom(Node& node) const { return {*_json, *_assets, &node}; }

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsMap() const;

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    std::string_view AsText() const;
    /// A list of `count` numbers, or one number that stands for them all.
    Vec4 AsVector(int count) const;
    Color AsColor() const;
    /// Empty for null or "".
    std::shared_ptr<Asset> AsAsset() const;
    /// Empty for null. See `Node::Find` for the paths.
    Node* AsNode() const;

    std::vector<FieldValue> Items() const;
    std::vector<std::pair<std::string_view, FieldValue>> Members() const;
    std::optional<FieldValue> Member(std::string_view name) const;

    const nlohmann::ordered_json& Json() const { return *_json; }

    /// Throws "expected <what>, found <this value>".
    [[noreturn]] void Reject(std::string_view what) const;

private:
    const nlohmann::ordered_json* _json;
    AssetResolver* _assets;
    Node* _node;
};

/// Parses a compiled document, which is MessagePack. Throws `ContentError`.
nlohmann::ordered_json ParseDocument(AssetBytes bytes);

}  // namespace Velmora
