/*
 * Supplies the seeded random numbers, the additive stereo buffer, the note-to-frequency conversion
 * and the loop-friendly filter that the clips are made from. A Track is filled by repeated adds,
 * then normalised, then read out as floats.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

std::uint64_t Rng::Next() {
  // A zero state would stay zero for ever, which is why the constructor replaces a zero seed.
  state ^= state >> 12;
  state ^= state << 25;
  state ^= state >> 27;
  return state * 0x2545F4914F6CDD1Dull;
}

// The top 53 bits fit a double exactly, so scaling by 2^-53 never rounds up to 1.
double Rng::Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

Track::Track(int rate, double seconds, bool wrapAround)
    : sampleRate(rate),
      wrap(wrapAround),
      left(static_cast<std::size_t>(std::llround(seconds * rate)), 0.0),
      right(left.size(), 0.0) {}

void Track::Add(std::ptrdiff_t frame, double l, double r) {
  const auto n = static_cast<std::ptrdiff_t>(left.size());
  if (n == 0) return;
  if (frame < 0 || frame >= n) {
    if (!wrap) return;
    // The remainder keeps the sign of `frame`, hence the second step: with n = 100, -5 becomes 95
    // and 205 becomes 5.
    frame = ((frame % n) + n) % n;
  }
  left[static_cast<std::size_t>(frame)] += l;
  right[static_cast<std::size_t>(frame)] += r;
}

void Track::AddMono(std::ptrdiff_t frame, double v, double pan) {
  // Constant-power pan.
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
  // The factor makes a centred sound keep its value on both sides; hard left gives 1.41 times on
  // the left and practically nothing on the right.
  Add(frame, v * std::cos(angle) * std::sqrt(2.0), v * std::sin(angle) * std::sqrt(2.0));
}

void Track::Normalise(double peak) {
  double maxAbs = 0.0;
  for (std::size_t i = 0; i < left.size(); ++i) maxAbs = std::max({maxAbs, std::fabs(left[i]), std::fabs(right[i])});
  // A silent track stays as it is; dividing by its peak would fail.
  if (maxAbs <= 0.0) return;
  const double k = peak / maxAbs;
  for (std::size_t i = 0; i < left.size(); ++i) {
    left[i] *= k;
    right[i] *= k;
  }
}

std::vector<float> Track::Stereo() const {
  std::vector<float> out(left.size() * 2);
  for (std::size_t i = 0; i < left.size(); ++i) {
    out[2 * i] = static_cast<float>(left[i]);
    out[2 * i + 1] = static_cast<float>(right[i]);
  }
  return out;
}

std::vector<float> Track::Mono() const {
  std::vector<float> out(left.size());
  for (std::size_t i = 0; i < left.size(); ++i) out[i] = static_cast<float>(0.5 * (left[i] + right[i]));
  return out;
}

double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

void LowPassCircular(std::vector<double>& signal, double cutoffHz, int sampleRate) {
  if (signal.empty()) return;
  const double a = 1.0 - std::exp(-2.0 * kPi * cutoffHz / sampleRate);
  double y = 0.0;
  for (double x : signal) y += a * (x - y);  // warm-up pass: ends in the loop's steady state
  for (double& x : signal) {
    y += a * (x - y);
    x = y;
  }
}

}  // namespace soundgen
