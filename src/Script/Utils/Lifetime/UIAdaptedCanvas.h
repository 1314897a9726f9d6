// Fits its canvas to the screen's shape: by width on a tall screen, by height on any other.
#pragma once

#include "Script/Utils/Lifetime/ManagedCanBeDontDestroy.h"

namespace Velmora {
class Canvas;
}

namespace Velmora::Script::Utils {

class UIAdaptedCanvas : public ManagedCanBeDontDestroy {
public:
    static void Describe(TypeBuilder<UIAdaptedCanvas>& type);

    Canvas& CanvasIns() const;

protected:
    bool StartAwake() override;

private:
    void FitToShape();
    void HandCameraToKeptCanvas() const;
};

}  // namespace Velmora::Script::Utils
