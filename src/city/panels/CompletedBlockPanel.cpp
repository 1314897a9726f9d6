/*
 * Registers the panel, which takes its behaviour from CompletedPanel unchanged.
 */
#include "city/panels/CompletedBlockPanel.h"

#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(CompletedBlockPanel);

}  // namespace Velmora
