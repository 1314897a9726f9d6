// How a sum that the player is about to receive is written.
#pragma once

#include <string>

namespace Velmora {

/// "+50".
inline std::string GainText(int amount)
{
    return "+" + std::to_string(amount);
}

}  // namespace Velmora
