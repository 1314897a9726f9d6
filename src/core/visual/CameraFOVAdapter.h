// Widens a camera's view on a screen that is taller than the one designed for, so that the sides stay in it.
#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

class CameraFOVAdapter final : public Component {
public:
    static void Describe(TypeBuilder<CameraFOVAdapter>& type);

    int DesignWidth = 750;
    int DesignHeight = 1334;
    bool EnableOnAwake = true;

    /// Each call widens it again.
    void UpdateFOV();

private:
    void OnCreate() override;
};

}  // namespace Velmora
