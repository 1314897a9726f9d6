// The one place that knows every manager.
#pragma once

#include <string>

namespace Velmora {

/// Starts the managers and loads the splash scene, or throws one line when that cannot be loaded. Any other first scene
/// comes in when the managers are ready, and an empty name loads none.
void StartGame(const std::string& firstScene);

}  // namespace Velmora
