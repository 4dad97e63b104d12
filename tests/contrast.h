/*
 * Measures how far apart two colours are, in two independent ways. Contrast compares the
 * luminances from Luminance, while DeltaE2000 compares Lab values, which ToLab derives from the
 * colours. Everything is a pure function of the red, green and blue channels, expected in 0 to 1;
 * alpha is not read.
 */
#pragma once

// The WCAG contrast ratio of two opaque colours (1 to 21; readable text needs 4.5).

#include <algorithm>
#include <cmath>

#include "platform/geometry.h"

inline double Luminance(const plat::Color& c) {
  auto ch = [](float v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  // The weights add up to 1, so black gives 0 and white 1.
  return 0.2126 * ch(c.r) + 0.7152 * ch(c.g) + 0.0722 * ch(c.b);
}

inline double Contrast(const plat::Color& a, const plat::Color& b) {
  double la = Luminance(a), lb = Luminance(b);
  // Taking max and min makes the argument order irrelevant. White on black gives 1.05 / 0.05 = 21,
  // equal colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// CIELAB (D65) of an opaque sRGB colour.
struct Lab {
  double L, a, b;
};

inline Lab ToLab(const plat::Color& c) {
  auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  double r = lin(c.r), g = lin(c.g), b = lin(c.b);
  // Each divisor is the sum of its row, so white maps to 1 on all three axes and ends at L 100
  // with a and b about 0.
  double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
  // The two branches meet at the threshold, where both give 6/29.
  auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The CIE ΔE2000 colour difference (about 1: just noticeable; 20 and more: plainly another
// colour), after Sharma, Wu and Dalal's statement of the formula.
inline double DeltaE2000(const Lab& p, const Lab& q) {
  constexpr double kPi = 3.14159265358979323846;
  auto rad = [](double deg) { return deg * kPi / 180; };
  auto pow7 = [](double v) { return std::pow(v, 7); };
  double cBar = (std::hypot(p.a, p.b) + std::hypot(q.a, q.b)) / 2;
  // Near grey g approaches 0.5 and stretches the a axis; for vivid colours it falls towards 0.
  double g = 0.5 * (1 - std::sqrt(pow7(cBar) / (pow7(cBar) + pow7(25))));
  double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
  double c1 = std::hypot(a1, p.b), c2 = std::hypot(a2, q.b);
  auto hue = [](double b, double a) {
    // A grey has no hue; 0 stands in for it.
    if (a == 0 && b == 0) return 0.0;
    double h = std::atan2(b, a) * 180 / kPi;
    return h < 0 ? h + 360 : h;
  };
  double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
  bool chromatic = c1 * c2 != 0;
  double dh = 0;
  // Takes the short way round the circle: from 350 to 10 the difference is -340, which becomes 20.
  if (chromatic) dh = h2 - h1 > 180 ? h2 - h1 - 360 : h2 - h1 < -180 ? h2 - h1 + 360 : h2 - h1;
  double dL = q.L - p.L, dC = c2 - c1, dH = 2 * std::sqrt(c1 * c2) * std::sin(rad(dh / 2));
  double lBar = (p.L + q.L) / 2, cBarP = (c1 + c2) / 2, hBar = h1 + h2;
  // The mean must also respect the wrap: 350 and 10 give (360 - 360) / 2 = 0, not 180. If either
  // colour is grey, the plain sum stays, which is the other one's hue.
  if (chromatic)
    hBar = std::abs(h1 - h2) <= 180 ? (h1 + h2) / 2 : h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
  double t = 1 - 0.17 * std::cos(rad(hBar - 30)) + 0.24 * std::cos(rad(2 * hBar)) +
             0.32 * std::cos(rad(3 * hBar + 6)) - 0.20 * std::cos(rad(4 * hBar - 63));
  double dTheta = 30 * std::exp(-std::pow((hBar - 275) / 25, 2));
  double rC = 2 * std::sqrt(pow7(cBarP) / (pow7(cBarP) + pow7(25)));
  double sL = 1 + 0.015 * std::pow(lBar - 50, 2) / std::sqrt(20 + std::pow(lBar - 50, 2));
  double sC = 1 + 0.045 * cBarP, sH = 1 + 0.015 * cBarP * t;
  // This term couples chroma and hue differences, and matters only for saturated colours with a
  // mean hue near 275 degrees.
  double rT = -std::sin(rad(2 * dTheta)) * rC;
  return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) + rT * (dC / sC) * (dH / sH));
}

inline double DeltaE2000(const plat::Color& a, const plat::Color& b) { return DeltaE2000(ToLab(a), ToLab(b)); }
