// The pointing hand. The template's root has an `Image` and a `UISpriteAnim`; the finger points up and to the left.
#pragma once

#include <string_view>

namespace Velmora::DoneHand {

inline constexpr std::string_view PATH = "Tutorial/Prefab/DoneHand.prefab";

}  // namespace Velmora::DoneHand
