/*
 * Dresses a car in the meshes of a model and paints its body from a palette. `SetBodySkinData`
 * comes first, then `UpdateSkin`, which records the colour sets it painted. Later recolouring goes
 * through that record, so before a successful update it changes nothing.
 */
#include "skins/mesh/CarMeshSkin.h"

#include "Script/Utils/Materials/MaterialCompEx.h"
#include "platform/base/Log.h"

namespace Velmora::Script::Game {

CarMeshSkin::CarMeshSkin(Node& car)
    : TireMeshComp(&car, true), BodyMeshComp(car.FindDescendant(BodySkinData::C_Name_Body), true),
      ShadowOnlyMeshComp(car.FindDescendant(BodySkinData::C_Name_Shadow_Only)), _carName(car.Name())
{
}

void CarMeshSkin::UpdateSkin(const CarMeshSkin& other)
{
    assert(_bodyData && "a palette must be set first");
    // Checked before anything is touched, so that a refused car does not end up with new tyres on
    // an old body.
    if (!BodyMeshComp.CheckValid(other.BodyMeshComp)) {
        Log::Error("{} cannot wear {} of Skin{}: one of them has no body", _carName, other._carName,
                   _bodyData->SkinIndex);
        return;
    }
    TireMeshComp.UpdateFrom(other.TireMeshComp);
    // The shadow takes the mesh alone; its materials stay.
    ShadowOnlyMeshComp.UpdateSharedMesh(other.ShadowOnlyMeshComp);
    PaintBody(other.BodyMeshComp);
}

void CarMeshSkin::ChangeBodyColorProperty(std::optional<Color> color)
{
    if (!color) {
        return;
    }
    for (const Utils::ColorSet& set : _colorSetList) {
        // The index says which material of the body the set belongs to, so the other materials
        // keep their colours.
        BodyMeshComp.ColorSetter().ChangeColorProperty(*color, set.FoundedIndex);
    }
}

void CarMeshSkin::UpdateToLimitedColor()
{
    // Does nothing without a palette, or when the palette gives no limited colour.
    if (const BodySkinData::Paint paint = _bodyData ? _bodyData->GetLimitedBodyColor() : nullptr) {
        ChangeBodyColorProperty(paint->OrgColor());
    }
}

void CarMeshSkin::PaintBody(const MeshCompEx& model)
{
    _colorSetList.clear();
    const Utils::ColorSetList sets = _bodyData->GetCurColorSets(PuzzleIndex);
    // All or nothing: if 2 of 3 sets are painted, all 3 are logged and none is recorded, so a
    // later change of colour leaves this body alone.
    const bool isPainted = BodyMeshComp.UpdateFrom(model, sets, true) == std::ssize(*sets);
    for (const Utils::ColorSet& set : *sets) {
        if (isPainted) {
            // The car keeps clones, so its record does not depend on the palette's list.
            _colorSetList.push_back(set.Clone());
        } else {
            Log::Error("can't find material {} in Skin{} of {}, need artist fix", set.MatName, _bodyData->SkinIndex,
                       _carName);
        }
    }
}

}  // namespace Velmora::Script::Game
