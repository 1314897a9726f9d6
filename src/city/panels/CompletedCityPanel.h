// Celebrates the last city of a scene, pays its coins and gems, and travels on to the next scene.
#pragma once

#include "city/panels/CompletedPanel.h"

namespace Velmora {

class CompletedCityPanel final : public CompletedPanel {
public:
    static constexpr std::string_view PATH = "City/Prefab/CompletedCityPanel.prefab";

private:
    void ShowRewards(const CityConfig& city) override;
    void PayRewards(const CityConfig& city) override;
    std::function<void()> AfterFlight() const override;
};

}  // namespace Velmora
