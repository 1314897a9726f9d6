// The names of the sounds that the audio manager keeps loaded.
#pragma once

#include <array>
#include <string_view>

/// In the bundle "common", for the whole run.
namespace Velmora::AudioEffects {

// Each value serves twice: LoadClips asks the bundle for an asset of this name, then stores the
// clip under the same text as its key. A value that matches no asset leaves no entry in the cache,
// and playing that name is then silent.
inline constexpr std::string_view Click = "click";
inline constexpr std::string_view Engine = "engine";
inline constexpr std::string_view StartHorn = "start_horn";
inline constexpr std::string_view CarOut = "car_out";
inline constexpr std::string_view CarCrash = "car_crash";
inline constexpr std::string_view CarJump = "car_jump";
inline constexpr std::string_view CoinShow = "coin_show";
inline constexpr std::string_view Win = "win";
inline constexpr std::string_view Exp = "exp";
inline constexpr std::string_view BoardOpen = "board_open";
inline constexpr std::string_view BoardClose = "board_close";
inline constexpr std::string_view CoinCollect = "coin_collect";
inline constexpr std::string_view Firework = "firework";
// The asset's name differs from the constant's, so a lookup by plain text has to use "award_get".
inline constexpr std::string_view RewardGet = "award_get";
inline constexpr std::string_view GetSkin = "get_skin";
inline constexpr std::string_view DoorUp = "door_up";
inline constexpr std::string_view DoorDown = "door_down";
inline constexpr std::string_view ShowTap = "show_tap";
inline constexpr std::string_view Popper = "popper";
inline constexpr std::string_view Wheel = "wheel";
inline constexpr std::string_view BossDone = "boss_done";
inline constexpr std::string_view GemShow = "gem_show";
inline constexpr std::string_view GemCollect = "gem_collect";
// A clip of its own, apart from GemCollect, whose key is "gem_collect".
inline constexpr std::string_view GameGemCollect = "single_gem_collect";
inline constexpr std::string_view OpenBox = "box_open";
inline constexpr std::string_view ShowDialog = "dialog_show";

// AudioManager::Startup loads the names in this array and no others, so a new constant must be
// added here too or its sound is never found. The length is deduced from the list, 26 at present.
inline constexpr std::array All{Click,   Engine,     StartHorn,      CarOut,     CarCrash,    CarJump,  CoinShow,
                                Win,     Exp,        BoardOpen,      BoardClose, CoinCollect, Firework, RewardGet,
                                GetSkin, DoorUp,     DoorDown,       ShowTap,    Popper,      Wheel,    BossDone,
                                GemShow, GemCollect, GameGemCollect, OpenBox,    ShowDialog};

}  // namespace Velmora::AudioEffects

/// In the bundle "city", while a city is open.
namespace Velmora::BuildAudioEffects {

inline constexpr std::string_view BuildHouseLevel = "house_level_up";
inline constexpr std::string_view BlockCompleted = "block_complete";
inline constexpr std::string_view HouseBomb = "house_tap";
inline constexpr std::string_view HouseJump = "house_jump";
inline constexpr std::string_view HouseMAX = "house_level_up_max";

// AudioManager::InitAndPlayBuildAudio loads this list. GetAudioClip searches the common clips
// first, so a name that also stood in AudioEffects::All would give the common clip, not the
// city's.
inline constexpr std::array All{BuildHouseLevel, BlockCompleted, HouseBomb, HouseJump, HouseMAX};

}  // namespace Velmora::BuildAudioEffects
