/*
 * Converts level records to MessagePack and back. One table of keys per map record drives both
 * directions, so a field's name is written down once. Reading checks the size and completeness of
 * the bytes, unpacks them into a tree of objects and decodes that tree recursively, choosing at
 * compile time between integer, map, pair and list. Writing makes the same choice in reverse.
 * Errors of the library leave the reader as `ReadError`.
 */
#include "game/levels/LevelFormat.h"

#include <msgpack.hpp>

#include <span>
#include <tuple>

namespace Velmora::LevelFormat {
namespace {

template <class Record, class Value>
struct Field {
    std::string_view Key;
    Value Record::*Member;
};

// Record and value type are deduced from the member pointer, while the literal becomes a
// `string_view`.
template <class Record, class Value>
Field(const char*, Value Record::*) -> Field<Record, Value>;

/// The keys of a record that is stored as a map, in the order they are written.
template <class T>
constexpr auto Keys = nullptr;

// Reading matches by key, so this order matters only to the bytes written.
template <>
constexpr auto Keys<PuzzlePkg> =
    std::tuple{Field{"classic", &PuzzlePkg::classicIds}, Field{"boss", &PuzzlePkg::bossIds},
               Field{"boss_begin", &PuzzlePkg::bossBeginIndex}, Field{"boss_interval", &PuzzlePkg::bossInterval}};

// `Index` and `DataVersion` have no key, so writing drops them and reading leaves their defaults.
// Keys are local to a record: "o" means obstacles here but the orientation in a car.
template <>
constexpr auto Keys<Puzzle> =
    std::tuple{Field{"w", &Puzzle::Width}, Field{"h", &Puzzle::Height},    Field{"c", &Puzzle::Cars},
               Field{"b", &Puzzle::Wall},  Field{"o", &Puzzle::Obstacles}, Field{"p", &Puzzle::Grandmas}};

template <>
constexpr auto Keys<CarData> =
    std::tuple{Field{"t", &CarData::Type}, Field{"o", &CarData::Orientaion}, Field{"p", &CarData::Position}};

template <>
constexpr auto Keys<WallData> = std::tuple{Field{"n", &WallData::North}, Field{"s", &WallData::South},
                                           Field{"w", &WallData::West}, Field{"e", &WallData::East}};

template <>
constexpr auto Keys<GrandmaData> = std::tuple{Field{"pts", &GrandmaData::PathPoints}};

// A type without its own table falls back to the null pointer above; giving it one is what makes
// it a map.
template <class T>
concept MapRecord = !std::is_null_pointer_v<decltype(Keys<T>)>;

/// Stored as an array of its two integers.
template <class T>
concept PairRecord = OneOf<T, IVec2, WallSegment>;

// Enumerations are stored by number, so reordering their values would change the meaning of
// existing documents.
template <class T>
concept Integer = OneOf<T, int, CarType, Orientation>;

template <MapRecord T, class Visitor>
void ForEachField(Visitor visit)
{
    std::apply([&](const auto&... fields) { (visit(fields), ...); }, Keys<T>);
}

void Expect(const msgpack::object& object, msgpack::type::object_type type)
{
    // The object's value lies in a union, so its type must be checked before a member is read.
    if (object.type != type) {
        throw msgpack::type_error();
    }
}

std::span<const msgpack::object> Elements(const msgpack::object& object)
{
    Expect(object, msgpack::type::ARRAY);
    // The span points into the unpacked tree and is valid only while the handle that owns it
    // lives.
    return {object.via.array.ptr, object.via.array.size};
}

// Declared ahead because the map and list decoders call it for their contents, and it calls them.
template <class T>
std::optional<T> Decode(const msgpack::object& object);

template <MapRecord T>
T DecodeMap(const msgpack::object& object)
{
    Expect(object, msgpack::type::MAP);
    T record;
    for (const msgpack::object_kv& entry : std::span(object.via.map.ptr, object.via.map.size)) {
        Expect(entry.key, msgpack::type::STR);
        const std::string_view key(entry.key.via.str.ptr, entry.key.via.str.size);
        ForEachField<T>([&]<class Value>(const Field<T, Value>& field) {
            if (field.Key == key) {
                // A key that matches no field is skipped, a field without a key keeps its default,
                // and the last of two equal keys wins. Nil gives an empty value, except for
                // integers, where the conversion throws.
                record.*field.Member = Decode<Value>(entry.val).value_or(Value{});
            }
        });
    }
    return record;
}

template <PairRecord T>
T DecodePair(const msgpack::object& object)
{
    const auto elements = Elements(object);
    // A short array is filled up with zeros, so [3] reads as (3,0); elements after the second are
    // ignored.
    const auto at = [&](std::size_t i) { return i < elements.size() ? elements[i].as<int>() : 0; };
    return {at(0), at(1)};
}

template <class List>
List DecodeList(const msgpack::object& object)
{
    List list;
    for (const msgpack::object& element : Elements(object)) {
        if (auto value = Decode<typename List::value_type>(element)) {
            list.push_back(std::move(*value));
        }
    }
    return list;
}

template <class T>
std::optional<T> Decode(const msgpack::object& object)
{
    // Integers come before the nil test, so nil in place of a number is a type error and not an
    // absent value.
    if constexpr (Integer<T>) {
        return static_cast<T>(object.as<int>());
    } else if (object.is_nil()) {
        // A catalogue must exist, whereas a nil level is reported as none.
        if constexpr (std::same_as<T, PuzzlePkg>) {
            throw ReadError("typecode is null, struct not supported");
        }
        return std::nullopt;
    } else if constexpr (MapRecord<T>) {
        return DecodeMap<T>(object);
    } else if constexpr (PairRecord<T>) {
        return DecodePair<T>(object);
    } else {
        return DecodeList<T>(object);
    }
}

using Packer = msgpack::packer<msgpack::sbuffer>;

template <class T>
void Encode(Packer& packer, const T& value)
{
    if constexpr (Integer<T>) {
        packer.pack_int(static_cast<int>(value));
    } else if constexpr (MapRecord<T>) {
        // The header announces the number of entries, so exactly one key and one value must follow
        // for each field.
        packer.pack_map(std::tuple_size_v<decltype(Keys<T>)>);
        ForEachField<T>([&](const auto& field) {
            packer.pack(field.Key);
            Encode(packer, value.*field.Member);
        });
    } else if constexpr (PairRecord<T>) {
        // Unpacking by position serves both pair types, so the order of their two members is part
        // of the format.
        const auto [first, second] = value;
        packer.pack_array(2).pack_int(first).pack_int(second);
    } else if (std::same_as<T, std::vector<GrandmaData>> && value.empty()) {
        packer.pack_nil();  // The one list that a level may go without.
    } else {
        packer.pack_array(static_cast<std::uint32_t>(value.size()));
        for (const auto& element : value) {
            Encode(packer, element);
        }
    }
}

msgpack::object_handle Unpack(std::string_view document)
{
    if (document.size() > MaxDocumentSize) {
        throw ReadError("the document is too large");
    }
    // Unpacking reserves what a header announces, so a dry run first makes sure that all of it is really there.
    msgpack::null_visitor dryRun;
    if (!msgpack::parse(document.data(), document.size(), dryRun)) {
        throw ReadError("the document is cut short or is no MessagePack");
    }
    return msgpack::unpack(document.data(), document.size());
}

}  // namespace

std::string LevelEntry(int id)
{
    return fmt::format("p{}", id);
}

template <Stored T>
std::optional<T> Read(std::string_view document)
{
    try {
        // The temporary handle lives until the end of this expression, which keeps the tree alive
        // throughout decoding. A `ReadError` from below is no library error, so it passes both
        // handlers unchanged.
        return Decode<T>(Unpack(document).get());
    } catch (const msgpack::type_error&) {
        throw ReadError("a value has the wrong type or is out of range");
    } catch (const msgpack::unpack_error& error) {
        throw ReadError(error.what());
    }
}

template <Stored T>
std::string Write(const T& value)
{
    msgpack::sbuffer buffer;
    Packer packer(buffer);
    Encode(packer, value);
    // The length is passed along because the bytes may contain zeros.
    return {buffer.data(), buffer.size()};
}

// The templates are defined only in this source file, so a type added to `Stored` also needs a
// line below, or its callers will not link.
#define VELMORA_STORED(Type)                                                                                           \
    template std::optional<Type> Read<Type>(std::string_view);                                                         \
    template std::string Write<Type>(const Type&)

VELMORA_STORED(Puzzle);
VELMORA_STORED(PuzzlePkg);
VELMORA_STORED(CarData);
VELMORA_STORED(WallData);
VELMORA_STORED(WallSegment);
VELMORA_STORED(GrandmaData);
VELMORA_STORED(IVec2);
VELMORA_STORED(CarType);
VELMORA_STORED(Orientation);
VELMORA_STORED(std::vector<CarData>);
VELMORA_STORED(std::vector<GrandmaData>);
VELMORA_STORED(std::vector<IVec2>);
VELMORA_STORED(std::vector<WallSegment>);
VELMORA_STORED(std::vector<int>);

}  // namespace Velmora::LevelFormat
