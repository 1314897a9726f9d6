#include "support/ColorDifference.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace Velmora {
namespace {

constexpr double Degrees = 180 / glm::pi<double>();

double Linear(float channel)
{
    return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

/// The cube root, with the straight stretch near black that keeps its slope finite.
double LabCurve(double ratio)
{
    constexpr double Knee = 6.0 / 29;
    return ratio > Knee * Knee * Knee ? std::cbrt(ratio) : ratio / (3 * Knee * Knee) + 4.0 / 29;
}

double Radians(double degrees)
{
    return degrees / Degrees;
}

/// The hue in degrees, from 0 to 360; 0 for a grey.
double Hue(double a, double b)
{
    if (a == 0 && b == 0) {
        return 0;
    }
    const double hue = std::atan2(b, a) * Degrees;
    return hue < 0 ? hue + 360 : hue;
}

/// Weighs chroma up to 1 as it nears 25 and beyond.
double ChromaWeight(double chroma)
{
    const double seventh = std::pow(chroma, 7);
    return std::sqrt(seventh / (seventh + std::pow(25.0, 7)));
}

}  // namespace

Lab ToLab(Color color)
{
    const double r = Linear(color.R);
    const double g = Linear(color.G);
    const double b = Linear(color.B);
    // sRGB to XYZ, each divided by the D65 white's.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = LabCurve(x);
    const double fy = LabCurve(y);
    const double fz = LabCurve(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double ColorDifference(const Lab& first, const Lab& second)
{
    // Greys are stretched along a, where the eye parts colours of little chroma more finely than CIELAB does.
    const double stretch =
        1 + (1 - ChromaWeight((std::hypot(first.A, first.B) + std::hypot(second.A, second.B)) / 2)) / 2;
    const double a1 = first.A * stretch;
    const double a2 = second.A * stretch;
    const double c1 = std::hypot(a1, first.B);
    const double c2 = std::hypot(a2, second.B);
    const double h1 = Hue(a1, first.B);
    const double h2 = Hue(a2, second.B);
    const bool isGrey = c1 * c2 == 0;

    double hueStep = isGrey ? 0 : h2 - h1;
    if (hueStep > 180) {
        hueStep -= 360;
    } else if (hueStep < -180) {
        hueStep += 360;
    }
    const double lightnessDifference = second.L - first.L;
    const double chromaDifference = c2 - c1;
    const double hueDifference = 2 * std::sqrt(c1 * c2) * std::sin(Radians(hueStep / 2));

    const double lightness = (first.L + second.L) / 2;
    const double chroma = (c1 + c2) / 2;
    double hue = h1 + h2;
    if (!isGrey) {
        hue = std::abs(h1 - h2) <= 180 ? hue / 2 : (hue < 360 ? hue + 360 : hue - 360) / 2;
    }

    const double bend = 1 - 0.17 * std::cos(Radians(hue - 30)) + 0.24 * std::cos(Radians(2 * hue)) +
                        0.32 * std::cos(Radians(3 * hue + 6)) - 0.20 * std::cos(Radians(4 * hue - 63));
    const double darkness = (lightness - 50) * (lightness - 50);
    const double lightnessScale = 1 + 0.015 * darkness / std::sqrt(20 + darkness);
    const double chromaScale = 1 + 0.045 * chroma;
    const double hueScale = 1 + 0.015 * chroma * bend;
    // In the blues, chroma and hue differences lean on each other.
    const double blueTurn = 30 * std::exp(-std::pow((hue - 275) / 25, 2));
    const double rotation = -std::sin(Radians(2 * blueTurn)) * 2 * ChromaWeight(chroma);

    const double l = lightnessDifference / lightnessScale;
    const double c = chromaDifference / chromaScale;
    const double h = hueDifference / hueScale;
    return std::sqrt(l * l + c * c + h * h + rotation * c * h);
}

double ColorDifference(Color first, Color second)
{
    return ColorDifference(ToLab(first), ToLab(second));
}

}  // namespace Velmora
