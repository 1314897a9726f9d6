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

    /// Widens it as far as the present screen calls for, in place of what an earlier one called for.
    void UpdateFOV();

private:
    void OnCreate() override;

    /// The factor that the field of view has been widened by.
    float _widening = 1;
};

}  // namespace Velmora
