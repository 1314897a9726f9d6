// Templates and scenes: trees of nodes with components.
#include "content/kinds/DescribedKind.h"

#include "content/kinds/RectShorthand.h"
#include "engine/reflect/TypeRegistry.h"

#include <fmt/format.h>

namespace Velmora::Content {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view EnabledKey = "enabled";

// Finds the component type a key stands for. Whatever follows a '#' is ignored, so keys such as
// "Name" and "Name#2" give one node two components of the same type; without a '#' the whole key
// is the name.
const ComponentType& TypeOf(const Value::Entry& component)
{
    const std::string name = component.Key.substr(0, component.Key.find('#'));
    if (const ComponentType* type = TypeRegistry::FindComponent(name)) {
        return *type;
    }
    std::vector<std::string_view> known;
    for (const ComponentType& type : TypeRegistry::Components()) {
        known.push_back(type.Name);
    }
    throw SourceError(component.Where, DescribeUnknown("component", name, known));
}

// Resolves the shorthand here, so the compiled document holds five explicit pairs whichever way
// the author wrote the rectangle.
Json CompileRect(const Value& rect)
{
    const RectTransform::Placement placement = ReadRect(rect);
    const auto pair = [](Vec2 vector) { return Json::array({vector.x, vector.y}); };
    return {{"anchorMin", pair(placement.AnchorMin)},
            {"anchorMax", pair(placement.AnchorMax)},
            {"pivot", pair(placement.Pivot)},
            {"position", pair(placement.AnchoredPosition)},
            {"size", pair(placement.SizeDelta)}};
}

// Gives the first child of that name, so later siblings with the same name cannot be reached by a
// path. A failure is reported at the path that was being followed, not at the node.
const Value& ChildNamed(const Value& node, std::string_view name, const Value& path)
{
    std::vector<std::string> names;
    for (const Value& child : node.Optional("children").Items()) {
        // Each name is kept as it is compared, so that a failed search can list the names that do
        // exist.
        if (names.emplace_back(child.Get<std::string>("name", "")) == name) {
            return child;
        }
    }
    path.FailUnknown("node", name, std::vector<std::string_view>(names.begin(), names.end()));
}

// Throws unless one of the node's components is of the wanted type or derives from it. If no
// registered component type does, there is nothing to compare with and the path is accepted.
void CheckCarries(const Value& node, const std::type_info& wanted, const Value& path)
{
    const auto isWanted = [&wanted](const ComponentType& type) { return type.Info().IsA(wanted); };
    // Neither a plain node nor an interface is the described base of anything.
    const auto& types = TypeRegistry::Components();
    const auto example = std::find_if(types.begin(), types.end(), isWanted);
    const std::span<const Value::Entry> carried = node.Optional("components").Entries();
    if (example != types.end() &&
        std::none_of(carried.begin(), carried.end(), [&](const auto& each) { return isWanted(TypeOf(each)); })) {
        // The message prefers the name of the wanted type itself. A base that is not registered as
        // a component has none, so the first type derived from it is named instead.
        const ComponentType* exact = TypeRegistry::FindComponent(wanted);
        path.Fail(fmt::format("the node '{}' has no {}", path.As<std::string>(), (exact ? *exact : *example).Name));
    }
}

// Walks a tree of nodes depth first and compiles it. FieldChecker knows nothing of nodes, so for
// as long as this object lives it lends the checker a callback that resolves node paths from the
// node now being walked.
class TreeChecker {
public:
    explicit TreeChecker(FieldChecker& fields) : _fields(fields)
    {
        _fields.SetNodePathCheck(
            [this](const Value& path, const std::type_info& type) { CheckCarries(Follow(path), type, path); });
    }

    // The callback holds this object's address, so it must be gone from the checker, which lives
    // longer.
    ~TreeChecker() { _fields.SetNodePathCheck({}); }

    Json CheckNode(const Value& node)
    {
        node.AllowKeys(
            {"name", "active", "tag", "layer", "position", "rotation", "scale", "rect", "components", "children"});
        // The lineage is empty only at the root, which may therefore go without a name; any node
        // below it needs one for paths to find it.
        if (!_lineage.empty() && node.Get<std::string>("name", "").empty()) {
            node.Fail("a node needs a name");
        }
        // Must come before the properties are checked, because a node path in a component starts
        // from the last node of the lineage. The matching pop makes the parent current again
        // before its next child.
        _lineage.push_back(&node);
        Json checked = Json::object();
        for (const Value::Entry& entry : node.Entries()) {
            // A null property is left out of the compiled node altogether.
            if (!entry.Value.IsNull()) {
                checked[entry.Key] = CheckProperty(entry.Key, entry.Value);
            }
        }
        _lineage.pop_back();
        return checked;
    }

private:
    Json CheckProperty(std::string_view key, const Value& value)
    {
        if (key == "position" || key == "rotation" || key == "scale") {
            return CheckVector(value, 3);
        }
        if (key == "active") {
            return value.As<bool>();
        }
        if (key == "rect") {
            return CompileRect(value);
        }
        if (key == "components") {
            return CheckComponents(value);
        }
        // What remains besides the children is name, tag and layer, since CheckNode has already
        // refused other keys.
        if (key != "children") {
            return value.As<std::string>();
        }
        Json children = Json::array();
        for (const Value& child : value.Items()) {
            children.push_back(CheckNode(child));
        }
        return children;
    }

    Json CheckComponents(const Value& components)
    {
        Json checked = Json::object();
        for (const Value::Entry& component : components.Entries()) {
            const ComponentType& type = TypeOf(component);
            Value fields = component.Value;
            // This key belongs to the component as a whole and is not among its described fields,
            // so CheckFields must not see it.
            fields.Remove(EnabledKey);
            // An ordered_json object stores its members in a vector, so this reference holds only
            // until the next key is added to the parent object.
            Json& compiled = checked[component.Key] = _fields.CheckFields(fields, type.Info(), type.Name);
            // Written only when false; a compiled component without the key is an enabled one.
            if (!component.Value.Get(EnabledKey, true)) {
                compiled[std::string(EnabledKey)] = false;
            }
        }
        return checked;
    }

    /// Goes the way of `Node::Find`, from the node being checked.
    const Value& Follow(const Value& path) const
    {
        // Works on a copy, so that following a path leaves the walk undisturbed. From a node A
        // directly under the root, "../B/C" drops A, then adds the root's child B and B's child C.
        // A leading slash is ignored, so such a path also starts at the current node.
        std::vector<const Value*> lineage = _lineage;
        for (const std::filesystem::path& step : std::filesystem::path(path.As<std::string>()).relative_path()) {
            if (step == "..") {
                lineage.pop_back();
                // Stepping above the root fails at once, which keeps the lineage from being empty
                // when its last node is used.
                if (lineage.empty()) {
                    path.Fail("the path leads out of the template");
                }
            } else if (!step.empty() && step != ".") {
                lineage.push_back(&ChildNamed(*lineage.back(), step.string(), path));
            }
        }
        return *lineage.back();
    }

    FieldChecker& _fields;
    /// From the root down to the node being checked.
    std::vector<const Value*> _lineage;
};

class NodeKind final : public DescribedKind {
public:
    using DescribedKind::DescribedKind;

    std::string AssetType(const Source&) const override { return "Template"; }

private:
    Json Check(const Source& source, FieldChecker& checker) const override
    {
        // The root of a scene may hold nothing but a name and children, which is stricter than
        // what CheckNode allows for a node.
        if (Ending() == ".scene") {
            source.Document.AllowKeys({"name", "children"});
        }
        // The temporary lives until the whole tree is compiled, and its destructor then takes the
        // node path check out of the checker.
        return TreeChecker(checker).CheckNode(source.Document);
    }
};

[[maybe_unused]] const bool AreNodeKindsRegistered =
    Kind::Register(std::make_unique<NodeKind>(".prefab")) && Kind::Register(std::make_unique<NodeKind>(".scene"));

}  // namespace

}  // namespace Velmora::Content
