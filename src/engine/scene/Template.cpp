/*
 * Turns an authored document into a tree of nodes that can be copied. Reading takes two passes:
 * `ReadNode` walks the document depth first, making nodes and bare components and queuing the
 * fields of each component, and `ReadTree` then works off the queue in the same order. The
 * finished tree stays in `_root`, and `Root` gives it the asset's name once there is one.
 */
#include "engine/scene/Template.h"

#include "engine/reflect/Describe.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Velmora {

VELMORA_ASSET(Template, ".prefab", ".scene");

namespace {

constexpr std::string_view EnabledKey = "enabled";

/// Reads a document into a tree. Fields wait until the whole tree exists, since they may refer to any part of it.
class TreeReader {
public:
    void ReadTree(Node& root, const FieldValue& document)
    {
        ReadNode(root, document);
        for (const PendingFields& pending : _pending) {
            try {
                // The cast yields the address of the complete object, which may differ from that
                // of its `Component` base.
                pending.Type->Info().Read(dynamic_cast<void*>(pending.Target), pending.Fields, EnabledKey);
            } catch (const ContentError& error) {
                throw ContentError(
                    fmt::format("{}: {}: {}", pending.Target->GetNode().Path(), pending.Type->Name, error.what()));
            }
        }
    }

private:
    // `Target` is not owned; the tree being read keeps it alive until the queue is worked off.
    struct PendingFields {
        Component* Target;
        const ComponentType* Type;
        FieldValue Fields;
    };

    template <class T>
    static T Get(const FieldValue& map, std::string_view key, T fallback)
    {
        const std::optional<FieldValue> value = map.Member(key);
        return value ? ReadField<T>(*value) : fallback;
    }

    void ReadNode(Node& node, const FieldValue& source)
    {
        if (!source.IsMap()) {
            source.Reject("a node");
        }
        node.SetName(Get<std::string>(source, "name", ""));
        node.SetTag(Get<std::string>(source, "tag", ""));
        node.SetLayer(Layer(Get(source, "layer", std::string(Layer().Name()))));
        node.SetActive(Get(source, "active", true));
        node.SetLocalPosition(Get(source, "position", Vec3(0)));
        node.SetLocalEuler(Get(source, "rotation", Vec3(0)));
        node.SetLocalScale(Get(source, "scale", Vec3(1)));
        // An empty `rect` puts the anchors and the pivot at 0.5 and leaves the size at zero.
        if (const auto rect = source.Member("rect")) {
            node.GetRect().SetPlacement({Get(*rect, "anchorMin", Vec2(0.5f)), Get(*rect, "anchorMax", Vec2(0.5f)),
                                         Get(*rect, "pivot", Vec2(0.5f)), Get(*rect, "position", Vec2(0)),
                                         Get(*rect, "size", Vec2(0))});
        }
        if (const auto components = source.Member("components")) {
            for (const auto& [name, fields] : components->Members()) {
                // Keys in a map are meant to be unique, so a second component of one type needs a
                // suffix: `Light#2` yields `Light`, and a name without `#` is kept whole.
                ReadComponent(node, name.substr(0, name.find('#')), fields);
            }
        }
        if (const auto children = source.Member("children")) {
            for (const FieldValue& child : children->Items()) {
                ReadNode(Node::Create({}, &node), child);
            }
        }
    }

    void ReadComponent(Node& node, std::string_view typeName, const FieldValue& fields)
    {
        const ComponentType* type = TypeRegistry::FindComponent(typeName);
        if (!type) {
            throw ContentError(fmt::format("{}: unknown component \"{}\"", node.Path(), typeName));
        }
        Component& component = node.Add(type->Create());
        component.SetEnabled(Get(fields, EnabledKey, true));
        _pending.push_back({&component, type, fields.SeenFrom(node)});
    }

    std::vector<PendingFields> _pending;
};

}  // namespace

Template::Template(const FieldValue& document) : _root(new Node({}))
{
    // Should reading throw, the half-built tree is freed with `_root`.
    TreeReader().ReadTree(*_root, document);
}

std::shared_ptr<Template> Template::Read(AssetBytes bytes, AssetResolver& assets)
{
    // `ordered_json` keeps keys as written, where plain `json` would sort them, and components are
    // added by walking such keys.
    const nlohmann::ordered_json document = ParseDocument(bytes);
    return std::make_shared<Template>(FieldValue(document, assets));
}

Node& Template::Root() const
{
    // An asset learns its name only after it has been read.
    if (!Name().empty()) {
        // Overrides the `name` that the document gave its root node.
        _root->SetName(Name());
    }
    return *_root;
}

}  // namespace Velmora
