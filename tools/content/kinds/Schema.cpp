/*
 * Checks authored values against the game's type descriptions and builds their compiled JSON in
 * the same pass. CheckFields looks up the description of a field and Check dispatches on its
 * shape; the two call each other for nested records, lists and maps. On the way, Refer gathers the
 * assets and strings that are named, to be checked later. The descriptions themselves are boiled
 * down to a digest, which the kinds put into their version so that it changes with them.
 */
#include "content/kinds/Schema.h"

#include "content/source/SourceTree.h"
#include "engine/reflect/TypeRegistry.h"
#include "platform/base/Digest.h"

#include <fmt/format.h>

namespace Velmora::Content {

namespace {

using Json = nlohmann::ordered_json;

/// The names of the asset classes that a field of this type can hold; empty if it takes any.
std::string AssetTypesFor(const std::type_info& type)
{
    std::set<std::string_view> names;
    for (const AssetType& candidate : TypeRegistry::AssetTypes()) {
        // Everything is an Asset, so a field of that very type would match all candidates;
        // skipping them leaves the result empty, meaning any type.
        if (type != typeid(Asset) && candidate.IsA(type)) {
            names.insert(candidate.Name);
        }
    }
    return fmt::format("{}", fmt::join(names, " or "));
}

/// Writes out every description, each record once.
class SchemaWriter {
public:
    void Write(std::string_view name, const TypeInfo* type)
    {
        _text += fmt::format("{}{{", name);
        // Guards against endless recursion as well as repetition: a record that contains itself
        // writes empty braces the second time.
        if (type && _seen.insert(type).second) {
            for (const FieldInfo& field : type->Fields()) {
                _text += field.Name;
                Write(field.Type->Shape());
            }
            for (const EventInfo& event : type->Events()) {
                _text += fmt::format("{}()", event.Name);
            }
        }
        _text += '}';
    }

    const std::string& Text() const { return _text; }

private:
    void Write(const FieldShape& shape)
    {
        // All that decides whether a value is accepted and can be written as text goes in here,
        // including the allowed names of an enum, so changing one of them changes the digest.
        _text += fmt::format("({} {} {} {} {})", static_cast<int>(shape.Is), shape.Count, shape.MayBeNull,
                             shape.Type ? shape.Type->name() : "", fmt::join(shape.Names, " "));
        if (shape.Element) {
            Write(shape.Element());
        }
        if (shape.Record) {
            Write("", &shape.Record());
        }
    }

    std::string _text;
    std::set<const TypeInfo*> _seen;
};

// Demands an exact match with one of the known names, and lists them in the error otherwise.
Json CheckName(const Value& value, std::string_view what, std::span<const std::string_view> known)
{
    const std::string name = value.As<std::string>();
    if (std::find(known.begin(), known.end(), name) == known.end()) {
        value.FailUnknown(what, name, known);
    }
    return name;
}

// Gathers the events of all components, sorted and without duplicates, because a clip does not say
// which component its events are meant for.
std::vector<std::string_view> EventNames()
{
    std::set<std::string_view> names;
    for (const ComponentType& component : TypeRegistry::Components()) {
        for (const EventInfo& event : component.Info().Events()) {
            names.insert(event.Name);
        }
    }
    return {names.begin(), names.end()};
}

// Looks at the JSON number itself, so that 1.5 is refused rather than cut down to 1.
Json CheckInteger(const Value& value)
{
    const Json number = value.ToJson();
    if (!number.is_number_integer()) {
        value.FailExpecting("a whole number");
    }
    return number;
}

// Handles shapes that no general rule covers by letting the type's own Judge read the value. A
// shape without a Judge accepts anything.
Json CheckByItsType(const Value& value, const FieldShape& shape)
{
    // Assets cannot be loaded at this point, so whichever one Judge asks for comes back null.
    struct NoAssets final : AssetResolver {
        std::shared_ptr<Asset> Resolve(std::string_view) override { return nullptr; }
    } assets;
    const Json json = value.ToJson();
    try {
        if (shape.Judge) {
            shape.Judge(FieldValue(json, assets));
        }
    } catch (const ContentError& error) {
        // The exception from Judge does not know the source, so it is raised again at the place of
        // the value.
        value.Fail(error.what());
    }
    return json;
}

Json CheckColor(const Value& value)
{
    // Channels from 0 to 1 become bytes, so 1, 0.2, 0, 1 gives "#ff3300ff". Alpha is written even
    // when it is full.
    const glm::ivec4 bytes(glm::round(value.AsColor() * 255.0f));
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b, bytes.a);
}

}  // namespace

const std::string& SchemaDigest()
{
    // Computed on first use and kept. One writer serves all types, so a record shared between them
    // is described just where it first turns up.
    static const std::string digest = [] {
        SchemaWriter writer;
        for (const ComponentType& type : TypeRegistry::Components()) {
            writer.Write(type.Name, &type.Info());
        }
        for (const AssetType& type : TypeRegistry::AssetTypes()) {
            // An asset type without a description still adds its name, so adding or renaming one
            // changes the digest.
            writer.Write(type.Name, type.Info ? &type.Info() : nullptr);
        }
        return Platform::Digest::Sha256(writer.Text());
    }();
    return digest;
}

Json FieldChecker::CheckFields(const Value& fields, const TypeInfo& type, std::string_view owner)
{
    Json checked = Json::object();
    for (const Value::Entry& entry : fields.Entries()) {
        const FieldInfo* field = type.FindField(entry.Key);
        if (!field) {
            std::vector<std::string_view> known;
            for (const FieldInfo& each : type.Fields()) {
                known.push_back(each.Name);
            }
            entry.FailUnknown(owner.empty() ? "field" : fmt::format("{} field", owner), known);
        }
        // Leaving the key out, instead of writing null, is what lets the default stand.
        if (!entry.Value.IsNull()) {
            checked[entry.Key] = Check(entry.Value, field->Type->Shape());
        }
    }
    return checked;
}

Json FieldChecker::Check(const Value& value, const FieldShape& shape)
{
    using Is = FieldShape::Kind;
    // CheckFields has dropped null fields already, so this concerns the items of lists and maps.
    // Other shapes go on to their own check with the null.
    if (value.IsNull() && (shape.MayBeNull || shape.Is == Is::Address || shape.Is == Is::StringKey)) {
        return nullptr;
    }
    Json checked;
    switch (shape.Is) {
    case Is::Bool:
        return value.As<bool>();
    case Is::Integer:
        return CheckInteger(value);
    case Is::Number:
        return value.As<float>();
    case Is::Text:
        return value.As<std::string>();
    case Is::Vector:
        return CheckVector(value, shape.Count);
    case Is::Color:
        return CheckColor(value);
    case Is::Enum:
        return CheckName(value, "value", shape.Names);
    case Is::EventName:
        return CheckName(value, "clip event", EventNames());
    case Is::List:
        checked = Json::array();
        for (const Value& item : value.Items()) {
            checked.push_back(Check(item, shape.Element()));
        }
        return checked;
    case Is::Map:
        checked = Json::object();
        for (const Value::Entry& entry : value.Entries()) {
            checked[entry.Key] = Check(entry.Value, shape.Element());
        }
        return checked;
    case Is::Record:
        // A nested record has no owner to name, so its errors speak of just a "field".
        return CheckFields(value, shape.Record(), {});
    // The reference records which asset types fit; an Address below leaves that empty and so takes
    // any.
    case Is::Asset:
        return Refer(Reference::Target::Asset, ResolvePath(value), AssetTypesFor(*shape.Type), value.Where());
    case Is::Address:
        return Refer(Reference::Target::Asset, ResolvePath(value), {}, value.Where());
    case Is::StringKey:
        return Refer(Reference::Target::StringKey, value.As<std::string>(), {}, value.Where());
    case Is::NodePath:
        // The check is set only while a tree of nodes is being walked, so a plain asset with a
        // node path ends here.
        if (!_checkNodePath) {
            value.Fail("only a template or scene has nodes to refer to");
        }
        _checkNodePath(value, *shape.Type);
        return value.As<std::string>();
    // The only case that leaves the switch; its value goes to CheckByItsType.
    case Is::Any:
        break;
    }
    return CheckByItsType(value, shape);
}

Json FieldChecker::Refer(Reference::Target target, std::string name, std::string assetType, Location where)
{
    // An empty name refers to nothing, so it is compiled as it is but not recorded for the later
    // check.
    if (!name.empty()) {
        _references.push_back({target, name, std::move(assetType), where});
    }
    return name;
}

Json CheckVector(const Value& value, int count)
{
    // A single number stands for all elements: with a count of 3, the value 2 gives [2, 2, 2]. A
    // list must have exactly the right length.
    if (!value.IsNumber() && (!value.IsList() || std::ssize(value.Items()) != count)) {
        value.FailExpecting(fmt::format("a list of {} numbers", count));
    }
    Json numbers = Json::array();
    for (int i = 0; i < count; ++i) {
        numbers.push_back((value.IsNumber() ? value : value.Items()[i]).As<float>());
    }
    return numbers;
}

}  // namespace Velmora::Content
