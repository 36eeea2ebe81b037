// The synthesiser behind the game's sound clips: voices made of decaying partials,
// filtered noise, a small room reverb, and a clip buffer that writes 16-bit WAV.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace synth {

// Sound is built additively in a float buffer: a voice expands to a list of partials, Add sums
// them as sines, and AddNoise mixes in a swept noise band. Both call Fit before Put, because a
// non-circular clip must grow first or Put drops what lies past its end. A circular clip keeps its
// length, so late samples wrap and the filters run twice to join end and start. The running sum
// may exceed full scale. Finish sets the peak, so it belongs after Reverb and Soften, which change
// the level, and before WriteWav, which clamps.
constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// Note name to frequency, equal temperament, A4 = 440 Hz. "C5", "F#4", "Bb3".
inline double Hz(const std::string& name) {
    static const int semis[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    int semi = semis[name[0] - 'A'];
    size_t i = 1;
    if (i < name.size() && name[i] == '#') {
        ++semi;
        ++i;
    } else if (i < name.size() && name[i] == 'b') {
        --semi;
        ++i;
    }
    int octave = std::stoi(name.substr(i));
    int midi = (octave + 1) * 12 + semi;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

inline double Semitones(double freq, double semis) {
    return freq * std::pow(2.0, semis / 12.0);
}

// Deterministic noise so every build writes the same bytes.
struct Noise {
    uint32_t state = 0x9e3779b9u;
    float Next() {
        state = state * 1664525u + 1013904223u;
        // Keeps the upper 24 bits, since the low bits of such a generator repeat quickly.
        // 0..16777215 is scaled to 0..2 and shifted, giving values from -1 up to just under 1.
        return static_cast<float>((state >> 8) * (1.0 / 8388608.0) - 1.0);
    }
};

struct Partial {
    double ratio;
    double amp;
    double decay; // seconds of exponential decay; 0 = sustained
};

enum class Voice { Bell, Marimba, Pluck, Soft, Pad, Brass, Bass, Glass };

inline std::vector<Partial> Partials(Voice v) {
    switch (v) {
    case Voice::Bell:
        return {{1, 1, 1.4}, {2.0, 0.35, 0.8}, {2.76, 0.3, 0.5}, {5.4, 0.12, 0.25}, {8.9, 0.05, 0.12}};
    case Voice::Glass:
        return {{1, 1, 0.9}, {2.32, 0.25, 0.4}, {4.25, 0.15, 0.2}, {6.8, 0.06, 0.1}};
    case Voice::Marimba:
        return {{1, 1, 0.45}, {3.99, 0.22, 0.08}, {9.9, 0.05, 0.03}};
    case Voice::Pluck:
        return {{1, 1, 0.6}, {2, 0.45, 0.35}, {3, 0.22, 0.2}, {4, 0.1, 0.12}, {5, 0.05, 0.08}};
    case Voice::Soft:
        return {{1, 1, 0}, {2, 0.12, 0}};
    case Voice::Pad:
        // The last two partials sit slightly off the fundamental and beat against it: at 440 Hz
        // they are 441.76 and 439.12 Hz, so the tone swells slowly instead of standing still.
        return {{1, 1, 0}, {2, 0.3, 0}, {3, 0.12, 0}, {1.004, 0.6, 0}, {0.998, 0.6, 0}};
    case Voice::Brass:
        return {{1, 1, 0}, {2, 0.6, 0}, {3, 0.4, 0}, {4, 0.22, 0}, {5, 0.12, 0}, {6, 0.06, 0}};
    case Voice::Bass:
        return {{1, 1, 1.8}, {2, 0.3, 0.9}, {3, 0.08, 0.5}};
    }
    return {{1, 1, 0}};
}

struct Note {
    double freq;
    double length; // seconds until the release begins
    double amp = 0.5;
    Voice voice = Voice::Soft;
    double attack = 0.004;
    double release = 0.08;
    double glideTo = 0; // end frequency of a slide, 0 for none
    double vibrato = 0; // depth in semitones at 5 Hz
};

class Clip {
public:
    explicit Clip(double seconds, bool circular = false)
        : samples_(static_cast<size_t>(seconds * kRate), 0.0f), circular_(circular) {}

    double Seconds() const { return static_cast<double>(samples_.size()) / kRate; }
    std::vector<float>& Samples() { return samples_; }

    // Mixes one note in, starting at the given second, which must not be negative. The note takes
    // up length plus release; partials with a decay also fade on their own beneath the shared
    // attack and release envelope.
    void Add(double at, const Note& n) {
        std::vector<Partial> partials = Partials(n.voice);
        size_t total = static_cast<size_t>((n.length + n.release) * kRate);
        size_t start = static_cast<size_t>(at * kRate);
        Fit(start + total);
        std::vector<double> phase(partials.size(), 0.0);
        double nyquist = kRate * 0.45;
        for (size_t i = 0; i < total; ++i) {
            double t = static_cast<double>(i) / kRate;
            double env = std::min(1.0, t / std::max(n.attack, 1e-4));
            if (t > n.length)
                env *= std::max(0.0, 1.0 - (t - n.length) / std::max(n.release, 1e-4));
            double f = n.freq;
            // The slide moves by equal ratios, so it sounds even in pitch: from 440 to 880 Hz it
            // passes about 622 Hz at half the length. Progress is capped at 1, so the release
            // holds the end frequency.
            if (n.glideTo > 0)
                f = n.freq * std::pow(n.glideTo / n.freq, std::min(1.0, t / std::max(n.length, 1e-3)));
            if (n.vibrato > 0)
                f = Semitones(f, n.vibrato * std::sin(2 * kPi * 5.0 * t) * std::min(1.0, t / 0.4));
            double v = 0;
            for (size_t p = 0; p < partials.size(); ++p) {
                double pf = f * partials[p].ratio;
                // Partials above 19845 Hz are left out, as those past half the sample rate would
                // fold back as false lower tones. Checked per sample because a glide or vibrato
                // can move a partial across the limit.
                if (pf > nyquist)
                    continue;
                double pe = partials[p].decay > 0 ? std::exp(-t / partials[p].decay) : 1.0;
                v += partials[p].amp * pe * std::sin(phase[p]);
                // Phase is accumulated rather than computed as frequency times t, which would make
                // the wave jump whenever a glide or vibrato changes the frequency.
                phase[p] += 2 * kPi * pf / kRate;
            }
            Put(start + i, static_cast<float>(n.amp * env * v));
        }
    }

    // Filtered noise: a band-pass whose centre moves from lowHz to highHz (a whoosh, a swish).
    void AddNoise(double at, double length, double amp, double lowHz, double highHz, double q = 0.9,
                  double attackShare = 0.4) {
        Noise noise;
        // Mixes the arguments into the seed, so differing sounds get different noise while the
        // same call repeats exactly.
        noise.state ^= static_cast<uint32_t>(at * 1000 + length * 77 + lowHz);
        size_t total = static_cast<size_t>(length * kRate);
        size_t start = static_cast<size_t>(at * kRate);
        Fit(start + total);
        // Zero-delay-feedback state-variable filter: stable at every centre frequency.
        double ic1 = 0, ic2 = 0;
        for (size_t i = 0; i < total; ++i) {
            double x = static_cast<double>(i) / total;
            // Sweeps by equal ratios, so both frequencies must be above zero. The cap keeps the
            // tangent below finite, as it grows without bound towards half the sample rate.
            double fc = std::min(lowHz * std::pow(highHz / lowHz, x), kRate * 0.45);
            double g = std::tan(kPi * fc / kRate);
            // Here q is the damping term, so a larger value gives a wider, less resonant band.
            double a1 = 1 / (1 + g * (g + q));
            double a2 = g * a1;
            double a3 = g * a2;
            double v3 = noise.Next() - ic2;
            double band = a1 * ic1 + a2 * v3;
            double lowOut = ic2 + a2 * ic1 + a3 * v3;
            ic1 = 2 * band - ic1;
            ic2 = 2 * lowOut - ic2;
            double env = x < attackShare ? x / attackShare : (1 - x) / (1 - attackShare);
            // Smoothstep rounds the corners of the linear rise and fall: 0.25 becomes 0.156, while
            // 0, 0.5 and 1 stay put.
            env = env * env * (3 - 2 * env);
            Put(start + i, static_cast<float>(amp * env * band));
        }
    }

    // A light room: four combs and two all-passes; circular clips are run twice so the
    // tail of the end rings into the start.
    void Reverb(double mix, double size = 1.0) {
        // Delay lengths in samples. They differ so that the echoes don't pile up on one pitch.
        // Only the combs scale with size, which must leave each at least one sample long.
        const std::array<int, 4> combLen = {1557, 1617, 1491, 1422};
        const std::array<int, 2> apLen = {225, 556};
        std::vector<std::vector<float>> combs, aps;
        for (int n : combLen)
            combs.emplace_back(static_cast<size_t>(n * size), 0.0f);
        for (int n : apLen)
            aps.emplace_back(static_cast<size_t>(n), 0.0f);
        // Must come before wet is sized. At size 1 this adds 35280 samples, about 23 trips round
        // the longest comb; at 0.8 per trip, under 1% is left by then.
        Fit(samples_.size() + static_cast<size_t>(0.8 * size * kRate)); // room for the tail
        std::vector<size_t> ci(combs.size(), 0), ai(aps.size(), 0);
        std::vector<float> wet(samples_.size(), 0.0f);
        int passes = circular_ ? 2 : 1;
        for (int pass = 0; pass < passes; ++pass) {
            for (size_t i = 0; i < samples_.size(); ++i) {
                float in = samples_[i] * 0.25f;
                float out = 0;
                for (size_t c = 0; c < combs.size(); ++c) {
                    float y = combs[c][ci[c]];
                    combs[c][ci[c]] = in + y * 0.8f;
                    ci[c] = (ci[c] + 1) % combs[c].size();
                    out += y;
                }
                for (size_t a = 0; a < aps.size(); ++a) {
                    float y = aps[a][ai[a]];
                    float v = out + y * 0.5f;
                    aps[a][ai[a]] = v;
                    ai[a] = (ai[a] + 1) % aps[a].size();
                    out = y - v * 0.5f;
                }
                // Assigned, not added: a second pass starts with the delay lines already filled
                // and replaces the first result. The dry samples stay untouched until both passes
                // are done.
                wet[i] = out;
            }
        }
        for (size_t i = 0; i < samples_.size(); ++i)
            samples_[i] += static_cast<float>(mix) * wet[i];
    }

    // Gentle low-pass to take the edge off bright mixes.
    void Soften(double cutoffHz) {
        double a = 1 - std::exp(-2 * kPi * cutoffHz / kRate);
        double y = 0;
        int passes = circular_ ? 2 : 1;
        for (int pass = 0; pass < passes; ++pass)
            for (float& s : samples_) {
                y += a * (s - y);
                // With two passes the first only settles y on the end of the loop. Writing then
                // would filter the sound twice.
                if (pass == passes - 1)
                    s = static_cast<float>(y);
            }
    }

    // Scales to the given peak and fades both ends so nothing clicks.
    void Finish(double peak) {
        float maxAbs = 0;
        for (float s : samples_)
            maxAbs = std::max(maxAbs, std::fabs(s));
        if (maxAbs > 0)
            for (float& s : samples_)
                s *= static_cast<float>(peak / maxAbs);
        // Trimming or fading a loop would leave a gap at its seam.
        if (circular_)
            return;
        // Cut the silent end, so the clip is as long as its last ring and no longer.
        size_t end = samples_.size();
        // The threshold is relative to the peak, so scaling has to come first. The resize below
        // then keeps up to 441 samples (10 ms) beyond the last audible one.
        while (end > 1 && std::fabs(samples_[end - 1]) < peak * 0.0005)
            --end;
        samples_.resize(std::min(samples_.size(), end + kRate / 100));
        // Fades last 132 and 1323 samples (3 and 30 ms). The caps of a quarter and a third keep
        // them from overlapping in very short clips.
        size_t fadeIn = std::min<size_t>(samples_.size() / 4, kRate * 3 / 1000);
        size_t fadeOut = std::min<size_t>(samples_.size() / 3, kRate * 30 / 1000);
        for (size_t i = 0; i < fadeIn; ++i)
            samples_[i] *= static_cast<float>(i) / fadeIn;
        for (size_t i = 0; i < fadeOut; ++i)
            samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / fadeOut;
    }

private:
    // A clip grows to hold every note it is given, tails included; the music keeps its
    // length and wraps instead.
    void Fit(size_t length) {
        if (!circular_ && length > samples_.size())
            samples_.resize(length, 0.0f);
    }

    // Adds to what is there, so notes overlap. In a circular clip of 1000 samples, index 1005
    // lands on 5.
    void Put(size_t i, float v) {
        if (i >= samples_.size()) {
            if (!circular_)
                return;
            i %= samples_.size();
        }
        samples_[i] += v;
    }

    std::vector<float> samples_;
    bool circular_;
};

// Writes to a temporary file beside the target and renames it at the end, so a failure before that
// leaves an existing file as it was. Integers go out in memory order, which matches WAV only on a
// little-endian machine.
inline bool WriteWav(const std::filesystem::path& file, const std::vector<float>& samples) {
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary);
        if (!out)
            return false;
        auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
        out.write("RIFF", 4);
        // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36.
        u32(36 + dataBytes);
        out.write("WAVE", 4);
        out.write("fmt ", 4);
        u32(16);
        u16(1);
        u16(1);
        u32(kRate);
        u32(kRate * 2);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(dataBytes);
        for (float s : samples) {
            // Clamping first keeps loud samples from wrapping round to the opposite sign. The
            // range is symmetric, -32767 to 32767.
            auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
            u16(static_cast<uint16_t>(v));
        }
        if (!out)
            return false;
    }
    // The block above has closed the stream by now, so the data is flushed before the rename. The
    // error code turns a failed rename into false instead of an exception.
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    return !ec;
}

} // namespace synth
