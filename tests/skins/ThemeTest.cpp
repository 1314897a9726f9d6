/*
 * Checks two things about themes in a loaded level: that their scenery never stands between the
 * camera and the lot, and that their weather lasts as long as the theme is worn. The first
 * projects the scenery's vertices from the camera onto the ground and asks whether they land in
 * the lot. The second holds on to one particle system through a reset and a new level.
 */
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/lot/ExitGateController.h"
#include "support/LevelTest.h"

namespace Velmora {
namespace {

class Theme : public LevelTest {
protected:
    static void Wear(int id) { Managers::Skin().ChangeSkin(SkinType::Theme, id); }

    /// The models of the scenery that, from the camera, are in front of a part of the lot.
    static std::set<std::string> ModelsOverTheLot()
    {
        const Vec3 eye = Camera::Main()->GetNode().Position();
        // Follows the line from the eye through the point down to height 0, which holds for points
        // below the eye. With the eye at height 10 and the point at 2, the factor is 10 / 8 =
        // 1.25, so the line meets the ground a quarter further on than the point.
        const auto hidesLot = [eye](Vec3 point) {
            return Level().GetMetrics().IsInsidePark(eye + (point - eye) * (eye.y / (eye.y - point.y)));
        };
        std::set<std::string> models;
        for (int part = 0; part < static_cast<int>(EScenePart::End); ++part) {
            const auto props = Level().GetScenePart(static_cast<EScenePart>(part))->GetAllInChildren<MeshRenderer>();
            // A part without meshes would hide nothing and let the test pass without having looked
            // at it.
            EXPECT_FALSE(props.empty()) << "part " << part;
            for (const MeshRenderer* prop : props) {
                for (const MeshVertex& vertex : prop->SharedMesh()->Data().Vertices) {
                    // Switched-off renderers are skipped, as they are not drawn. Only vertices are
                    // tested, not the faces between them.
                    if (prop->IsActiveAndEnabled() && hidesLot(prop->GetNode().TransformPoint(vertex.Position))) {
                        models.emplace(prop->SharedMesh()->Name());
                    }
                }
            }
        }
        return models;
    }
};

TEST_F(Theme, NeverHidesTheSmallestLotOrTheLargest)
{
    // The two extremes, 4 x 6 and 24 x 28. The large one is loaded as a boss level.
    for (const auto& [width, height, isBoss] : {std::tuple{4, 6, false}, {24, 28, true}}) {
        Load({.Width = width, .Height = height, .Cars = {CarData{}}}, {isBoss, 5, 5});
        for (const auto& theme : Managers::Skin().AllData.GetSkinRawInfos(SkinType::Theme)) {
            Wear(theme->Id);
            RunFrame();
            EXPECT_THAT(ModelsOverTheLot(), testing::IsEmpty()) << "theme " << theme->Id << ", width " << width;

            Level().ExitGate()->Open();
            EXPECT_TRUE(Level().ExitGate()->IsOpen()) << "theme " << theme->Id;
            // Closed again, so that the next theme's gate has to open for itself.
            Level().ExitGate()->CloseGate();
        }
    }
}

TEST_F(Theme, KeepsItsWeatherFromLevelToLevelAndTakesItAlongWhenItGoes)
{
    constexpr int Snow = 3;
    const Puzzle lot{.Width = 4, .Height = 6, .Cars = {CarData{}}};
    Load(lot);
    const auto weather = [] {
        const auto systems = World::Get().FindAll<ParticleSystem>();
        const auto found = std::ranges::find(systems, "Specks", [](auto* system) { return system->GetNode().Name(); });
        return found == systems.end() ? nullptr : *found;
    };
    EXPECT_EQ(weather(), nullptr);

    Wear(Snow);
    RunFrame();
    // Kept across the reset and the next load, so that the check after them is about this very
    // system and not a new one of the same name.
    const Ref<ParticleSystem> snowfall = weather();
    ASSERT_TRUE(snowfall);

    Managers::Skin().ResetSkinMgr(false);
    Load(lot);
    EXPECT_TRUE(snowfall);

    // Changing to the default theme must take the snow away, which the reset and the new level did
    // not.
    Wear(UserDataManager::DEFAULT_THEME_SKIN_ID);
    RunFrame();
    EXPECT_EQ(weather(), nullptr);
}

}  // namespace
}  // namespace Velmora
