// How coarsely a fractional user property is reported, so that players fall into few groups.
#pragma once

#include <string>
#include <vector>

namespace Velmora {

template <class T>
struct Precision {
    T Threhold;
    /// The step of the values from the threshold up.
    T Value;
};

struct DoublePrecision {
    /// The step below the second threshold, whatever the first entry says.
    static constexpr double FinestStep = 0.1;

    /// By ascending threshold.
    std::vector<Precision<double>> Precisions{{0, FinestStep}};
    int Decimals = 1;

    /// Cuts towards zero to a whole number of steps: "12.3" for 12.37.
    std::string Format(double value) const;
};

}  // namespace Velmora
