// The names of the mini-game's sounds, which are loaded only while its scene is open.
#pragma once

#include <string_view>

namespace Velmora::STC::STCAudioEffects {

// STC_GameController starts it from the callback of LoadSTCAudio and ties it to its own node, by
// which OnDisable stops it again. PlayAudio receives the string, so renaming a constant changes
// nothing in the lookup, while changing a string asks for another sound.
inline constexpr std::string_view Bgm = "stc_bg";
inline constexpr std::string_view Explode = "stc_explode";
inline constexpr std::string_view Fire = "stc_fire";
inline constexpr std::string_view GlassBreak = "stc_glassbreak";
inline constexpr std::string_view ParkFly = "stc_partfly";
inline constexpr std::string_view Punch1 = "stc_punch_1";
inline constexpr std::string_view Punch2 = "stc_punch_2";
inline constexpr std::string_view Punch3 = "stc_punch_3";
inline constexpr std::string_view Punch4 = "stc_punch_4";
inline constexpr std::string_view Punch5 = "stc_punch_5";
inline constexpr std::string_view Punch6 = "stc_punch_6";
inline constexpr std::string_view PunchLU = "stc_punch_lu";
inline constexpr std::string_view PunchH = "stc_punch_h";
inline constexpr std::string_view Tire = "stc_tire";

}  // namespace Velmora::STC::STCAudioEffects
