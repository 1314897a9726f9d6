// How thick letters are.
#pragma once

#include "platform/base/EnumNames.h"

namespace Velmora {

/// `Heavy` is the bold face fattened further, for titles and buttons.
enum class FontWeight { Regular, Bold, Heavy };
VELMORA_ENUM(FontWeight, Regular, Bold, Heavy);

}  // namespace Velmora
