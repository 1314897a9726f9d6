// Joins one track of a clip to the thing it moves.
#pragma once

#include "engine/anim/Clip.h"
#include "engine/base/Object.h"

#include <functional>

namespace Velmora {

class Node;

class ClipBinding {
public:
    /// Notes the present value as the one to rest at. Throws `ContentError` when there is no such node or property.
    ClipBinding(Node& player, const ClipTrack& track);

    bool Serves(const ClipTrack& track) const { return track.Path == _path && track.Property == _property; }
    bool IsAlive() const { return _target.IsAlive(); }

    void Show(const ClipTrack& track, float time) const;
    void Rest() const;

private:
    void BindNode(Node& node, std::string_view property);
    void BindField(Node& node, std::string_view typeName, std::string_view fieldName, std::string_view part);
    /// Narrows the binding to x, y, z, or r, g, b, a.
    void KeepOnly(std::string_view part);

    std::string _path;
    std::string _property;
    ObjectId _target;
    std::function<Vec4()> _get;
    std::function<void(Vec4)> _set;
    std::function<void(const std::shared_ptr<Asset>&)> _setAsset;
    Vec4 _rest{0};
    /// Switches and pictures jump from key to key.
    bool _isStepped = false;
};

}  // namespace Velmora
