/*
 * Draws a limb of two bones between two nodes. Each late update works out the joint from the
 * distance of the ends, then lays one bone on either side of it.
 */
#include "minigame/fight/Limb.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Node.h"

namespace Velmora::STC {
namespace {

void Span(Node& bone, Vec3 from, Vec3 to)
{
    bone.SetLocalPosition(from);
    bone.SetLocalRotation(LookRotation(to - from));
    // The length goes into the z scale, along which LookRotation points the bone, so the model
    // should be one unit long.
    bone.SetLocalScale({1, 1, glm::distance(from, to)});
}

}  // namespace

VELMORA_COMPONENT(Limb);

void Limb::Describe(TypeBuilder<Limb>& type)
{
    type.Field("From", &Limb::_from)
        .Field("To", &Limb::_to)
        .Field("BoneLength", &Limb::_boneLength)
        .Field("Bend", &Limb::_bend)
        .Field("TurnsEnd", &Limb::_turnsEnd);
}

void Limb::OnCreate()
{
    _upper = GetNode().Require("Upper");
    _lower = GetNode().Require("Lower");
}

void Limb::OnLateUpdate()
{
    const Vec3 from = GetNode().InverseTransformPoint(_from->Position());
    const Vec3 to = GetNode().InverseTransformPoint(_to->Position());
    const Vec3 along = Normalized(to - from);
    // Keeps only the part of _bend at right angles to the limb, so the joint moves sideways and
    // stays midway.
    const Vec3 outwards = Normalized(_bend - along * glm::dot(_bend, along));
    const float half = glm::distance(from, to) / 2;
    // Pythagoras: bones of 5 with ends 8 apart give a rise of 3. Ends more than 10 apart give 0,
    // and the straight limb stretches to reach them.
    const float rise = std::sqrt(std::max(_boneLength * _boneLength - half * half, 0.0f));
    const Vec3 joint = from + along * half + outwards * rise;

    Span(*_upper, from, joint);
    Span(*_lower, joint, to);
    if (_turnsEnd) {
        _to->SetRotation(_lower->Rotation());
    }
}

}  // namespace Velmora::STC
