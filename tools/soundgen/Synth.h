#pragma once
// Small, deterministic synthesis helpers for the generated clips. Everything is seeded, so a
// rebuild writes the same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

inline constexpr double kPi = 3.14159265358979323846;

// xorshift64*: the same numbers on every standard library.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  std::uint64_t Next();
  double Uniform();  // [0, 1)
  double Uniform(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
  double Noise() { return Uniform(-1.0, 1.0); }

 private:
  std::uint64_t state;
};

// A stereo buffer of fixed length. With `wrap` on, samples written past the end land at the
// start again, so a sound that rings over the end of a loop carries into its beginning and the
// loop joins without a click.
class Track {
 public:
  Track(int sampleRate, double seconds, bool wrap);

  int SampleRate() const { return sampleRate; }
  std::size_t Frames() const { return left.size(); }
  double Seconds() const { return static_cast<double>(Frames()) / sampleRate; }

  // Adds a value at a frame (which may be past the end: wrapped or dropped).
  void Add(std::ptrdiff_t frame, double l, double r);
  void AddMono(std::ptrdiff_t frame, double v, double pan = 0.0);  // pan -1 left .. +1 right

  // Scales so the loudest sample is `peak`.
  void Normalise(double peak);

  // Interleaved stereo floats, or the mean of the channels for mono.
  std::vector<float> Stereo() const;
  std::vector<float> Mono() const;

 private:
  int sampleRate;
  bool wrap;
  std::vector<double> left;
  std::vector<double> right;
};

double MidiToHz(double note);

// One-pole low-pass over a circular signal: run twice so the state at the start equals the
// state at the end, keeping a loop seamless.
void LowPassCircular(std::vector<double>& signal, double cutoffHz, int sampleRate);

}  // namespace soundgen
