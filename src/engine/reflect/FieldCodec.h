// How each C++ type is written in content. Specialise `FieldCodec` to add one.
#pragma once

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Node.h"
#include "platform/base/EnumNames.h"

#include <map>

namespace Velmora {

template <class T>
class TypeBuilder;

/// Has a `Describe` of its own, not merely an inherited one.
template <class T>
concept Described = requires(TypeBuilder<T>& type)
{
    // An inherited Describe takes the builder of the base, to which this builder does not convert,
    // so the call is ill-formed and the concept is false.
    T::Describe(type);
};

// Defined in Describe.h and declared here because the codec for records refers to it.
template <class T>
const TypeInfo& TypeOf();

/// Needs `Shape()` and `Read(field, value)`; and `Relink(field, clones)` if the field can refer to nodes.
template <class T>
struct FieldCodec;

// Does nothing for a codec without a Relink, so containers can call it on their items whatever the
// type.
template <class T>
void Relink(T& field, const CloneMap& clones)
{
    if constexpr (requires { FieldCodec<T>::Relink(field, clones); }) {
        FieldCodec<T>::Relink(field, clones);
    }
}

// Hides the C++ type behind plain function pointers, so that TypeInfo can handle a field through
// void*. The pointers passed in must really point to a T.
template <class T>
inline constexpr FieldType FieldTypeOf{
    typeid(T),
    &FieldCodec<T>::Shape,
    [](void* field, const FieldValue& value) { FieldCodec<T>::Read(*static_cast<T*>(field), value); },
    [](void* field, const void* original, const CloneMap& clones) {
        // The value is copied first and the copy relinked afterwards, so the original is not
        // changed.
        Relink(*static_cast<T*>(field) = *static_cast<const T*>(original), clones);
    },
};

/// Reads a value of any type that has a codec.
template <class T>
T ReadField(const FieldValue& value)
{
    // Starts from the type's defaults, which a record keeps for the fields that the value leaves
    // out.
    T field{};
    FieldCodec<T>::Read(field, value);
    return field;
}

// Supplies the shape for types that are described by their kind alone; the codec derived from it
// adds Read.
template <FieldShape::Kind Kind>
struct PlainCodec {
    static FieldShape Shape() { return {.Is = Kind}; }
};

// bool is integral too, but a full specialisation is preferred to the constrained one below, so a
// flag is read as true or false and not as a number.
template <>
struct FieldCodec<bool> : PlainCodec<FieldShape::Kind::Bool> {
    static void Read(bool& field, const FieldValue& value) { field = value.AsBool(); }
};

template <std::integral T>
struct FieldCodec<T> : PlainCodec<FieldShape::Kind::Integer> {
    static void Read(T& field, const FieldValue& value) { field = static_cast<T>(value.AsInteger()); }
};

template <std::floating_point T>
struct FieldCodec<T> : PlainCodec<FieldShape::Kind::Number> {
    static void Read(T& field, const FieldValue& value) { field = static_cast<T>(value.AsNumber()); }
};

template <>
struct FieldCodec<std::string> : PlainCodec<FieldShape::Kind::Text> {
    static void Read(std::string& field, const FieldValue& value) { field = value.AsText(); }
};

template <>
struct FieldCodec<Color> : PlainCodec<FieldShape::Kind::Color> {
    static void Read(Color& field, const FieldValue& value) { field = value.AsColor(); }
};

template <>
struct FieldCodec<AssetRef> : PlainCodec<FieldShape::Kind::Address> {
    // Null has to be caught here, since AsText rejects it; it clears the address.
    static void Read(AssetRef& field, const FieldValue& value) { field.Address = value.IsNull() ? "" : value.AsText(); }
};

template <>
struct FieldCodec<StringKey> : PlainCodec<FieldShape::Kind::StringKey> {
    static void Read(StringKey& field, const FieldValue& value) { field.Key = value.IsNull() ? "" : value.AsText(); }
};

template <glm::length_t Count>
struct FieldCodec<glm::vec<Count, float>> {
    static FieldShape Shape() { return {.Is = FieldShape::Kind::Vector, .Count = Count}; }
    static void Read(glm::vec<Count, float>& field, const FieldValue& value)
    {
        // AsVector gives four components, and the constructor drops those beyond Count. A lone 2
        // thus fills a Vec3 as (2, 2, 2).
        field = glm::vec<Count, float>(value.AsVector(Count));
    }
};

/// [x, y, width, height]
template <>
struct FieldCodec<Rect> {
    static FieldShape Shape() { return FieldCodec<Vec4>::Shape(); }
    static void Read(Rect& field, const FieldValue& value)
    {
        // A single number is accepted here as well: 8 gives a position of (8, 8) and a size of 8
        // by 8.
        const Vec4 numbers = value.AsVector(4);
        field = {numbers.x, numbers.y, numbers.z, numbers.w};
    }
};

template <NamedEnum E>
struct FieldCodec<E> {
    static FieldShape Shape()
    {
        FieldShape shape{.Is = FieldShape::Kind::Enum};
        for (const auto& entry : EnumEntries<E>) {
            shape.Names.push_back(entry.Name);
        }
        return shape;
    }

    static void Read(E& field, const FieldValue& value)
    {
        const std::optional<E> parsed = ParseEnum<E>(value.AsText());
        // Reject throws, so past this check the result holds a member. The field keeps its old
        // value on failure.
        if (!parsed) {
            value.Reject("a member of its enumeration");
        }
        field = *parsed;
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static FieldShape Shape()
    {
        // The shape of the inner type is kept, and only the permission to be null is added.
        FieldShape shape = FieldCodec<T>::Shape();
        shape.MayBeNull = true;
        return shape;
    }

    static void Read(std::optional<T>& field, const FieldValue& value)
    {
        // Null is handled before the inner codec sees it, so that codec need not accept null
        // itself.
        field = value.IsNull() ? std::nullopt : std::optional(ReadField<T>(value));
    }

    static void Relink(std::optional<T>& field, const CloneMap& clones)
    {
        if (field) {
            Velmora::Relink(*field, clones);
        }
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    // Element points to the function and does not hold its result, so a type that contains a list
    // of itself causes no endless recursion here.
    static FieldShape Shape() { return {.Is = FieldShape::Kind::List, .Element = &FieldCodec<T>::Shape}; }

    static void Read(std::vector<T>& field, const FieldValue& value)
    {
        // Content replaces the list and does not add to it. Null leaves it empty, because Items
        // yields nothing for null.
        field.clear();
        for (const FieldValue& item : value.Items()) {
            field.push_back(ReadField<T>(item));
        }
    }

    static void Relink(std::vector<T>& field, const CloneMap& clones)
    {
        for (T& item : field) {
            Velmora::Relink(item, clones);
        }
    }
};

template <class T, class Compare>
struct FieldCodec<std::map<std::string, T, Compare>> {
    using Map = std::map<std::string, T, Compare>;

    static FieldShape Shape() { return {.Is = FieldShape::Kind::Map, .Element = &FieldCodec<T>::Shape}; }

    static void Read(Map& field, const FieldValue& value)
    {
        field.clear();
        for (const auto& [key, item] : value.Members()) {
            // Where Compare treats two keys as equal, the first stays, since emplace does not
            // overwrite.
            field.emplace(key, ReadField<T>(item));
        }
    }

    static void Relink(Map& field, const CloneMap& clones)
    {
        for (auto& entry : field) {
            Velmora::Relink(entry.second, clones);
        }
    }
};

/// A record: a copyable struct that describes its fields.
template <Described T>
struct FieldCodec<T> {
    // The address of TypeOf is stored without a call, so a record's description can be built while
    // it refers to itself.
    static FieldShape Shape() { return {.Is = FieldShape::Kind::Record, .Record = &TypeOf<T>}; }
    static void Read(T& field, const FieldValue& value) { TypeOf<T>().Read(&field, value); }
    // Clones the record onto itself: each described field is assigned its own value and then
    // relinked, which reaches references nested at any depth.
    static void Relink(T& field, const CloneMap& clones) { TypeOf<T>().Clone(&field, &field, clones); }
};

template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static FieldShape Shape() { return {.Is = FieldShape::Kind::Asset, .Type = &typeid(T), .MayBeNull = true}; }

    static void Read(std::shared_ptr<T>& field, const FieldValue& value)
    {
        const std::shared_ptr<Asset> asset = value.AsAsset();
        field = std::dynamic_pointer_cast<T>(asset);
        // No asset at all is accepted and leaves the field empty. An asset that is present but
        // fails the cast is of another type.
        if (asset && !field) {
            value.Reject("another kind of asset");
        }
    }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static FieldShape Shape() { return {.Is = FieldShape::Kind::NodePath, .Type = &typeid(T), .MayBeNull = true}; }

    static void Read(Ref<T>& field, const FieldValue& value)
    {
        Node* node = value.AsNode();
        field = node ? node->As<T>() : nullptr;
        // A null path clears the reference; a node that was found but lacks the wanted type is an
        // error.
        if (node && !field) {
            value.Reject("a node that carries the right component");
        }
    }

    static void Relink(Ref<T>& field, const CloneMap& clones)
    {
        // A target missing from the map was not cloned along, so the reference keeps pointing at
        // it.
        if (const auto clone = clones.find(field.Get()); clone != clones.end()) {
            field = static_cast<T*>(clone->second);
        }
    }
};

}  // namespace Velmora
