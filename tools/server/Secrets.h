// Texts that nobody can guess: tokens, keys and salts.
#pragma once

#include <string>

namespace Velmora::Server {

/// That many lower-case hexadecimal digits from the system's secure generator.
std::string MakeSecret(std::size_t digits = 32);

}  // namespace Velmora::Server
