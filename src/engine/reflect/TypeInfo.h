// What the engine knows about an authored type: its fields and its clip events. One description serves loading,
// cloning, animating and the content check.
#pragma once

#include "engine/base/Object.h"
#include "engine/reflect/FieldValue.h"

#include <functional>
#include <typeindex>
#include <unordered_map>

namespace Velmora {

struct ClipEvent;
class TypeInfo;

/// What an author may write for a field.
struct FieldShape {
    enum class Kind {
        Bool,
        Integer,
        Number,
        Text,
        /// `Count` numbers, or one for them all.
        Vector,
        Color,
        /// One of `Names`.
        Enum,
        /// Of `Element`.
        List,
        /// From texts to `Element`.
        Map,
        /// A map of the fields of `Record`.
        Record,
        /// The address of an asset of `Type`, or null.
        Asset,
        /// The address of any asset, or null.
        Address,
        /// The path of a node, or null. Unless `Type` is `Node`, the node carries a component of that type.
        NodePath,
        StringKey,
        /// The name of an event that some component describes.
        EventName,
        /// Left to the type to judge when it is read.
        Any,
    };

    Kind Is = Kind::Any;
    int Count = 0;
    const std::type_info* Type = nullptr;
    std::vector<std::string_view> Names;
    // Functions, since a record may hold a list of its own kind.
    FieldShape (*Element)() = nullptr;
    const TypeInfo& (*Record)() = nullptr;
    bool MayBeNull = false;
    /// For `Any`: throws `ContentError` at a value that the type would not read. Must be safe on any thread.
    void (*Judge)(const FieldValue& value) = nullptr;
};

/// From the nodes and components of an original to those of its copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// The operations on one C++ type of field.
struct FieldType {
    const std::type_info& Type;
    FieldShape (*Shape)();
    void (*Read)(void* field, const FieldValue& value);
    /// Copies, and turns references into the original's tree into references into the copy's.
    void (*Clone)(void* field, const void* original, const CloneMap& clones);
};

/// `object` always points at the complete object: `dynamic_cast<void*>(component)`.
struct FieldInfo {
    std::string_view Name;
    const FieldType* Type;
    std::function<void*(void* object)> Locate;
};

struct EventInfo {
    std::string_view Name;
    std::function<void(void* object, const ClipEvent& event)> Call;
};

class TypeInfo {
public:
    explicit TypeInfo(std::type_index type) : _lineage{type} {}

    const std::vector<FieldInfo>& Fields() const { return _fields; }
    const std::vector<EventInfo>& Events() const { return _events; }
    const FieldInfo* FindField(std::string_view name) const;
    const EventInfo* FindEvent(std::string_view name) const;

    /// Whether this is that type, or has described it as a base.
    bool IsA(std::type_index type) const;

    /// Reads a map of fields, passing over the key `ignored`. Throws `ContentError`, which names the field.
    void Read(void* object, const FieldValue& fields, std::string_view ignored = {}) const;
    void Clone(void* object, const void* original, const CloneMap& clones) const;

    void Add(FieldInfo field);
    void Add(EventInfo event);
    void Inherit(const TypeInfo& base, void* (*upcast)(void*));

private:
    std::vector<std::type_index> _lineage;
    std::vector<FieldInfo> _fields;
    std::vector<EventInfo> _events;
};

}  // namespace Velmora
