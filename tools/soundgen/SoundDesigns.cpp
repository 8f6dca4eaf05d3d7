/*
 * Builds the clips by adding sine partials and seeded noise into a Track, then scaling its peak
 * and passing the samples to AudioClip::FromSamples. The Add helpers mix one event into a track at
 * a start time in seconds, so layers may overlap freely. The Make functions own the track, choose
 * whether it wraps, and normalise only once everything has been added. Each clip that needs
 * randomness seeds its own Rng, so the order and number of draws are part of the sound: an extra
 * draw changes all the noise after it in that clip.
 */
#include "tools/soundgen/SoundDesigns.h"

#include <array>
#include <cmath>

#include "tools/soundgen/Synth.h"

namespace soundgen {
namespace {

constexpr int kRate = 44100;  // Hz, every synthesised clip

double Tau(double t, double tau) { return std::exp(-t / tau); }

// A few harmonics of a sine: softer than a saw, richer than a sine.
double Tone(double phase, double h2, double h3) {
  // The harmonics share the phase of the fundamental, so a phase of 0 gives exactly 0 and a note
  // begins without a step.
  return std::sin(phase) + h2 * std::sin(2.0 * phase) + h3 * std::sin(3.0 * phase);
}

// ---- music ---------------------------------------------------------------------------------

struct Chord {
  int root;  // MIDI note in the fourth octave
  bool minor;
};

// Adds a sustained triad that fades in over 0.25 s, holds until `length` and then decays. The tail
// runs five release times (1 s) past `length`, where under 1% is left, so it overlaps the next
// chord. After the last chord it runs past the end of the track and relies on wrapping to ring
// into the first.
void AddPad(Track& track, const Chord& chord, double start, double length) {
  const std::array<int, 3> tones = {0, chord.minor ? 3 : 4, 7};
  const double attack = 0.25, release = 0.2;  // seconds
  const auto frames = static_cast<std::ptrdiff_t>((length + 5.0 * release) * kRate);
  const auto first = static_cast<std::ptrdiff_t>(start * kRate);
  for (int tone : tones) {
    const double hz = MidiToHz(chord.root + tone);
    for (std::ptrdiff_t i = 0; i < frames; ++i) {
      const double t = static_cast<double>(i) / kRate;
      double env = std::min(1.0, t / attack);
      if (t > length) env *= Tau(t - length, release);
      // Two voices detuned a little apart, one per side, for width.
      const double l = Tone(2.0 * kPi * hz * 0.9985 * t, 0.35, 0.12);
      // A note of 440 Hz becomes about 439.34 Hz on the left and 440.66 Hz on the right, so the
      // sides drift against each other some 1.3 times a second.
      const double r = Tone(2.0 * kPi * hz * 1.0015 * t, 0.35, 0.12);
      track.Add(first + i, 0.10 * env * l, 0.10 * env * r);
    }
  }
}

// Adds one decaying note. Nothing fades the end, so `seconds` has to span several `tau`: the
// arpeggio's 0.7 s at a tau of 0.16 s stops at about 1% of its level.
void AddPluck(Track& track, double hz, double start, double seconds, double tau, double gain, double pan, double h2,
              double h3) {
  const auto first = static_cast<std::ptrdiff_t>(start * kRate);
  const auto frames = static_cast<std::ptrdiff_t>(seconds * kRate);
  for (std::ptrdiff_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The 4 ms ramp keeps the attack from starting at full level in a single sample.
    const double env = std::min(1.0, t / 0.004) * Tau(t, tau);
    track.AddMono(first + i, gain * env * Tone(2.0 * kPi * hz * t, h2, h3), pan);
  }
}

void AddKick(Track& track, double start) {
  const auto first = static_cast<std::ptrdiff_t>(start * kRate);
  double phase = 0.0;
  for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(0.4 * kRate); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The pitch falls from 85 Hz towards 45 Hz. Because it changes, the phase is summed step by
    // step; multiplying the current frequency by t would bend the pitch wrongly.
    phase += 2.0 * kPi * (45.0 + 40.0 * Tau(t, 0.03)) / kRate;
    track.AddMono(first + i, 0.30 * std::min(1.0, t / 0.002) * Tau(t, 0.09) * std::sin(phase));
  }
}

// Takes the generator by reference so that successive hats continue one noise sequence and differ
// from each other.
void AddHat(Track& track, double start, Rng& rng) {
  const auto first = static_cast<std::ptrdiff_t>(start * kRate);
  double low = 0.0;
  for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(0.08 * kRate); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double x = rng.Noise();
    // `low` follows the slow part of the noise, moving 30% of the way to each new sample; what is
    // left after subtracting it is the high part.
    low += 0.3 * (x - low);  // subtract the low end: a bright tick
    track.AddMono(first + i, 0.045 * Tau(t, 0.018) * (x - low), 0.25);
  }
}

// Lays out one 4/4 bar for each chord and mixes pad, bass, arpeggio, kick and hats into it. At 120
// beats a minute a beat is 0.5 s and a bar 2 s, so four chords fill 8 s exactly. The track wraps,
// so notes that ring past the last bar sound at the start of the loop.
engine::AudioClipPtr MakeSong(const char* name, double bpm, const std::vector<Chord>& chords, std::uint64_t seed) {
  const double beat = 60.0 / bpm;
  const double bar = 4.0 * beat;
  Track track(kRate, bar * static_cast<double>(chords.size()), true);
  Rng rng(seed);
  for (std::size_t c = 0; c < chords.size(); ++c) {
    const Chord& chord = chords[c];
    const double t0 = bar * static_cast<double>(c);
    AddPad(track, chord, t0, bar);

    // Bass: root, root, fifth, root, two octaves down.
    const std::array<int, 4> bass = {0, 0, 7, 0};
    // One bass note per beat: a C chord (root 60) gives notes 36, 36, 43 and 36.
    for (int b = 0; b < 4; ++b)
      AddPluck(track, MidiToHz(chord.root - 24 + bass[static_cast<std::size_t>(b)]), t0 + b * beat, beat, 0.25, 0.32,
               0.0, 0.5, 0.2);

    // Arpeggio in eighths over the chord and its octave, swinging left and right.
    const std::array<int, 4> tones = {0, chord.minor ? 3 : 4, 7, 12};
    // These are indexes into `tones`, not semitones. For C major (root 60) the bar plays 72, 76,
    // 79, 84, 79, 76, 79, 76.
    const std::array<int, 8> pattern = {0, 1, 2, 3, 2, 1, 2, 1};
    for (int e = 0; e < 8; ++e) {
      const int note = chord.root + 12 + tones[static_cast<std::size_t>(pattern[static_cast<std::size_t>(e)])];
      AddPluck(track, MidiToHz(note), t0 + e * beat / 2.0, 0.7, 0.16, 0.075, (e % 2 == 0) ? -0.45 : 0.45, 0.0, 0.11);
    }
    // Kicks fall on the first and third beats, hats halfway between beats.
    AddKick(track, t0);
    AddKick(track, t0 + 2.0 * beat);
    for (int b = 0; b < 4; ++b) AddHat(track, t0 + b * beat + beat / 2.0, rng);
  }
  // Has to come after the last Add, since the gain is taken from the loudest sum of all layers.
  track.Normalise(0.8);
  return engine::AudioClip::FromSamples(name, kRate, 2, track.Stereo());
}

// ---- engine --------------------------------------------------------------------------------

// A one-second loop of an engine firing at `firingHz` (whole hertz, so every component fits
// the loop exactly): harmonics with fixed random phases, an uneven half-order throb, and
// combustion noise pulsed by the firing.
engine::AudioClipPtr MakeEngine(const char* name, int firingHz, int harmonics, double rolloff, double throb,
                                double noiseGain, double noiseCutoffHz, std::uint64_t seed) {
  // One second of frames, so a partial at a whole number of hertz ends at the phase where it
  // began.
  const std::size_t frames = kRate;
  Rng rng(seed);
  std::vector<double> phases(static_cast<std::size_t>(harmonics));
  // Random phases keep the harmonics from all peaking at one instant. They are drawn before the
  // noise, so changing `harmonics` also changes the noise.
  for (double& p : phases) p = rng.Uniform(0.0, 2.0 * kPi);
  std::vector<double> noise(frames);
  for (double& n : noise) n = rng.Noise();
  // The circular filter matters here: an ordinary one would start from zero and leave a jump where
  // the loop joins.
  LowPassCircular(noise, noiseCutoffHz, kRate);

  Track track(kRate, 1.0, true);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double v = 0.0;
    for (int k = 1; k <= harmonics; ++k) {
      // Emphasis around the third to fifth harmonic gives the growl.
      const double emphasis = 1.0 + 0.8 * std::exp(-std::pow((k - 4.0) / 1.5, 2.0));
      // The loudness falls as k to the power `rolloff`, apart from the bump around k = 4. With a
      // rolloff of 0.8 the fourth harmonic gets 1.8 / 3.03, about 0.59, against about 1.01 for the
      // first.
      v += emphasis / std::pow(k, rolloff) *
           std::sin(2.0 * kPi * firingHz * k * t + phases[static_cast<std::size_t>(k - 1)]);
    }
    // Half-order throb: half the firing rate, also a whole number of cycles per second when
    // the firing rate is even.
    v *= 1.0 + throb * std::sin(2.0 * kPi * (firingHz / 2) * t);
    // A narrow pulse once per firing: 1 at the firing itself, 0.5 to the sixth (about 0.016) a
    // quarter cycle later, and 0 halfway between firings.
    const double pulse = std::pow(0.5 + 0.5 * std::cos(2.0 * kPi * firingHz * t), 6.0);
    v += noiseGain * 8.0 * pulse * noise[i];
    track.AddMono(static_cast<std::ptrdiff_t>(i), v);
  }
  track.Normalise(0.85);
  return engine::AudioClip::FromSamples(name, kRate, 1, track.Mono());
}

// ---- short effects -------------------------------------------------------------------------

void AddClick(Track& track, double start, double hzA, double hzB, double gain, Rng& rng) {
  const auto first = static_cast<std::ptrdiff_t>(start * kRate);
  for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(0.045 * kRate); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The ring is two sines that die within a few 4 ms time constants; the snap of noise is gone
    // in a millisecond or two and marks the contact. At the 45 ms cut nothing audible is left.
    const double ring = Tau(t, 0.004) * (std::sin(2.0 * kPi * hzA * t) + 0.5 * std::sin(2.0 * kPi * hzB * t));
    const double snap = 0.6 * Tau(t, 0.0008) * rng.Noise();
    track.AddMono(first + i, gain * (ring + snap));
  }
}

// Both clicks end well before the one-second mark, so the clip loops cleanly without a wrapping
// track. They share one generator, which gives each its own noise.
engine::AudioClipPtr MakeTick() {
  Track track(kRate, 1.0, false);
  Rng rng(0x71C4);
  AddClick(track, 0.0, 2400.0, 3700.0, 1.0, rng);   // relay closes
  AddClick(track, 0.5, 1900.0, 2900.0, 0.85, rng);  // relay opens
  track.Normalise(0.8);
  return engine::AudioClip::FromSamples(kTurnTick, kRate, 1, track.Mono());
}

// Mixes a sine that drops from 120 Hz towards 45 Hz with a much shorter burst of dulled noise for
// the impact.
engine::AudioClipPtr MakeThud() {
  Track track(kRate, 0.6, false);
  Rng rng(0x7401);
  double phase = 0.0, low = 0.0;
  for (std::size_t i = 0; i < track.Frames(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    phase += 2.0 * kPi * (45.0 + 75.0 * Tau(t, 0.05)) / kRate;
    // Here the slow part of the noise is kept, not removed as in AddHat, which leaves a dull
    // knock.
    low += 0.15 * (rng.Noise() - low);
    const double v = std::min(1.0, t / 0.002) * (Tau(t, 0.15) * std::sin(phase) + 2.0 * Tau(t, 0.025) * low);
    track.AddMono(static_cast<std::ptrdiff_t>(i), v);
  }
  track.Normalise(0.9);
  return engine::AudioClip::FromSamples(kHitThud, kRate, 1, track.Mono());
}

engine::AudioClipPtr MakeCrunch() {
  Track track(kRate, 0.9, false);
  Rng rng(0xC0C0);
  // The partials are not multiples of a shared audible fundamental, so they ring like struck metal
  // and not like a note. The higher ones also decay faster.
  const std::array<double, 6> hz = {431.0, 1013.0, 1587.0, 2251.0, 2957.0, 3803.0};
  const std::array<double, 6> tau = {0.35, 0.30, 0.22, 0.18, 0.12, 0.09};
  std::array<double, 6> phase{};
  for (double& p : phase) p = rng.Uniform(0.0, 2.0 * kPi);
  double low = 0.0, lower = 0.0;
  for (std::size_t i = 0; i < track.Frames(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double v = 0.0;
    for (std::size_t k = 0; k < hz.size(); ++k)
      v += Tau(t, tau[k]) / (1.0 + 0.5 * static_cast<double>(k)) * std::sin(2.0 * kPi * hz[k] * t + phase[k]);
    const double x = rng.Noise();
    low += 0.5 * (x - low);         // top cut
    lower += 0.04 * (low - lower);  // bottom cut
    // The difference of the two filters is the band between them, so the burst has neither hiss
    // nor rumble.
    v += 2.5 * Tau(t, 0.06) * (low - lower);
    track.AddMono(static_cast<std::ptrdiff_t>(i), std::min(1.0, t / 0.001) * v);
  }
  track.Normalise(0.85);
  return engine::AudioClip::FromSamples(kHitCrunch, kRate, 1, track.Mono());
}

engine::AudioClipPtr MakeDebris() {
  Track track(kRate, 0.7, false);
  Rng rng(0xDEB5);
  for (int g = 0; g < 40; ++g) {
    const double u = rng.Uniform();
    // Squaring crowds the starts towards zero: u = 0.5 gives 0.1125 s, so about half the bits
    // begin in the first quarter of the 0.45 s span.
    const double start = 0.45 * u * u;  // bits fall thick at first, then thin out
    const double hz = rng.Uniform(2500.0, 7000.0);
    const double tau = rng.Uniform(0.008, 0.025);
    const double gain = rng.Uniform(0.3, 1.0) * Tau(start, 0.2);
    const double pan = rng.Uniform(-0.6, 0.6);
    const auto first = static_cast<std::ptrdiff_t>(start * kRate);
    // Six time constants leave about 0.25% of the level. The latest and longest bit ends near 0.45
    // + 0.15 = 0.6 s, inside the 0.7 s track, so none is cut off.
    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(6.0 * tau * kRate); ++i) {
      const double t = static_cast<double>(i) / kRate;
      track.AddMono(first + i, gain * Tau(t, tau) * std::sin(2.0 * kPi * hz * t), pan);
    }
  }
  // A 30 ms noise burst at the very start marks the impact that throws the bits.
  for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(0.03 * kRate); ++i)
    track.AddMono(i, 1.2 * Tau(static_cast<double>(i) / kRate, 0.006) * rng.Noise());
  track.Normalise(0.8);
  return engine::AudioClip::FromSamples(kHitDebris, kRate, 1, track.Mono());
}

// Two notes a fourth apart that overlap; the second starts at 0.11 s and lasts 0.34 s, which ends
// exactly with the 0.45 s track.
engine::AudioClipPtr MakeChime() {
  Track track(kRate, 0.45, false);
  AddPluck(track, MidiToHz(88), 0.0, 0.45, 0.12, 1.0, 0.0, 0.3, 0.0);   // E6
  AddPluck(track, MidiToHz(93), 0.11, 0.34, 0.12, 1.0, 0.0, 0.3, 0.0);  // A6
  track.Normalise(0.8);
  return engine::AudioClip::FromSamples(kTipChime, kRate, 1, track.Mono());
}

}  // namespace

std::vector<engine::AudioClipPtr> MakeSynthClips() {
  std::vector<engine::AudioClipPtr> clips;
  // Home: C, A minor, F, G at 120 beats a minute (8 s). Test entry: A minor, F, C, G at 96 (10 s).
  clips.push_back(MakeSong(kHomeMusic, 120.0, {{60, false}, {57, true}, {53, false}, {55, false}}, 0xB6B6));
  clips.push_back(MakeSong(kTestMusic, 96.0, {{57, true}, {53, false}, {60, false}, {55, false}}, 0x5EED));
  // Both firing rates are even, so the half-order throb is a whole 20 Hz here and 13 Hz for the
  // idle, and the loops close. The harmonics reach 24 x 40 = 960 Hz here but only 416 Hz at idle,
  // which sounds duller.
  clips.push_back(MakeEngine(kEngineRun, 40, 24, 0.8, 0.15, 0.5, 900.0, 0xE61));
  clips.push_back(MakeEngine(kEngineIdle, 26, 16, 1.2, 0.30, 0.35, 500.0, 0x1D1E));
  clips.push_back(MakeTick());
  clips.push_back(MakeThud());
  clips.push_back(MakeCrunch());
  clips.push_back(MakeDebris());
  clips.push_back(MakeChime());
  return clips;
}

}  // namespace soundgen
