/*
 * Runs particle systems frame by frame and checks how many particles there are, when an effect
 * ends and where its particles are drawn. Counts come from the system itself, and places from the
 * vertices it puts in a draw list.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/render/Props.h"
#include "engine/render/frame/DrawList.h"
#include "support/EngineTest.h"

namespace Velmora {
namespace {

using namespace Props;
using ParticleSystemTest = EngineTest;

Vec3 FirstCenter(const ParticleSystem& system)
{
    DrawList list;
    system.Draw(list, {});
    // Vertices 0 and 2 are opposite corners of the first particle's square, so their mean is its
    // centre. If nothing was drawn, at() throws.
    return (list.Vertices().at(0).Position + list.Vertices().at(2).Position) / 2.0f;
}

TEST_F(ParticleSystemTest, EmitsAsMuchInLongFramesAsInShortOnes)
{
    for (const int frames : {21, 210}) {
        auto& system = Place<ParticleSystem>({});
        system.Loop = true;
        system.Duration = 0.25f;
        system.Lifetime = Vec2(10);
        system.Rate = 15;
        system.Bursts = {{0, 10}};
        for (int i = 0; i < frames; ++i) {
            RunFrame(2.1 / frames);
        }
        // In 2.1 s a rate of 15 gives 31.5, so 31 whole particles. Loops start at 0, 0.25 and so
        // on up to 2 s, which makes 9 bursts of 10. None die, as they live for 10 s.
        EXPECT_EQ(system.ParticleCount(), 31 + 9 * 10) << frames;
    }
}

TEST_F(ParticleSystemTest, AnEffectPlaysUntilTheLastParticleOfItsChildrenDies)
{
    auto& root = Place<ParticleSystem>({});
    root.DestroyWhenDone = true;
    auto& child = Place<ParticleSystem>({}, &root.GetNode());
    child.Loop = true;
    child.Rate = 60;
    // The node destroys itself, so from then on only this reference may be asked about it, not
    // root or child.
    const Ref<Node> effect = root.GetNode();

    RunFor(2);
    root.Restart();
    EXPECT_EQ(child.ParticleCount(), 0);
    RunFor(0.5);
    root.Stop();
    RunFor(0.9);
    ASSERT_TRUE(effect);
    EXPECT_TRUE(root.IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(effect);
}

TEST_F(ParticleSystemTest, ParticlesFollowTheNodeUnlessTheyAreInWorldSpace)
{
    for (const bool isWorldSpace : {false, true}) {
        auto& system = Place<ParticleSystem>({1, 0, 0});
        system.GetNode().SetLocalScale(2);
        system.WorldSpace = isWorldSpace;
        system.Angle = 0;
        system.Nearer = 1.5f;
        system.Bursts = {{0, 1}};
        RunFrames(31);
        system.GetNode().SetPosition({5, 0, 0});
        // No frame runs after the move, so drawing alone must apply the node's new place. The
        // depth of -3 is Nearer times the scale of 2.
        EXPECT_THAT(FirstCenter(system), IsNear({isWorldSpace ? 1 : 5, 1, -3}));
    }
}

}  // namespace
}  // namespace Velmora
