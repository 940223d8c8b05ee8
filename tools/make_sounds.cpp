// Writes the game's sound effects and its music loop as WAV files, from plain synthesis: tones,
// pitch sweeps and filtered noise under simple envelopes. The output is the same on every run.
//
//   make_sounds [output folder]     (default: assets/sounds)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/pcm_sound.h"
#include "engine/audio/wav_writer.h"
#include "engine/math/random.h"

namespace {

// Samples per second. It turns seconds into indexes (half a second is 11025 samples) and limits
// pitch: only frequencies below 11025 Hz can be represented. The highest partial here, from the
// chime on Note(31) in buy.wav, is about 7937 Hz.
constexpr int kRate = 22050;
constexpr double kTau = 2.0 * std::numbers::pi;

enum class Wave { Sine, Square, Triangle };

// A mono buffer that parts are added into. A looping track carries what runs past its end
// round to its start, so the loop has no seam.
struct Track {
    std::vector<float> samples;
    bool loops = false;

    explicit Track(double seconds, bool loop = false)
        : samples(static_cast<size_t>(seconds * kRate), 0.f), loops(loop) {}

    // Adds `length` seconds of `f` from `start`, on top of what is already there. `f` gets t, the
    // seconds since the part began, and u, the share of the part gone by, from 0 to just below 1.
    // It is called once per sample in rising order, which Sweep and Noise need because they carry
    // state from call to call. `start` must not be negative, since it becomes an unsigned index.
    void Add(double start, double length, const std::function<float(double t, double u)>& f) {
        const size_t first = static_cast<size_t>(start * kRate);
        const size_t count = static_cast<size_t>(length * kRate);
        const size_t n = samples.size();
        for (size_t i = 0; i < count; ++i) {
            size_t at = first + i;
            if (at >= n) {
                // Without looping, the rest of the part is cut off. The check for n == 0 keeps the
                // modulo below from dividing by zero.
                if (!loops || n == 0) break;
                at %= n;
            }
            const double t = static_cast<double>(i) / kRate;
            // Adds rather than assigns, so parts mix. The sum may exceed 1 here; Finish and
            // FinishLoop scale it afterwards.
            samples[at] += f(t, t / length);
        }
    }
};

// One sample of the wave at `phase` radians. Sine and triangle reach from -1 to 1, the square only
// from -0.5 to 0.5.
double Oscillate(Wave wave, double phase) {
    const double s = std::sin(phase);
    switch (wave) {
        case Wave::Sine:
            return s;
        case Wave::Square:
            return s >= 0 ? 0.5 : -0.5;  // quieter: squares sound louder than sines
        case Wave::Triangle:
            // asin undoes the sine only within ±π/2, so a steady phase yields straight ramps up
            // and down; 2/π scales them to ±1.
            return 2.0 / std::numbers::pi * std::asin(s);
    }
    return s;
}

// Quick attack, exponential fall.
double Pluck(double t, double u, double attack, double sharpness) {
    // The attack is in seconds, so it is equally quick for short and long parts. Zero means full
    // volume at once, without a division by zero.
    const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    // The fall goes by u, not by t, so a part ends equally quiet whatever its length: a sharpness
    // of 4 leaves e^-4, about 2 %.
    return rise * std::exp(-sharpness * u);
}

void Tone(Track& track, double start, double length, double hz, Wave wave, float gain,
          double sharpness = 4.0) {
    track.Add(start, length, [=](double t, double u) {
        return static_cast<float>(gain * Pluck(t, u, 0.004, sharpness) *
                                  Oscillate(wave, kTau * hz * t));
    });
}

// A bell-like tone: the note with two quieter partials.
void Chime(Track& track, double start, double length, double hz, float gain) {
    // The higher partials are shorter and fall faster, so the sound is bright at the strike and
    // ends on the plain note. The factor 3.01 instead of 3 puts the top one slightly out of tune.
    Tone(track, start, length, hz, Wave::Sine, gain, 5.0);
    Tone(track, start, length * 0.7, hz * 2.0, Wave::Sine, gain * 0.35f, 6.0);
    Tone(track, start, length * 0.4, hz * 3.01, Wave::Sine, gain * 0.15f, 8.0);
}

// A pitch glide from `fromHz` to `toHz` (exponential), phase kept continuous.
void Sweep(Track& track, double start, double length, double fromHz, double toHz, Wave wave,
           float gain, double sharpness = 2.0) {
    double phase = 0;
    // The lambda is mutable because it carries the phase from one sample to the next. Using hz * t
    // as the phase would go wrong, as a changing hz would also rescale the time already played.
    track.Add(start, length, [=](double t, double u) mutable {
        // Equal steps of u give equal musical intervals. Halfway from 110 to 45 Hz it is at about
        // 70 Hz, not 77.5. Both ends must be above zero.
        const double hz = fromHz * std::pow(toHz / fromHz, u);
        phase += kTau * hz / kRate;
        return static_cast<float>(gain * Pluck(t, u, 0.005, sharpness) * Oscillate(wave, phase));
    });
}

// Noise through a one-pole low-pass whose cut-off glides from `fromHz` to `toHz`.
void Noise(Track& track, double start, double length, double fromHz, double toHz, float gain,
           double sharpness, std::uint32_t noiseStart) {
    // Copied into the lambda below, so the noise of each part depends on its own start number and
    // not on parts added before it.
    engine::RandomStream random(noiseStart);
    double low = 0;
    track.Add(start, length, [=](double t, double u) mutable {
        const double hz = fromHz * std::pow(toHz / fromHz, u);
        // The share of the way `low` moves towards each new random value. A cut-off of 900 Hz
        // gives about 0.23, a dull sound; 9000 Hz gives about 0.92, which is nearly raw noise.
        const double k = 1.0 - std::exp(-kTau * hz / kRate);
        low += k * (random.Range(-1.f, 1.f) - low);
        return static_cast<float>(gain * Pluck(t, u, 0.002, sharpness) * low);
    });
}

// Loudest sample at `peak`, and a few milliseconds of fade at both ends against clicks.
engine::PcmSound Finish(Track& track, float peak = 0.8f) {
    float loudest = 0;
    for (float s : track.samples) loudest = std::max(loudest, std::abs(s));
    // A silent track stays silent instead of being divided by zero.
    const float scale = loudest > 0 ? peak / loudest : 0.f;
    const size_t n = track.samples.size();
    // 22050 / 200 is 110 samples, about 5 ms. The n / 2 limit keeps the two fades from overlapping
    // in a very short track, and with n below 2 there is no fade, so nothing is divided by zero.
    const size_t fade = std::min<size_t>(n / 2, kRate / 200);
    for (size_t i = 0; i < n; ++i) {
        float edge = 1.f;
        // The first and last samples become exactly 0, so playback starts and stops without a
        // jump.
        if (i < fade) edge = static_cast<float>(i) / static_cast<float>(fade);
        if (n - 1 - i < fade) edge = static_cast<float>(n - 1 - i) / static_cast<float>(fade);
        track.samples[i] *= scale * edge;
    }
    engine::PcmSound sound;
    sound.sampleRate = kRate;
    sound.channels = 1;
    sound.samples = engine::ToPcm16(track.samples);
    return sound;
}

// Equal temperament: 12 semitones double the frequency. Note(0) is 440 Hz, Note(12) is 880 Hz and
// Note(3) is about 523 Hz.
double Note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// `pitch` scales both the scuff and the thump below it, so the two feet differ by one factor. The
// peak of 0.6 keeps steps quieter than sounds that use the default of 0.8.
engine::PcmSound Step(double pitch, std::uint32_t noiseStart) {
    Track t(0.12);
    Noise(t, 0, 0.12, 900 * pitch, 200 * pitch, 1.f, 7.0, noiseStart);
    Sweep(t, 0, 0.08, 120 * pitch, 60 * pitch, Wave::Sine, 0.6f, 6.0);
    return Finish(t, 0.6f);
}

// Loudest sample at `peak`, no fades: the end runs straight on into the start.
engine::PcmSound FinishLoop(Track& track, float peak) {
    // Fades like those in Finish would leave a short dip at each repeat of the loop.
    float loudest = 0;
    for (float s : track.samples) loudest = std::max(loudest, std::abs(s));
    const float scale = loudest > 0 ? peak / loudest : 0.f;
    for (float& s : track.samples) s *= scale;
    engine::PcmSound sound;
    sound.sampleRate = kRate;
    sound.channels = 1;
    sound.samples = engine::ToPcm16(track.samples);
    return sound;
}

// A soft tone that swells in and fades out, for chords under the tune.
void Pad(Track& track, double start, double length, double hz, float gain) {
    track.Add(start, length, [=](double t, double u) {
        // Swells over the first sixth, holds until two thirds, then falls to 0 at the end. For a 2
        // s chord that is full volume from 0.33 s to 1.33 s.
        const double swell = std::min(1.0, u * 6.0) * std::min(1.0, (1.0 - u) * 3.0);
        const double wobble = 1.0 + 0.003 * std::sin(kTau * 5.0 * t);
        return static_cast<float>(gain * swell * Oscillate(Wave::Triangle, kTau * hz * wobble * t));
    });
}

// Eight bars at 120 beats a minute over C, A minor, F and G, twice: a bass on the beats, chords
// held under them, a plucked tune, a soft kick and ticking hats.
engine::PcmSound Music() {
    constexpr double kBeat = 0.5;
    constexpr int kBars = 8;
    // 8 bars of 4 beats at 0.5 s make 16 s.
    Track t(kBars * 4 * kBeat, true);
    // Chord roots and their triads, in semitones from A4.
    const int roots[4] = {-21, -24, -28, -26};  // C2.. as bass: C, A, F, G
    const int chords[4][3] = {{3, 7, 10}, {0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}};
    // The tune, an eighth note a step, in semitones from A4; 99 rests.
    const int tune[2][16] = {
        {15, 99, 10, 12, 15, 99, 17, 15, 12, 99, 10, 99, 7, 10, 12, 99},
        {19, 99, 17, 15, 12, 99, 15, 17, 15, 99, 12, 10, 12, 99, 99, 99},
    };
    // Supplies a fresh noise start for each hat, so the hats do not all sound identical. The fixed
    // 71 keeps the file the same on every run.
    engine::RandomStream random(71);
    for (int bar = 0; bar < kBars; ++bar) {
        const int c = bar % 4;
        const double at = bar * 4 * kBeat;
        // The tables are written an octave above what is played; n - 12 brings both chords and
        // tune down.
        for (int n : chords[c]) Pad(t, at, 4 * kBeat, Note(n - 12), 0.12f);
        for (int beat = 0; beat < 4; ++beat) {
            const double b = at + beat * kBeat;
            // The second and fourth beats play the root an octave higher.
            const int bass = roots[c] + (beat % 2 == 1 ? 12 : 0);
            Tone(t, b, kBeat * 0.9, Note(bass), Wave::Triangle, 0.45f, 5.0);
            if (beat % 2 == 0) Sweep(t, b, 0.18, 110, 45, Wave::Sine, 0.5f, 5.0);  // kick
            // The start number is different for each of these hits, from 301 in the first bar to
            // 331 in the last.
            if (beat % 2 == 1) Noise(t, b, 0.12, 3000, 1200, 0.12f, 7.0, 300 + bar * 4 + beat);
            for (int half = 0; half < 2; ++half)  // hats
                Noise(t, b + half * kBeat / 2, 0.04, 9000, 6000, 0.05f + 0.02f * half, 9.0,
                      random.NextBits());
        }
        // Each line of the tune spans two bars, eight steps a bar. Bar 5 takes line (5 / 2) % 2 =
        // 0 and, being odd, its steps 8 to 15.
        const int* line = tune[(bar / 2) % 2];
        for (int step = 0; step < 8; ++step) {
            const int n = line[(bar % 2) * 8 + step];
            if (n == 99) continue;
            Chime(t, at + step * kBeat / 2, kBeat * 0.9, Note(n - 12), 0.3f);
        }
    }
    return FinishLoop(t, 0.7f);
}

// `pitch` moves only the falling body of the blow; the short noise of the impact keeps its
// cut-off.
engine::PcmSound Hit(double pitch, std::uint32_t noiseStart) {
    Track t(0.25);
    Sweep(t, 0, 0.22, 190 * pitch, 55 * pitch, Wave::Sine, 1.f, 4.0);
    Noise(t, 0, 0.06, 5000, 1500, 0.7f, 6.0, noiseStart);
    return Finish(t);
}

struct Made {
    const char* file;
    std::function<engine::PcmSound()> make;
};

// Built once, on the first call. The entries hold functions, so no sound is computed until main
// calls make().
const std::vector<Made>& AllSounds() {
    static const std::vector<Made> sounds = {
        {"left_step.wav", [] { return Step(1.0, 11); }},
        {"right_step.wav", [] { return Step(1.12, 12); }},
        {"collectible1.wav",
         [] {
             Track t(0.35);
             Chime(t, 0, 0.2, Note(7), 0.8f);       // E5
             Chime(t, 0.07, 0.28, Note(14), 0.8f);  // B5
             return Finish(t);
         }},
        {"collectible2.wav",
         [] {
             Track t(0.2);
             Tone(t, 0, 0.07, Note(19), Wave::Square, 0.6f, 3.0);
             // Starts 0.01 s before the first tone ends, so there is no gap between the two.
             Tone(t, 0.06, 0.14, Note(24), Wave::Square, 0.6f, 4.0);
             return Finish(t, 0.7f);
         }},
        {"shoot.wav",
         [] {
             Track t(0.22);
             // The cut-off rises here, so the noise gets brighter as it fades.
             Noise(t, 0, 0.22, 600, 4000, 1.f, 3.0, 5);
             Sweep(t, 0, 0.18, 900, 300, Wave::Triangle, 0.25f, 3.0);
             return Finish(t, 0.7f);
         }},
        {"unlock_bit.wav",
         [] {
             Track t(0.12);
             Sweep(t, 0, 0.12, Note(12), Note(24), Wave::Square, 0.7f, 3.0);
             return Finish(t, 0.6f);
         }},
        {"win_sound.wav",
         [] {
             Track t(1.0);
             const int chord[] = {3, 7, 10, 15};  // C E G C
             // The notes enter one after another, 0.12 s apart; the line below then sounds all
             // four together at 0.48 s.
             for (int i = 0; i < 4; ++i) Chime(t, 0.12 * i, 0.6, Note(chord[i]), 0.7f);
             for (int n : chord) Tone(t, 0.48, 0.5, Note(n), Wave::Triangle, 0.25f, 3.0);
             return Finish(t);
         }},
        {"unlock.wav",
         [] {
             Track t(0.55);
             Sweep(t, 0, 0.25, Note(-5), Note(12), Wave::Triangle, 0.6f, 1.0);
             Chime(t, 0.22, 0.33, Note(19), 0.8f);
             return Finish(t);
         }},
        {"left_hit.wav", [] { return Hit(1.0, 21); }},
        {"right_hit.wav", [] { return Hit(1.15, 22); }},
        {"buy.wav",
         [] {
             Track t(0.45);
             Noise(t, 0, 0.05, 7000, 3000, 0.5f, 5.0, 31);
             Chime(t, 0.03, 0.2, Note(26), 0.7f);
             Chime(t, 0.13, 0.32, Note(31), 0.8f);
             return Finish(t);
         }},
        {"collectible3.wav",
         [] {
             Track t(0.4);
             const int run[] = {12, 16, 19};
             for (int i = 0; i < 3; ++i) Chime(t, 0.06 * i, 0.25, Note(run[i]), 0.7f);
             return Finish(t);
         }},
        {"upgrade.wav",
         [] {
             Track t(0.5);
             const int run[] = {0, 4, 7, 12, 16};
             for (int i = 0; i < 5; ++i)
                 Tone(t, 0.06 * i, 0.16, Note(run[i]), Wave::Square, 0.5f, 4.0);
             Chime(t, 0.3, 0.2, Note(24), 0.6f);
             return Finish(t, 0.7f);
         }},
        {"unlock_zone.wav",
         [] {
             Track t(0.8);
             const int chord[] = {-12, -5, 0, 4};
             for (int n : chord)
                 t.Add(0, 0.8, [n](double time, double u) {
                     const double swell = std::sin(std::numbers::pi * u);
                     return static_cast<float>(0.3 * swell *
                                               Oscillate(Wave::Triangle, kTau * Note(n) * time));
                 });
             Chime(t, 0.35, 0.45, Note(16), 0.5f);
             return Finish(t);
         }},
        {"menu_open.wav",
         [] {
             Track t(0.16);
             Sweep(t, 0, 0.16, 300, 900, Wave::Sine, 0.8f, 2.5);
             return Finish(t, 0.5f);
         }},
        {"menu_click.wav",
         [] {
             Track t(0.04);
             Tone(t, 0, 0.04, 1800, Wave::Sine, 0.8f, 9.0);
             Noise(t, 0, 0.015, 8000, 4000, 0.4f, 6.0, 41);
             return Finish(t, 0.5f);
         }},
        {"lose_sound.wav",
         [] {
             Track t(1.0);
             const int fall[] = {3, -2, -6};  // C5, G4, D#4: down and minor
             for (int i = 0; i < 3; ++i)
                 Tone(t, 0.16 * i, 0.3, Note(fall[i]), Wave::Triangle, 0.6f, 3.0);
             Sweep(t, 0.48, 0.5, Note(-9), Note(-14), Wave::Triangle, 0.6f, 2.0);
             return Finish(t);
         }},
        {"music.wav", [] { return Music(); }},
        {"destructable.wav",
         [] {
             Track t(0.4);
             engine::RandomStream random(51);
             for (int i = 0; i < 9; ++i) {
                 // The last burst starts at 0.28 + 0.02 = 0.30 s at the latest and ends by 0.39 s,
                 // inside the 0.4 s track. Time and loudness come from one random stream, so
                 // swapping the two draws changes the sound.
                 const double at = 0.035 * i + random.Range(0.f, 0.02f);
                 const float gain = random.Range(0.4f, 1.f);
                 Noise(t, at, 0.09, 2500, 300, gain, 6.0, 60 + i);
             }
             Sweep(t, 0, 0.2, 140, 50, Wave::Sine, 0.6f, 4.0);
             return Finish(t);
         }},
    };
    return sounds;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "assets/sounds";
    int failures = 0;
    for (const Made& made : AllSounds()) {
        const engine::PcmSound sound = made.make();
        const std::filesystem::path file = folder / made.file;
        auto written = engine::WriteWav(sound, file);
        if (!written) {
            std::fprintf(stderr, "%s\n", written.Error().message.c_str());
            // A failed file is counted and the rest are still written; the exit status then tells
            // that something is absent.
            ++failures;
            continue;
        }
        std::printf("%s  %.2f s\n", file.string().c_str(), sound.durationSeconds());
    }
    return failures == 0 ? 0 : 1;
}
