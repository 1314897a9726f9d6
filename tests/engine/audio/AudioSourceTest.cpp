/*
 * Plays sounds of known length against a clock the tests move themselves, and asks when the source
 * falls quiet. The sounds matter only for their length. The first three tests go through one
 * source on one node, and the last goes straight to the mixer with an open device.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/Node.h"
#include "support/EngineTest.h"

#include <cstdlib>

namespace Velmora {
namespace {

std::shared_ptr<Sound> SoundOf(float seconds)
{
    return std::make_shared<Sound>(Sound::SampleList(static_cast<std::size_t>(seconds * Sound::SampleRate)));
}

class AudioSourceTest : public EngineTest {
protected:
    Node& _node = Node::Create("Car");
    AudioSource& _source = _node.Add<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysUntilItsLastSoundEndsAndALoopUntilStopped)
{
    _source.PlayOneShot(SoundOf(1));
    _source.SetClip(SoundOf(5));
    // At 0.9 s the one-shot of 1 s still sounds, and at 1.1 s nothing may. Had the 5 s clip not
    // been replaced, it would still be playing then.
    _source.Play();
    _source.SetClip(SoundOf(0.2f));
    _source.Play();  // Replaces the long clip, but not the one-shot.
    RunFor(0.9);
    EXPECT_TRUE(_source.IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(_source.IsPlaying());

    _source.SetLoop(true);
    _source.Play();
    RunFor(2);
    EXPECT_TRUE(_source.IsPlaying());
    _source.Stop();
    EXPECT_FALSE(_source.IsPlaying());
}

TEST_F(AudioSourceTest, KeepsItsPlaceThroughItsOwnPauseAndTheGlobalOne)
{
    _source.PlayOneShot(SoundOf(1));
    RunFor(0.5);
    _source.Pause();
    // Lifting the global pause must not resume a source that was paused by itself.
    Mixer::Get().SetAllPaused(true);
    Mixer::Get().SetAllPaused(false);
    RunFor(3);
    EXPECT_FALSE(_source.IsPlaying());

    _source.UnPause();
    Mixer::Get().SetAllPaused(true);
    // Half a second of the sound is left, and these 10 s must not use it up: it plays on at 0.9 s
    // and is over at 1.1 s.
    TestClock().Advance(10);
    Mixer::Get().SetAllPaused(false);
    RunFor(0.4);
    EXPECT_TRUE(_source.IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(_source.IsPlaying());
}

TEST_F(AudioSourceTest, FallsSilentWithItsNode)
{
    _source.PlayOneShot(SoundOf(1));
    _node.SetActive(false);
    _source.PlayOneShot(SoundOf(1));
    _node.SetActive(true);
    EXPECT_FALSE(_source.IsPlaying());
}

TEST_F(AudioSourceTest, TheDeviceKeepsWhatItPlaysAndGivesUpOldOneShotsBeforeALoop)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = Platform::AudioDevice::Open();
    ASSERT_TRUE(device);
    // The caller's last reference to the sound ends on return, so the weak pointer shows whether
    // playback still holds the samples.
    const auto playAndForget = [](bool loop) {
        const auto sound = SoundOf(20);
        Mixer::Get().Play(*sound, loop, 1);
        return std::weak_ptr(sound->Samples());
    };

    const auto loop = playAndForget(true);
    const auto oldest = playAndForget(false);
    EXPECT_FALSE(oldest.expired());
    for (int i = 0; i < 40; ++i) {
        playAndForget(false);
    }
    EXPECT_TRUE(oldest.expired());
    EXPECT_FALSE(loop.expired());
}

}  // namespace
}  // namespace Velmora
