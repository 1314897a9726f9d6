/*
 * Maps linear progress to eased progress. Each basic curve is written once, and Out and InOut
 * derive the other forms by mirroring it, while Evaluate picks the curve and settles the ends
 * itself.
 */
#include "engine/anim/Ease.h"

#include "engine/base/Math.h"

namespace Velmora {
namespace {

using Curve = float (*)(float);

float Sine(float t)
{
    return 1 - std::cos(t * Pi / 2);
}

float Quad(float t)
{
    return t * t;
}

float Cubic(float t)
{
    return t * t * t;
}

// Dips to about -0.1 near t = 0.42 before it rises to 1.
float Back(float t)
{
    constexpr float TenPercentOvershoot = 1.70158f;
    return t * t * ((TenPercentOvershoot + 1) * t - TenPercentOvershoot);
}

float Elastic(float t)
{
    constexpr float Period = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / Period);
}

/// A fall, then three hops that each last half as long as the one before.
float Bounce(float t)
{
    // The fall takes 1 and the hops 1, 0.5 and 0.25, which makes 2.75.
    constexpr float Length = 2.75f;
    float time = t * Length - 1;
    if (time < 0) {
        return Quad(time + 1);
    }
    float hop = 1;
    for (; time > hop && hop > 0.25f; hop /= 2) {
        time -= hop;
    }
    // A parabola that is 1 at both ends of the hop; midway it is 0.75, 0.9375 and about 0.984 in
    // turn.
    return 1 - time * (hop - time);
}

float Out(Curve in, float t)
{
    return 1 - in(1 - t);
}

float InOut(Curve in, float t)
{
    // With Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t)
{
    // Elastic misses its end by about 0.0005, and Step reaches 1 only here.
    if (t <= 0 || t >= 1) {
        return Clamp01(t);
    }
    // clang-format off
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::Step: return 0;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::OutElastic: return Out(Elastic, t);
    case Ease::OutBounce: return Bounce(t);
    }
    // clang-format on
    return t;
}

}  // namespace Velmora
