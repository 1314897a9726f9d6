/*
 * Fights in the mini-game's real scene, from the intro to the explosion of the car. Some tests tap
 * and wait for the boxer, so that damage passes through combos and finishers, while others hit the
 * car directly to check its dents, parts and effects. Full health is 140, and many expected values
 * follow from it. The rest covers the camera shots, the reported events and a second visit to the
 * scene.
 */
#include "minigame/ArenaTest.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "minigame/fight/STC_CarPart.h"

namespace Velmora::STC {
namespace {

using namespace testing;
using FightTest = ArenaTest;

// Points on either side of the car along z, given as the place a hit comes from.
constexpr Vec3 South{0, 0, -4};
constexpr Vec3 North{0, 0, 4};

TEST_F(FightTest, TakesTapsAndTheButtonOnlyAfterTheIntro)
{
    Button& button = At<Button>("Canvas/HitButton");
    Node& hand = At("Canvas/TutorialHand");
    RunFor(0.8);
    // Both ways to punch are tried during the intro. The full 140 checked after it shows that
    // neither was kept for later.
    Tap(OpenGround);
    Tap(button);
    SkipIntro();
    EXPECT_EQ(Car().Health(), 140);
    EXPECT_TRUE(hand.IsActive());
    EXPECT_EQ(Cameras().CameraIndex(), Shot::FirstRound);

    const Vec3 label = button.GetNode().Require("Text").LocalPosition();
    const Vec2 middle = Interface::ScreenRect(button.GetNode()).Center();
    Press(middle);
    // The label sinks by 5 while the button is held and must return to its exact place, or it
    // would wander with every punch.
    EXPECT_FLOAT_EQ(button.GetNode().Require("Text").LocalPosition().y, label.y - 5);
    RunFor(0.5);
    Lift(middle);
    RunFor(0.5);
    EXPECT_EQ(button.GetNode().Require("Text").LocalPosition(), label);
    EXPECT_EQ(Car().Health(), 139);
    EXPECT_FALSE(hand.IsActive());

    Press(OpenGround);
    RunFor(0.5);
    // A second finger goes down while the first still holds. Together they take one point, from
    // 139 to 138.
    Send(Platform::TouchEvent{1, Platform::TouchAction::Down, OpenGround});
    RunFor(0.5);
    EXPECT_EQ(Car().Health(), 138) << "a held finger punches once, and a second one never";
}

TEST_F(FightTest, EveryFourthPunchOfAnUnbrokenComboIsHeavy)
{
    SkipIntro();
    std::vector<int> damages;
    // Each pause comes before its punch. The eighth would be the next heavy one, but the full
    // second before it breaks the combo and the count starts again at one. Gaps of 0.7 s keep it,
    // so the eleventh is heavy.
    for (const double pause : {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.7, 0.7, 0.7}) {
        RunFor(pause);
        damages.push_back(Punch());
    }
    EXPECT_THAT(damages, ElementsAre(1, 1, 1, 4, 1, 1, 1, 1, 1, 1, 4));
}

TEST_F(FightTest, ThePunchThatWouldCrossAStageBecomesAFinisher)
{
    // A stage may be reached but not crossed. From 102 the hits lead to 101, 100, 99 and 95, and
    // the next becomes the finisher of 20. From 101 the fourth hit would lead from 98 to 94, so
    // the finisher replaces it.
    for (const auto& [health, damages] : std::initializer_list<std::pair<int, std::vector<int>>>{
             {96, {1, 20}}, {101, {1, 1, 1, 20}}, {102, {1, 1, 1, 4, 20}}, {16, {1, 20}}}) {
        // A fresh scene for each case also starts the combo from nothing, which the expected heavy
        // punches rely on.
        Enter();
        SkipIntro();
        Car().SetHealth(health);
        for (const int damage : damages) {
            EXPECT_EQ(Punch(), damage) << "from " << health;
        }
    }
}

TEST_F(FightTest, NoTapCutsTheUppercutShortOfTheSecondRound)
{
    // Short frames, so that some fall between the clip's last events.
    constexpr double ShortFrame = 0.003;
    SkipIntro();
    Car().SetHealth(95);
    ClipPlayer& animator = *Boxer().GetNode().GetInChildren<ClipPlayer>();
    std::set<int> shots;
    std::set<float> speeds;
    // The uppercut takes 95 to exactly 75, which keeps the loop going. It ends when a punch of the
    // second round lands, with a tap sent in every frame until then.
    while (Car().Health() >= 75) {
        Game().OnHitButtonClick();
        RunFrame(animator.Time() > 2.6f ? ShortFrame : FrameLength);
        shots.insert(Cameras().CameraIndex());
        speeds.insert(animator.Speed());
        // The slow motion belongs to the boxer's clip alone, and the scale of global time must
        // stay at 1.
        ASSERT_EQ(Time::Scale(), 1);
    }
    // The set holds each shot once and in index order, so this proves which shots were seen, not
    // their sequence.
    EXPECT_THAT(shots, ElementsAre(Shot::UppercutCloseUp, Shot::UppercutWide, Shot::SecondRound));
    EXPECT_THAT(speeds, ElementsAre(0.1f, 1));
    EXPECT_EQ(Boxer().GetNode().Position(), At("SceneRoot/PlayerPositions/Position_2").Position());
    EXPECT_EQ(Cameras().CMVcams[Shot::UppercutCloseUp]->Dolly()->Position, 1);
}

TEST_F(FightTest, EveryPunchLandsWhereItsSparksFly)
{
    Node& rig = At("SceneRoot/STC_Player/Grandma_inner");
    ClipPlayer& animator = rig.Require<ClipPlayer>();
    for (const auto& [position, health] : {std::pair{1, 140}, {2, 70}}) {
        Game().MovePlayerTo(position);
        Car().SetHealth(health);
        for (const std::string name : {"L1", "L2", "R1", "R2", position == 1 ? "LU" : "H"}) {
            animator.Restart(name);
            // Poses the rig at the time of the clip's "hit" event without playing up to it. Each
            // clip named here must therefore have such an event.
            animator.Sample(std::ranges::find(animator.FindClip(name)->Events(), "hit", &ClipEvent::Text)->Time);
            const Node& glove = rig.Require(name[0] == 'R' ? "boxing_grandma_gloves (1)" : "boxing_grandma_gloves");
            EXPECT_LT(glm::distance(glove.Position(), Car().GetHitPosition()), 0.9f) << name;
        }
    }
}

TEST_F(FightTest, TheCarReactsToTheSideAndStrengthOfAHit)
{
    const ClipPlayer& animator = At<ClipPlayer>("SceneRoot/STC_Car/Car");
    // The pairs on either side of the limit matter: a damage of 10 still plays a roll, and 11
    // plays an "Up" clip.
    for (const auto& [from, damage, clip] : {std::tuple{South, 10, "Car_L_Roll"},
                                             {North, 1, "Car_R_Roll"},
                                             {South, 11, "Car_L_Up"},
                                             {North, 20, "Car_H_Up"}}) {
        Car().UnderAttack(from, damage);
        EXPECT_TRUE(animator.IsPlaying(clip)) << clip;
    }
}

TEST_F(FightTest, TheCarDentsSmokesBurnsAndBlowsUpOnce)
{
    SkipIntro();
    Node& car = Car().GetNode();
    const MeshRenderer& body = car.Require<MeshRenderer>("Car");
    // Looked up at every call, because the car may have no audio source yet, which counts as not
    // burning.
    const auto isBurning = [&] { return car.Get<AudioSource>() && car.Get<AudioSource>()->IsPlaying(); };

    Car().UnderAttack(South, 28);  // 1 - 0.8^4 of eight shapes.
    // A fifth of the health gives 1 - 0.4096 = 0.5904, and times eight that is 4.723. Shapes 0 to
    // 3 are therefore full, shape 4 stands at 72.3 and shape 5 is untouched.
    EXPECT_EQ(body.BlendShapeWeight(3), 100);
    EXPECT_NEAR(body.BlendShapeWeight(4), 72.3f, 0.1f);
    EXPECT_EQ(body.BlendShapeWeight(5), 0);
    EXPECT_NEAR(car.Require<ParticleSystem>("Smoke").EmissionRate(), 5, 1e-4f);

    // Leaves 80 of 140 and no fire yet. The next single point, down to 79, lights it.
    Car().UnderAttack(South, 32);
    EXPECT_FALSE(isBurning());
    Car().UnderAttack(South, 1);
    EXPECT_TRUE(isBurning());

    Car().UnderAttack(North, 81);
    // The hit before has taken 79 to -2. This one comes too late, so the health stays at -2 and
    // the end is reported once.
    Car().UnderAttack(North, 1);
    // Holds the mesh itself, so that its address cannot be reused and the comparison after the
    // explosion stays valid.
    const std::shared_ptr<Mesh> unburnt = body.DrawnMesh();
    RunFor(1.6);
    EXPECT_NE(body.DrawnMesh(), unburnt);
    EXPECT_EQ(Car().Health(), -2);
    EXPECT_FALSE(isBurning());
    EXPECT_THAT(std::ranges::count(car.Children(), "CarExplosion", &Node::Name), AnyOf(5, 6));
    EXPECT_THAT(Analytics().Events, ElementsAre("STC_enter", "STC_done duration=1 click=0"));
}

TEST_F(FightTest, EachPartGoesWithTheHitThatEndsItsHealth)
{
    const std::vector<STC_CarPart*> parts = Car().GetNode().GetAllInChildren<STC_CarPart>();
    // Without this check, a scene with too few parts would pass the loop below unnoticed.
    ASSERT_EQ(parts.size(), Game().Data().CarData.PartHealths.size());
    while (Car().Health() > 0) {
        Car().UnderAttack(South, 1);
        for (const STC_CarPart* part : parts) {
            const bool hasGone = part->GetNode().Require<ClipPlayer>().CurrentName() == part->DestroyAnimations.back();
            // Health falls one point at a time, so a part that goes one hit early or late is
            // caught. It must go when the total damage reaches its own health.
            ASSERT_EQ(hasGone, 140 - Car().Health() >= part->MaxHealth()) << part->GetNode().Name();
            // Glass loses its mesh on breaking, while other parts keep theirs.
            ASSERT_EQ(part->GetNode().Require<MeshRenderer>().SharedMesh() == nullptr, hasGone && part->IsGlass);
        }
    }
}

TEST_F(FightTest, ReportsItsWholeSecondsAndEveryTapOnASecondVisitToo)
{
    // The fixture has been in the scene once already. The clip's two "LU" events must still be two
    // after this second visit.
    Enter();
    EXPECT_EQ(std::ranges::count(Boxer().GetNode().GetInChildren<ClipPlayer>()->FindClip("LU")->Events(), "LU",
                                 &ClipEvent::Text),
              2);
    RunFor(2.8);
    Car().SetHealth(15);
    Tap(OpenGround);
    Tap(OpenGround);  // Refused, but counted.
    RunUntil([] { return Game().IsGameOver(); });
    // Asks for the end a second time. Even so, one panel may appear, and not before its delay has
    // passed.
    Game().GameEnd();
    RunFor(1.3);
    EXPECT_EQ(World::Get().Find("Canvas/STC_WinPanel"), nullptr);
    RunFor(0.2);
    EXPECT_EQ(std::ranges::count(At("Canvas").Children(), "STC_WinPanel", &Node::Name), 1);
    EXPECT_THAT(Analytics().Events, ElementsAre("STC_enter", "STC_done duration=3 click=2"));

    Game().Restore();
    EXPECT_EQ(Cameras().CameraIndex(), Shot::Overview);
    EXPECT_EQ(Car().Health(), 140);
    EXPECT_FALSE(Game().IsGameOver());
}

TEST_F(FightTest, ShotsWrapRoundAndAZoomPulseComesBack)
{
    // Shot 8 lies past the last one and comes round to 1.
    Cameras().LinearToShot(8, 0.3f);
    VirtualCamera& shot = *Cameras().CMVcams[1];
    EXPECT_EQ(VirtualCamera::Live(), &shot);
    Cameras().MoveCameraWithPath(1, 1);  // It has none.

    const float rest = shot.GetLens().FieldOfView;
    Cameras().Blurred();
    RunFrames(4);
    // Four frames in, the view must be clearly narrower. After ten it must equal its old value
    // exactly, so that repeated pulses cannot drift.
    EXPECT_LT(shot.GetLens().FieldOfView, rest - 0.5f);
    RunFrames(6);
    EXPECT_EQ(shot.GetLens().FieldOfView, rest);
}

}  // namespace
}  // namespace Velmora::STC
