/*
 * Lists the collider with physics when enabled and removes it when disabled.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"

namespace Velmora {

void Collider::OnEnable()
{
    Physics::Get().Add(*this);
}

void Collider::OnDisable()
{
    Physics::Get().Remove(*this);
}

}  // namespace Velmora
