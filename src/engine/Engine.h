// Owns the engine's systems and runs them, one frame at a time.
#pragma once

#include "platform/base/Service.h"

#include <memory>

namespace Velmora {

/// The platform's services must exist before it is made, and outlive it.
class Engine final : public Service<Engine> {
public:
    Engine();
    ~Engine();

    /// Everything in a frame but the drawing.
    void Update();
    void Draw();

private:
    struct Systems;

    void StepPhysics();

    std::unique_ptr<Systems> _systems;
};

}  // namespace Velmora
