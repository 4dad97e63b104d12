#include "platform/sdl/particles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace plat::sdl {

namespace {

constexpr float kGravity = 900;  // design units per second squared

float Hash01(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return (x & 0xFFFFFF) / static_cast<float>(0x1000000);
}

float Rate(const ParticleEffect& fx) { return fx.lifetime > 0 ? std::max(1, fx.count) / fx.lifetime : 0; }

}  // namespace

void ParticleRange(const ParticleEffect& fx, double now, long* first, long* last) {
  *first = 0;
  *last = -1;
  float rate = Rate(fx);
  if (rate <= 0 || (!fx.playing && fx.stopTime <= 0)) return;
  double end = fx.playing ? now : std::min(now, fx.stopTime);
  // A burst of half the count at the start, then a steady stream.
  long burst = std::max(1, fx.count) / 2;
  *first = std::max(0L, static_cast<long>(std::ceil((now - fx.lifetime - fx.startTime) * rate)));
  if (now - fx.startTime < fx.lifetime) *first = -burst;
  *last = static_cast<long>(std::floor((end - fx.startTime) * rate));
}

bool ParticleAt(const ParticleEffect& fx, double now, long index, Particle& out) {
  float rate = Rate(fx);
  double born = index < 0 ? fx.startTime : fx.startTime + index / rate;
  float age = static_cast<float>(now - born);
  if (age < 0 || age >= fx.lifetime) return false;
  uint32_t seed = static_cast<uint32_t>(index * 2654435761u) ^ static_cast<uint32_t>(fx.startTime * 1000);
  float a = Hash01(seed), b = Hash01(seed + 1), c = Hash01(seed + 2), d = Hash01(seed + 3);
  // The opening burst flies every way; the stream after it goes up in a wide fan.
  float spread = index < 0 ? 6.2832f : 2.4f;
  float angle = static_cast<float>(-3.14159265 / 2 + (a - 0.5f) * spread);
  float speed = fx.speed * (0.35f + 0.65f * b) * (index < 0 ? 1.3f : 1.0f);
  float vx = std::cos(angle) * speed, vy = std::sin(angle) * speed;
  out.x = vx * age;
  out.y = vy * age + 0.5f * kGravity * age * age;
  float life = age / fx.lifetime;
  out.size = (10 + 10 * c) * (1 - 0.4f * life);
  // One of the two colours (a blend of two hues turns grey), a little lighter or darker.
  const Color& base = d < 0.5f ? fx.colorA : fx.colorB;
  float shade = 0.85f + 0.3f * Hash01(seed + 4);
  out.color = Color{std::min(1.0f, base.r * shade), std::min(1.0f, base.g * shade), std::min(1.0f, base.b * shade),
                    base.a * (1 - life * life)};
  out.round = (seed >> 3) & 1;
  return true;
}

}  // namespace plat::sdl
