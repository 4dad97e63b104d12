#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace plat {

struct Vec2 {
  float x = 0, y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Vec3&, const Vec3&) = default;
  Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
  static Vec3 All(float v) { return {v, v, v}; }
};

// RGBA with float components 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
  static Color Rgb(int hex, float alpha = 1.0f) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
  }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // "#RRGGBB", as a web page writes a colour (alpha left out).
  std::string Hex() const {
    char out[8];
    auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    std::snprintf(out, sizeof out, "#%02X%02X%02X", byte(r), byte(g), byte(b));
    return out;
  }
};

// Axis-aligned rectangle. In screen space (design units) x grows right and y grows down.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
  bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  bool Empty() const { return w <= 0 || h <= 0; }
  float Right() const { return x + w; }
  float Bottom() const { return y + h; }
};

// Design resolution: every layout is in these units, scaled uniformly into the window.
inline constexpr float kDesignWidth = 720.0f;
inline constexpr float kDesignHeight = 1280.0f;

}  // namespace plat
