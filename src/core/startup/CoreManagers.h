// The managers that the core itself supplies.
#pragma once

namespace Velmora {

class Managers;

void AddCoreManagers(Managers& managers);

}  // namespace Velmora
