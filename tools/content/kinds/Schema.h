// Holds authored values to the type descriptions of the game.
#pragma once

#include "content/Kind.h"
#include "engine/reflect/TypeInfo.h"

#include <nlohmann/json.hpp>

namespace Velmora::Content {

/// Changes whenever a component, an asset type, a field or an event does.
const std::string& SchemaDigest();

/// Turns values into their compiled form, and throws at the first that the game would not take.
class FieldChecker {
public:
    /// Throws unless the path leads to a node that is, or carries, the type.
    using NodePathCheck = std::function<void(const Value& path, const std::type_info& type)>;

    /// A field that is null keeps its default. `owner` is the name of the type, for messages.
    nlohmann::ordered_json CheckFields(const Value& fields, const TypeInfo& type, std::string_view owner);

    /// Without one, there are no nodes to refer to.
    void SetNodePathCheck(NodePathCheck check) { _checkNodePath = std::move(check); }

    /// The assets and strings named so far, which can only be checked when everything is compiled.
    const std::vector<Reference>& References() const { return _references; }

private:
    nlohmann::ordered_json Check(const Value& value, const FieldShape& shape);
    nlohmann::ordered_json Refer(Reference::Target target, std::string name, std::string assetType, Location where);

    NodePathCheck _checkNodePath;
    std::vector<Reference> _references;
};

/// A list of `count` numbers, from such a list or from one number.
nlohmann::ordered_json CheckVector(const Value& value, int count);

}  // namespace Velmora::Content
