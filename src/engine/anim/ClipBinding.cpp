/*
 * Ties one track of a clip to the node property or component field that it animates. The
 * constructor resolves the names once into a getter and a setter that speak `Vec4`, or into an
 * asset setter, and throws if neither comes of it. `Show` then only has to work out the track's
 * value and pass it on, and `Rest` writes back the value found at binding.
 */
#include "engine/anim/ClipBinding.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Node.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace Velmora {
namespace {

/// Takes what comes before the first dot off the text.
std::string_view TakeWord(std::string_view& text)
{
    // "position.x" gives "position" and leaves "x". Without a dot the whole text is the word, and
    // the `min` keeps the cut from running past its end.
    const std::string_view word = text.substr(0, text.find('.'));
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

/// Hands a loaded asset to a field through its ordinary reader, which knows the field's type.
void WriteAsset(const FieldType& type, void* field, const std::shared_ptr<Asset>& asset)
{
    struct Given final : AssetResolver {
        std::shared_ptr<Asset> Resolve(std::string_view) override { return asset; }
        std::shared_ptr<Asset> asset;
    } given;
    given.asset = asset;
    // The word itself does not matter, since `Given` answers any name with the asset. A null asset
    // is read from a JSON null instead.
    static const nlohmann::ordered_json some = "given";
    static const nlohmann::ordered_json none;
    type.Read(field, FieldValue(asset ? some : none, given));
}

}  // namespace

ClipBinding::ClipBinding(Node& player, const ClipTrack& track) : _path(track.Path), _property(track.Property)
{
    Node& node = player.Require(track.Path);
    std::string_view rest = track.Property;
    const std::string_view first = TakeWord(rest);
    // A component's name wins over a node property. The text then reads type, field and part, as
    // against property and part.
    if (TypeRegistry::FindComponent(first)) {
        const std::string_view field = TakeWord(rest);
        BindField(node, first, field, rest);
    } else {
        BindNode(node, first);
        if (_set && (first == "rotation" || first == "turn")) {
            // Angles read back from a rotation flip past a quarter turn, so the other two stay as they were at rest.
            _get = [angles = _get()] { return angles; };
        }
        // Has to come after the getter is replaced, because it copies the getter from which it
        // fills in the other parts.
        KeepOnly(rest);
    }
    if (!_set && !_setAsset) {
        throw ContentError(fmt::format("\"{}\" has no property \"{}\" to animate", node.Path(), track.Property));
    }
    // An asset field has no getter, and so no value to go back to.
    if (_get) {
        _rest = _get();
    }
}

void ClipBinding::BindNode(Node& node, std::string_view property)
{
    // The accessors below hold the node by reference and must not run once it is gone.
    _target = node.Id();
    if (property == "position") {
        _get = [&node] { return Vec4(node.LocalPosition(), 0); };
        _set = [&node](Vec4 value) { node.SetLocalPosition(Vec3(value)); };
    } else if (property == "offset") {
        // From where the node rested. On the interface that place moves with the anchors, as the parent changes size.
        const auto anchor = [&node] {
            // The part of the position that comes from the anchors alone. Say the node is at 110
            // with an anchored position of 10: the anchor is 100 and `rest` is 10. If the parent
            // grows and the anchor moves to 150, an offset of 5 puts the node at 150 + 10 + 5 =
            // 165.
            return node.HasRect() ? Vec3(Vec2(node.LocalPosition()) - node.GetRect().AnchoredPosition(), 0) : Vec3(0);
        };
        const Vec3 rest = node.LocalPosition() - anchor();
        _get = [&node, anchor, rest] { return Vec4(node.LocalPosition() - anchor() - rest, 0); };
        _set = [&node, anchor, rest](Vec4 value) { node.SetLocalPosition(anchor() + rest + Vec3(value)); };
    } else if (property == "rotation" || property == "turn") {
        // "turn" counts from the rotation at binding and "rotation" from none. The getter takes
        // the origin off again with the conjugate, which is the inverse of a unit quaternion.
        const Quat origin = property == "turn" ? node.LocalRotation() : Quat();
        _get = [&node, origin] { return Vec4(ToEuler(glm::conjugate(origin) * node.LocalRotation()), 0); };
        _set = [&node, origin](Vec4 value) { node.SetLocalRotation(origin * FromEuler(value)); };
    } else if (property == "scale") {
        _get = [&node] { return Vec4(node.LocalScale(), 0); };
        _set = [&node](Vec4 value) { node.SetLocalScale(Vec3(value)); };
    } else if (property == "anchoredPosition") {
        _get = [&node] { return Vec4(node.GetRect().AnchoredPosition(), 0, 0); };
        _set = [&node](Vec4 value) { node.GetRect().SetAnchoredPosition(value); };
    } else if (property == "size") {
        _get = [&node] { return Vec4(node.GetRect().SizeDelta(), 0, 0); };
        _set = [&node](Vec4 value) { node.GetRect().SetSizeDelta(value); };
    } else if (property == "active") {
        _isStepped = true;
        _get = [&node] { return Vec4(node.IsActive() ? 1 : 0); };
        _set = [&node](Vec4 value) { node.SetActive(value.x != 0); };
    }
}

void ClipBinding::BindField(Node& node, std::string_view typeName, std::string_view fieldName, std::string_view part)
{
    const ComponentType& type = *TypeRegistry::FindComponent(typeName);
    const FieldInfo* info = type.Info().FindField(fieldName);
    const auto& components = node.Components();
    // Matches the exact type, not one derived from it, and takes the first if the node has
    // several.
    const auto component =
        std::ranges::find_if(components, [&](const auto& each) { return type.Type == typeid(*each); });
    if (!info || component == components.end()) {
        // Leaves both setters empty, which the constructor reports as an unknown property.
        return;
    }
    _target = (*component)->Id();
    // The cast gives the address of the whole object, which may differ from that of its base part,
    // and the field is located from there.
    void* field = info->Locate(dynamic_cast<void*>(component->get()));

    // Does nothing unless the field is exactly a `T`, so at most one of the calls below takes
    // effect. The plus before each lambda turns it into a function pointer, from which `T` can be
    // deduced.
    const auto bind = [&]<class T>(Vec4 (*widen)(T), T (*narrow)(Vec4)) {
        if (info->Type->Type == typeid(T)) {
            _get = [field, widen] { return widen(*static_cast<T*>(field)); };
            _set = [field, narrow](Vec4 value) { *static_cast<T*>(field) = narrow(value); };
            KeepOnly(part);
        }
    };
    // clang-format off
    bind(+[](float f) { return Vec4(f); },              +[](Vec4 v) { return v.x; });
    // Rounds to the nearest, so 2.6 on the way between two keys becomes 3.
    bind(+[](int i) { return Vec4(float(i)); },         +[](Vec4 v) { return RoundToInt(v.x); });
    bind(+[](bool b) { return Vec4(b ? 1 : 0); },       +[](Vec4 v) { return v.x != 0; });
    bind(+[](Vec2 v) { return Vec4(v, 0, 0); },         +[](Vec4 v) { return Vec2(v); });
    bind(+[](Vec3 v) { return Vec4(v, 0); },            +[](Vec4 v) { return Vec3(v); });
    bind(+[](Color c) { return c.ToVec4(); },           +[](Vec4 v) { return Color::FromVec4(v); });
    // clang-format on

    std::uint8_t index = 0;
    // Here the part is a place in the list, from 0 to 255, instead of an axis.
    if (info->Type->Type == typeid(std::vector<float>) &&
        std::from_chars(part.data(), part.data() + part.size(), index).ec == std::errc()) {
        const auto item = [list = static_cast<std::vector<float>*>(field), index]() -> float& {
            // Looks the item up anew on each use, since growing a vector can move its contents.
            // Place 2 in an empty list makes it three long, with zeros, and this already happens
            // when the binding reads the rest value.
            list->resize(std::max<std::size_t>(list->size(), index + 1));
            return (*list)[index];
        };
        _get = [item] { return Vec4(item()); };
        _set = [item](Vec4 value) { item() = value.x; };
    }
    if (info->Type->Shape().Is == FieldShape::Kind::Asset) {
        _setAsset = [info, field](const std::shared_ptr<Asset>& asset) { WriteAsset(*info->Type, field, asset); };
    }
    // Nothing lies between two assets or between true and false, so these jump from key to key.
    _isStepped = _setAsset || info->Type->Type == typeid(bool);
}

void ClipBinding::KeepOnly(std::string_view part)
{
    if (part.empty() || !_set) {
        return;
    }
    // Both spellings share the four places: "b" is found at 6, and 6 % 4 is 2, the same as "z".
    // The size is tested as well because "xy" would also be found, at 0.
    const std::size_t place = std::string_view("xyzwrgba").find(part);
    if (part.size() != 1 || place == std::string_view::npos) {
        // Without a setter the constructor throws, so a misspelt part does not go unnoticed.
        _set = nullptr;
        return;
    }
    const int axis = static_cast<int>(place % 4);
    // Reads the whole value at each write, so the other parts keep what the getter reports. The
    // old setter is captured by copy, as `_set` is being replaced by this one.
    _set = [get = _get, set = _set, axis](Vec4 value) {
        Vec4 whole = get();
        whole[axis] = value[axis];
        set(whole);
    };
}

void ClipBinding::Show(const ClipTrack& track, float time) const
{
    if (_isStepped) {
        const auto next = std::ranges::upper_bound(track.Keys, time, {}, &ClipKey::Time);
        // Moves the time back to the key in force, so nothing is blended. With keys at 0 and 1, a
        // time of 0.9 shows the key at 0, and a time before the first key shows the first.
        time = (next == track.Keys.begin() ? next : std::prev(next))->Time;
    }
    const Vec4 value = track.ValueAt(time);
    if (_set) {
        _set(value);
    } else if (const int index = RoundToInt(value.x); index >= 0 && index < std::ssize(track.Assets)) {
        // The key's first number, rounded, is the place in `Assets`. A place outside the list
        // leaves the field as it is.
        _setAsset(track.Assets[index]);
    }
}

void ClipBinding::Rest() const
{
    // Each setter was made along with a getter, so `_rest` has been read if `_set` is there. A
    // binding to one part puts back only that part.
    if (_set && IsAlive()) {
        _set(_rest);
    }
}

}  // namespace Velmora
