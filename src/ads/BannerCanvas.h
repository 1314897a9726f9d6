// Marks out the band at the bottom of the screen that belongs to the banner. The first one lasts for the whole run.
#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

class BannerCanvas final : public Component {
public:
    static BannerCanvas* Current() { return s_current.Get(); }

private:
    void OnCreate() override;
    /// The band is higher on a squat screen.
    void FitBand();

    static inline Ref<BannerCanvas> s_current;
};

}  // namespace Velmora
