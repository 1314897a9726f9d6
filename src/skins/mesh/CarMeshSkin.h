// The three meshes of a car: its tyres, its body and the stand-in that casts its shadow.
#pragma once

#include "engine/scene/Template.h"
#include "skins/catalogue/BodySkinData.h"
#include "skins/mesh/MeshCompEx.h"

namespace Velmora::Script::Game {

class CarMeshSkin {
public:
    /// The tyres are on `car` itself, and the others on its descendants "body" and "shadowOnly".
    explicit CarMeshSkin(Node& car);
    /// Of a car skin's model, to dress others from.
    explicit CarMeshSkin(const Template& model) : CarMeshSkin(model.Root()) {}

    /// The palette for `UpdateSkin`. Like its record, it outlives every car.
    void SetBodySkinData(BodySkinData& bodyData) { _bodyData = &bodyData; }
    /// Takes the other's meshes, and the palette's next colour. If either has no body, the car stays as it is.
    void UpdateSkin(const CarMeshSkin& other);

    /// Repaints what the last update painted.
    void ChangeBodyColorProperty(std::optional<Color> color);
    void UpdateToLimitedColor();

    MeshCompEx TireMeshComp;
    MeshCompEx BodyMeshComp;
    MeshCompEx ShadowOnlyMeshComp;
    /// The index of the car's level, on which the palette may be limited.
    std::optional<int> PuzzleIndex;

private:
    void PaintBody(const MeshCompEx& model);

    std::string _carName;
    BodySkinData* _bodyData = nullptr;
    std::vector<Utils::ColorSet> _colorSetList;
};

}  // namespace Velmora::Script::Game

namespace Velmora {
using Script::Game::CarMeshSkin;
}
