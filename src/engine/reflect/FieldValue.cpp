/*
 * Reads typed values out of a parsed document and reports a mismatch as a ContentError. The typed
 * readers check the kind first and call Reject, which throws, so the code after a check can rely
 * on it. Items, Members and Member pass the resolver and the start node on to the nested views. A
 * view only points at its document and resolver, so both must outlive it.
 */
#include "engine/reflect/FieldValue.h"

#include "engine/scene/Node.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Velmora {

using Json = nlohmann::ordered_json;

bool FieldValue::IsNull() const
{
    return _json->is_null();
}

bool FieldValue::IsNumber() const
{
    return _json->is_number();
}

bool FieldValue::IsText() const
{
    return _json->is_string();
}

bool FieldValue::IsList() const
{
    return _json->is_array();
}

bool FieldValue::IsMap() const
{
    return _json->is_object();
}

bool FieldValue::AsBool() const
{
    if (!_json->is_boolean()) {
        Reject("true or false");
    }
    return _json->get<bool>();
}

std::int64_t FieldValue::AsInteger() const
{
    // Integers are taken directly, as a detour through double would round large ones.
    if (_json->is_number_integer()) {
        return _json->get<std::int64_t>();
    }
    constexpr double LargestExact = 0x1p53;
    const double number = AsNumber();
    // Doubles beyond 2^53 cannot represent every whole number, so they are refused; the bound also
    // keeps the cast in range. 3.0 gives 3, while 3.5 is rejected.
    if (number != std::floor(number) || std::abs(number) > LargestExact) {
        Reject("a whole number");
    }
    return static_cast<std::int64_t>(number);
}

double FieldValue::AsNumber() const
{
    if (!IsNumber()) {
        Reject("a number");
    }
    return _json->get<double>();
}

std::string_view FieldValue::AsText() const
{
    if (!IsText()) {
        Reject("a text");
    }
    return _json->get_ref<const std::string&>();
}

Vec4 FieldValue::AsVector(int count) const
{
    if (IsNumber()) {
        return Vec4(static_cast<float>(AsNumber()));
    }
    if (!IsList() || std::ssize(*_json) != count) {
        Reject(fmt::format("a list of {} numbers", count));
    }
    // Components past the count stay zero: a list of two gives (x, y, 0, 0).
    Vec4 vector(0);
    for (int i = 0; i < count; ++i) {
        vector[i] = static_cast<float>(FieldValue((*_json)[i], *_assets).AsNumber());
    }
    return vector;
}

Color FieldValue::AsColor() const
{
    const std::optional<Color> color = Color::Parse(AsText());
    if (!color) {
        Reject("a colour such as #rrggbb");
    }
    return *color;
}

std::shared_ptr<Asset> FieldValue::AsAsset() const
{
    if (IsNull() || AsText().empty()) {
        return nullptr;
    }
    std::shared_ptr<Asset> asset = _assets->Resolve(AsText());
    if (!asset) {
        Reject("the address of an asset that loads");
    }
    return asset;
}

Node* FieldValue::AsNode() const
{
    if (IsNull()) {
        return nullptr;
    }
    // Without a start node no path can be resolved, so anything but null is rejected.
    Node* node = _node ? _node->Find(AsText()) : nullptr;
    if (!node) {
        Reject("the path of a node");
    }
    return node;
}

std::vector<FieldValue> FieldValue::Items() const
{
    // Null passes as an empty list: its size is zero and the loop finds nothing.
    if (!IsList() && !IsNull()) {
        Reject("a list");
    }
    std::vector<FieldValue> items;
    items.reserve(_json->size());
    for (const auto& item : *_json) {
        items.emplace_back(item, *_assets, _node);
    }
    return items;
}

std::vector<std::pair<std::string_view, FieldValue>> FieldValue::Members() const
{
    if (!IsMap() && !IsNull()) {
        Reject("a map");
    }
    std::vector<std::pair<std::string_view, FieldValue>> members;
    members.reserve(_json->size());
    for (auto member = _json->begin(); member != _json->end(); ++member) {
        // The key is a view into the document and lives no longer than it.
        members.emplace_back(member.key(), FieldValue(member.value(), *_assets, _node));
    }
    return members;
}

std::optional<FieldValue> FieldValue::Member(std::string_view name) const
{
    // On a value that is not a map, find returns the end, so the result is empty and nothing is
    // thrown.
    const auto member = _json->find(name);
    return member == _json->end() ? std::nullopt : std::optional(FieldValue(*member, *_assets, _node));
}

void FieldValue::Reject(std::string_view what) const
{
    // Lists and maps are named by type alone, which keeps the message short. Broken UTF-8 is
    // replaced, because dump would otherwise throw an error of its own.
    const std::string found =
        _json->is_structured() ? _json->type_name() : _json->dump(-1, ' ', false, Json::error_handler_t::replace);
    throw ContentError(fmt::format("expected {}, found {}", what, found));
}

nlohmann::ordered_json ParseDocument(AssetBytes bytes)
{
    try {
        // Bytes left over after the document count as an error too, since from_msgpack is strict
        // by default.
        return Json::from_msgpack(bytes.begin(), bytes.end());
    } catch (const Json::exception& error) {
        throw ContentError(error.what());
    }
}

}  // namespace Velmora
