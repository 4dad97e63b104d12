#pragma once

// The look of a particle effect: confetti thrown up from the emitter, falling back under
// gravity and fading out. Every particle follows from the effect's start time and its index,
// so a frame at a given game time always shows the same picture.

#include "platform/geometry.h"
#include "platform/widget.h"

namespace plat::sdl {

struct Particle {
  float x = 0, y = 0;  // offset from the emitter's centre, design units, y down
  float size = 10;     // design units
  Color color;
  bool round = false;  // a dot, else a small strip of paper
};

// Calls fn(particle, index) for every particle alive at game time `now`.
template <class F>
void ForEachParticle(const ParticleEffect& fx, double now, F&& fn);

// Implementation detail of the template above.
bool ParticleAt(const ParticleEffect& fx, double now, long index, Particle& out);
void ParticleRange(const ParticleEffect& fx, double now, long* first, long* last);

template <class F>
void ForEachParticle(const ParticleEffect& fx, double now, F&& fn) {
  long first, last;
  ParticleRange(fx, now, &first, &last);
  Particle p;
  for (long i = first; i <= last; ++i)
    if (ParticleAt(fx, now, i, p)) fn(p, static_cast<int>(i - first));
}

}  // namespace plat::sdl
