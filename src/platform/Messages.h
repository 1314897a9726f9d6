// The first thing in every frame: what the world outside has to say to the game.
#pragma once

namespace Velmora::Platform {

/// Delivers actions from other threads, HTTP answers, the picture picker's answer and deep links.
void DeliverMessages();

}  // namespace Velmora::Platform
