// The order in which see-through things are drawn.
#pragma once

#include "platform/base/EnumNames.h"

namespace Velmora {

/// Later layers are drawn over earlier ones. Within a layer, higher orders go on top, then whatever is nearer.
enum class SortingLayer { Background, Default, Foreground, UI };
VELMORA_ENUM(SortingLayer, Background, Default, Foreground, UI);

}  // namespace Velmora
