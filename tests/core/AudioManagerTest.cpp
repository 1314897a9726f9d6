/*
 * Drives the audio manager, and at the end vibration, through player settings, ad events and
 * elapsed time, then checks what is playing, a source's volume or a journal file. The audio
 * fixture starts the managers before each test body and supplies one node to play on. The
 * vibration test uses the plain game fixture, so it has to start them itself.
 */
#include "core/audio/AudioManager.h"

#include "core/audio/VibrationManager.h"
#include "engine/audio/AudioSource.h"
#include "support/GameTest.h"

namespace Velmora {
namespace {

class AudioManagerTest : public GameTest {
protected:
    AudioManagerTest() { StartManagers(); }

    static AudioManager& Audio() { return Managers::Audio(); }

    Node& Car = Node::Create("Car");
};

TEST_F(AudioManagerTest, KnowsEveryCommonSound)
{
    for (const std::string_view name : AudioEffects::All) {
        EXPECT_TRUE(Audio().GetAudioClip(name)) << name;
    }
    Audio().PlayOneShot("no such sound");
    EXPECT_FALSE(Audio().IsPlaying());
}

TEST_F(AudioManagerTest, FallsSilentEverywhereWhenSoundIsTurnedOff)
{
    Audio().PlayAudio(AudioEffects::Engine, true, &Car);
    EXPECT_TRUE(Audio().IsPlaying(&Car));
    // A sound on a node does not count for the query without one.
    EXPECT_FALSE(Audio().IsPlaying());
    // Started while sound is on, so that switching off has a node-less sound to silence too.
    Audio().PlayOneShot(AudioEffects::Win);

    Player().SetIsSoundOn(false);
    Audio().PlayOneShot(AudioEffects::Click);
    Audio().PlayAudio(AudioEffects::Engine, true, &Car);
    EXPECT_FALSE(Audio().IsPlaying(&Car));
    EXPECT_FALSE(Audio().IsPlaying());
}

TEST_F(AudioManagerTest, PausesForAnInterstitial)
{
    Audio().PlayAudio(AudioEffects::Engine, true, &Car);
    Ads().OnEventHandler_InterstitialShownCallBack.Emit();
    EXPECT_FALSE(Audio().IsPlaying(&Car));

    Ads().OnEventHandler_InterstitialClosedCallBack.Emit();
    EXPECT_TRUE(Audio().IsPlaying(&Car));
}

TEST_F(AudioManagerTest, FadesALoopOutOverTwoSeconds)
{
    bool isDone = false;
    Audio().FadeOutLoopAudio(Car, [&] { isDone = true; });
    RunFor(1);
    // Halfway through the two-second fade, 1 - 1/2 = 0.5.
    EXPECT_NEAR(Car.Require<AudioSource>().Volume(), 0.5, 0.02);
    EXPECT_FALSE(isDone);

    // Brings the total to 2.1 seconds, just past the end.
    RunFor(1.1);
    EXPECT_TRUE(isDone);
}

TEST_F(AudioManagerTest, AnswersOnlyTheLatestLoadOfTheMiniGamesSounds)
{
    // Appending exposes a stale callback: both answering would give "firstsecond".
    std::string answered;
    Audio().LoadSTCAudio([&] { answered += "first"; });
    Audio().LoadSTCAudio([&] { answered += "second"; });
    RunFor(1);

    EXPECT_EQ(answered, "second");
}

using VibrationTest = GameTest;

TEST_F(VibrationTest, ReachesTheDeviceOnlyWhileItIsOn)
{
    StartManagers();
    Outside().Settings.Journal = Outside().Data.Path() / "journal";
    Player().SetIsVibrate(false);
    Managers::Vibration().Vibrate(300, 250);
    Player().SetIsVibrate(true);
    Managers::Vibration().Vibrate(80, 150);
    RunFrame();

    // The 300, 250 request made while off must leave no entry; a missing file reads as empty and
    // fails.
    EXPECT_EQ(Platform::Files::ReadText(Outside().Settings.Journal).value_or(""),
              "{\"service\":\"vibration\",\"call\":\"vibrate\",\"args\":[2,-1]}\n"
              "{\"service\":\"vibration\",\"call\":\"vibrate\",\"args\":[80,150]}\n");
}

}  // namespace
}  // namespace Velmora
