/*
 * Turns a circle at a steady speed whatever the frame rate, by summing an angle in each update.
 */
#include "core/scenes/NetworkLoading.h"

#include "engine/base/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Node.h"

namespace Velmora {

VELMORA_COMPONENT(NetworkLoading);

void NetworkLoading::OnCreate()
{
    _circleImg = GetNode().Require("SafeArea/Circle");
}

void NetworkLoading::OnUpdate()
{
    // A frame of 0.02 seconds adds 2 degrees.
    _angle += DegreesPerSecond * Time::Delta();
    _circleImg->SetLocalEuler({0, 0, -_angle});
}

}  // namespace Velmora
