/*
 * Plays a looping background with random clips over it, all on the audio manager's shared source.
 * InitPlayer takes the clips from the bundle, PlayAudio starts the loop and one routine for each
 * group, and StopAudio ends both and drops the clips. After StopAudio, InitPlayer has to run again
 * before PlayAudio has anything to play.
 */
#include "core/audio/AudioPlayer.h"

#include "Script/Utils/Global/IoUtils.h"
#include "core/audio/AudioManager.h"
#include "core/startup/Managers.h"
#include "engine/assets/AssetBundle.h"
#include "engine/audio/Sound.h"
#include "engine/base/Random.h"
#include "platform/base/Json.h"

namespace Velmora {

AudioStruct AudioStruct::Load(std::string_view resourcePath)
{
    const auto document = IoUtils::ReadJsonFileFromResource<Json>(resourcePath);
    AudioStruct config;
    document.at("AudioId").get_to(config.AudioId);
    for (const Json& interval : document.at("AudioIntervals")) {
        config.AudioIntervals.push_back({interval.at("a"), interval.at("b")});
    }
    return config;
}

void AudioPlayer::InitPlayer(const AudioStruct& config, AssetBundle& bundle)
{
    _cachedLoopAudio = bundle.LoadAsset<Sound>("loop");
    _groups.clear();
    // Only the lengths of the lists count here, not the ids in them: lists of 2 and 1 ids ask for
    // group_0_0, group_0_1 and group_1_0. A group without an interval makes at() throw.
    for (std::size_t groupIndex = 0; groupIndex < config.AudioId.size(); ++groupIndex) {
        Group group{.Pause = config.AudioIntervals.at(groupIndex)};
        for (std::size_t i = 0; i < config.AudioId[groupIndex].size(); ++i) {
            if (std::shared_ptr<Sound> clip = bundle.LoadAsset<Sound>(fmt::format("group_{}_{}", groupIndex, i))) {
                group.Clips.push_back(std::move(clip));
            }
        }
        _groups.push_back(std::move(group));
    }
}

void AudioPlayer::PlayAudio()
{
    // Without this, the routines of an earlier call would go on beside the new ones and each group
    // would sound twice.
    StopAllRoutines();
    Managers::Audio().PlayAudio(_cachedLoopAudio, true);
    for (const Group& group : _groups) {
        StartRoutine(PlayGroup(group));
    }
}

// The group is taken by value, so the routine keeps its own clips even after _groups is cleared. A
// group with no clips ends at once.
Routine AudioPlayer::PlayGroup(Group group)
{
    while (!group.Clips.empty()) {
        const std::shared_ptr<Sound> clip = Random::Pick(group.Clips);
        Managers::Audio().PlayOneShot(clip);
        // The clip's length is part of the wait, so a group never overlaps itself: a 3 second clip
        // with a pause of 2 to 5 is followed after 5 to 8 seconds.
        co_await Seconds(clip->Length() + Random::Range(group.Pause.a, group.Pause.b));
    }
}

void AudioPlayer::StopAudio()
{
    Managers::Audio().StopAudio();
    StopAllRoutines();
    _cachedLoopAudio = nullptr;
    _groups.clear();
}

}  // namespace Velmora
