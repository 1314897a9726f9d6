// The short name of the toolkit's namespace.
#pragma once

namespace Velmora {

namespace Script::Utils {
}
namespace Toolkit = Script::Utils;

}  // namespace Velmora
