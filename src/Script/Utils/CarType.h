// The footprint of a car: two cells wide and three, four or five long.
#pragma once

#include "platform/base/EnumNames.h"

namespace Velmora {

enum class CarType { Car2_3, Car2_4, Car2_5 };
VELMORA_ENUM(CarType, Car2_3, Car2_4, Car2_5);

}  // namespace Velmora
