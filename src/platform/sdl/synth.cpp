#include "platform/sdl/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace plat::sdl {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Tone {
  double start;     // seconds into the clip
  double duration;  // seconds
  double freq;      // Hz at the start
  double freqEnd;   // Hz at the end (a glide)
  double gain;      // 0..1
  double decay;     // exponential decay per second
};

// Sine tones with a soft attack and exponential decay, a touch of second harmonic for warmth.
std::vector<float> Render(const std::vector<Tone>& tones, double length) {
  std::vector<float> mono(static_cast<size_t>(length * kSynthRate) + 1, 0.0f);
  for (const Tone& t : tones) {
    size_t first = static_cast<size_t>(t.start * kSynthRate);
    size_t n = static_cast<size_t>(t.duration * kSynthRate);
    double phase = 0;
    for (size_t i = 0; i < n && first + i < mono.size(); ++i) {
      double x = static_cast<double>(i) / kSynthRate;
      double f = t.freq + (t.freqEnd - t.freq) * (x / t.duration);
      phase += 2 * kPi * f / kSynthRate;
      double attack = std::min(1.0, x / 0.004);
      double release = std::min(1.0, (t.duration - x) / 0.01);
      double env = attack * release * std::exp(-t.decay * x);
      mono[first + i] += static_cast<float>(t.gain * env * (std::sin(phase) + 0.18 * std::sin(2 * phase)));
    }
  }
  return mono;
}

// A short filtered noise tick (deterministic).
void AddClick(std::vector<float>& mono, double gain) {
  uint32_t s = 12345;
  float lp = 0;
  size_t n = std::min(mono.size(), static_cast<size_t>(0.012 * kSynthRate));
  for (size_t i = 0; i < n; ++i) {
    s = s * 1664525u + 1013904223u;
    float noise = ((s >> 9) & 0x7FFF) / 16384.0f - 1.0f;
    lp += 0.35f * (noise - lp);
    double env = std::exp(-static_cast<double>(i) / (0.0025 * kSynthRate));
    mono[i] += static_cast<float>(gain * env * lp);
  }
}

std::vector<int16_t> ToStereo(const std::vector<float>& mono) {
  std::vector<int16_t> out(mono.size() * 2);
  for (size_t i = 0; i < mono.size(); ++i) {
    float v = std::clamp(mono[i], -1.0f, 1.0f);
    auto s = static_cast<int16_t>(std::lround(v * 32000));
    out[2 * i] = out[2 * i + 1] = s;
  }
  return out;
}

}  // namespace

const std::vector<std::string>& ClipNames() {
  static const std::vector<std::string> names = {"note", "value", "pencil_on", "pencil_off", "win", "click"};
  return names;
}

std::vector<int16_t> SynthesiseClip(const std::string& name) {
  if (name == "value")  // a digit placed: a round pluck
    return ToStereo(Render({{0, 0.16, 784, 784, 0.42, 22}, {0, 0.12, 1568, 1568, 0.10, 35}}, 0.16));
  if (name == "note")  // a pencil note: lighter and higher
    return ToStereo(Render({{0, 0.09, 1175, 1175, 0.30, 40}}, 0.09));
  if (name == "pencil_on")  // two rising steps
    return ToStereo(Render({{0, 0.07, 660, 660, 0.32, 25}, {0.06, 0.09, 988, 988, 0.32, 25}}, 0.15));
  if (name == "pencil_off")  // two falling steps
    return ToStereo(Render({{0, 0.07, 988, 988, 0.32, 25}, {0.06, 0.09, 660, 660, 0.32, 25}}, 0.15));
  if (name == "win") {  // a bright arpeggio ending on a held chord
    std::vector<Tone> t;
    t.reserve(7);
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i) t.push_back({i * 0.11, 0.5, notes[i], notes[i], 0.22, 5});
    for (int i = 0; i < 3; ++i) t.push_back({0.5, 0.6, notes[i + 1], notes[i + 1], 0.14, 4});
    return ToStereo(Render(t, 1.1));
  }
  if (name == "click") {  // a button tap
    auto mono = Render({{0, 0.035, 1900, 1500, 0.18, 90}}, 0.04);
    AddClick(mono, 0.35);
    return ToStereo(mono);
  }
  return {};
}

}  // namespace plat::sdl
