// Synthesises the game's fifty-one sound clips as 16-bit mono WAV files.
//
//   wordgame-sounds <output folder>      writes <output folder>/1.wav ... 51.wav
//
// Every clip is built from a few voices (bell, marimba, pluck, soft sine, pad, brass,
// bass, filtered noise) in one key family, so the game sounds like one instrument set.
// Each clip is normalised to its own peak level, lasts until its last note has rung out,
// and starts and ends on silence; clip 1 (the music) is rendered circularly so that it
// loops without a seam.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "Synth.h"

namespace {

using namespace synth;

// ------------------------------------------------------------------ building blocks

void Arpeggio(Clip& c, double at, const std::vector<std::string>& notes, double step, Voice v, double amp,
              double ring = 0.5) {
    // Note i starts at `at + step * i`, so a following sound fits the rhythm at `at + step *
    // notes.size()`. An empty list adds nothing.
    for (size_t i = 0; i < notes.size(); ++i)
        c.Add(at + step * i, {Hz(notes[i]), ring, amp, v, 0.003, ring * 0.8});
}

// A short B5 leads to a longer E6 0.06 later, with a faint E7 on top. `pitch` is in semitones and
// moves all three together, so the intervals hold and callers can vary repeated coins.
void CoinChing(Clip& c, double at, double amp, double pitch = 0) {
    c.Add(at, {Semitones(Hz("B5"), pitch), 0.06, amp * 0.7, Voice::Glass, 0.002, 0.05});
    c.Add(at + 0.06, {Semitones(Hz("E6"), pitch), 0.35, amp, Voice::Glass, 0.002, 0.3});
    c.Add(at + 0.06, {Semitones(Hz("E7"), pitch), 0.2, amp * 0.25, Voice::Bell, 0.002, 0.2});
}

// Two very short tones start together, the second at 2.1 times the pitch and a quarter of the
// loudness. For 1300 Hz that is 2730 Hz.
void Click(Clip& c, double at, double amp, double freq = 1400) {
    c.Add(at, {freq, 0.02, amp, Voice::Soft, 0.001, 0.04, freq * 0.55});
    c.Add(at, {freq * 2.1, 0.01, amp * 0.25, Voice::Soft, 0.001, 0.02});
}

// `length` covers the note starts, not the ringing after them. Starts are 0.05 apart and the count
// is cut to a whole number: 0.4 gives 8 notes, and less than 0.05 gives none.
void Sparkle(Clip& c, double at, double length, double amp, const std::string& base = "C7") {
    static const double steps[] = {0, 4, 7, 12, 9, 16, 14, 19};
    int n = static_cast<int>(length / 0.05);
    // Every third note drops an octave, so the first eight offsets are 0, 4, -5, 12, 9, 4, 14 and
    // 19 semitones. Loudness falls towards half of `amp`: the last of eight notes has 0.5625 of
    // it.
    for (int i = 0; i < n; ++i)
        c.Add(at + i * 0.05, {Semitones(Hz(base), steps[i % 8] - 12 * (i % 3 == 2)), 0.05, amp * (1.0 - 0.5 * i / n),
                              Voice::Glass, 0.002, 0.15});
}

// ------------------------------------------------------------------ the music

// A calm tune in F major at 84 beats a minute: pad chords, a bass on the roots, and a
// kalimba-like melody drawn from the chord tones with a seeded walk, so the phrase
// varies across its sixteen bars and does not wear thin.
Clip Music() {
    // A beat lasts about 0.714 seconds, so 24 bars of four beats make a loop of about 68.6
    // seconds.
    const double beat = 60.0 / 84;
    const int bars = 24;
    // The length must stay a whole number of bars, or the beat would stumble each time the loop
    // starts again.
    Clip c(bars * 4 * beat, true);
    struct Chord {
        const char* root;
        std::vector<const char*> tones;
    };
    // One chord a bar, read by bar number without a check, so there must be at least `bars`
    // entries. Each needs three tones from low to high, because the melody, bells and harp pick
    // them by index.
    const std::vector<Chord> progression = {
        {"F2", {"F4", "A4", "C5"}},   {"D2", {"D4", "F4", "A4"}}, {"Bb1", {"Bb3", "D4", "F4"}},
        {"C2", {"C4", "E4", "G4"}},   {"F2", {"F4", "A4", "C5"}}, {"A1", {"E4", "A4", "C5"}},
        {"Bb1", {"Bb3", "D4", "F4"}}, {"C2", {"E4", "G4", "C5"}}, {"Bb1", {"Bb3", "D4", "F4"}},
        {"C2", {"C4", "E4", "G4"}},   {"A1", {"C4", "E4", "A4"}}, {"D2", {"D4", "F4", "A4"}},
        {"G1", {"Bb3", "D4", "G4"}},  {"C2", {"C4", "E4", "G4"}}, {"F2", {"C4", "F4", "A4"}},
        {"C2", {"E4", "G4", "Bb4"}},  {"F2", {"F4", "A4", "C5"}}, {"D2", {"D4", "F4", "A4"}},
        {"G1", {"Bb3", "D4", "G4"}},  {"C2", {"C4", "E4", "G4"}}, {"Bb1", {"Bb3", "D4", "F4"}},
        {"C2", {"C4", "E4", "G4"}},   {"F2", {"F4", "A4", "C5"}}, {"F2", {"F4", "A4", "C5"}},
    };
    // Rising notes of F major. `position` is an index into this list, so one step up or down is
    // always a neighbouring note of the key.
    const std::vector<const char*> scale = {"C5", "D5", "E5", "F5", "G5", "A5", "Bb5", "C6", "D6"};
    // Distances are taken between logarithms, so they measure musical intervals rather than hertz.
    // On a tie the lower note wins, as only a strictly smaller distance replaces it.
    auto scaleIndexNear = [&](double f) {
        size_t best = 0;
        for (size_t i = 1; i < scale.size(); ++i)
            if (std::fabs(std::log(Hz(scale[i]) / f)) < std::fabs(std::log(Hz(scale[best]) / f)))
                best = i;
        return static_cast<int>(best);
    };
    // Every melody note takes one value from this walk, so adding or removing a note in a rhythm
    // changes the tune from there on.
    Noise walk;
    // The first note of a bar is a chord tone, so this start value is replaced before anything
    // sounds.
    int position = 3;
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& ch = progression[bar];
        double t0 = bar * 4 * beat;
        // The last bar thins out towards the loop point: shorter pads, no second bass note, no
        // harp, no shaker and no final melody note.
        bool last = bar == bars - 1;
        double hold = last ? 2.6 * beat : 4 * beat;
        for (const char* tone : ch.tones)
            c.Add(t0, {Hz(tone), hold, 0.07, Voice::Pad, 0.9, last ? 0.7 : 1.2, 0, 0.05});
        c.Add(t0, {Hz(ch.root), 2 * beat, 0.32, Voice::Bass, 0.01, 0.4});
        // The second bass note is the fifth above the root, 7 semitones up, half a beat after the
        // middle of the bar.
        if (!last)
            c.Add(t0 + 2.5 * beat, {Semitones(Hz(ch.root), 7), 1.2 * beat, 0.18, Voice::Bass, 0.01, 0.3});
        // Melody: a phrase of eighths and quarters; the last bar of every four rests on a long note.
        bool cadence = bar % 4 == 3 || last;
        // Each rhythm must add up to 4 beats, for example 1 + 0.5 + 0.5 + 1.5 + 0.5. `t` restarts
        // with each bar, so a longer one would overlap the next bar and a shorter one leave a gap.
        std::vector<double> rhythm = cadence ? std::vector<double>{1, 1, 2}
                                             : (bar % 2 == 0 ? std::vector<double>{0.5, 0.5, 1, 0.5, 0.5, 1}
                                                             : std::vector<double>{1, 0.5, 0.5, 1.5, 0.5});
        double t = t0;
        for (size_t k = 0; k < rhythm.size(); ++k) {
            double len = rhythm[k];
            // The first note of a bar and notes of a beat or more belong to the chord. The shorter
            // ones between them are passing notes.
            bool onChord = k == 0 || len >= 1;
            if (onChord) {
                // Takes the middle or top tone an octave up. Over F4, A4, C5 that is A5 or C6, at
                // index 5 or 7 of the scale.
                position = scaleIndexNear(Semitones(Hz(ch.tones[walk.Next() > 0 ? 2 : 1]), 12));
            } else {
                // Moves one scale step from the note before. At either end of the scale the clamp
                // repeats the note instead of leaving the list.
                position = std::clamp(position + (walk.Next() > 0 ? 1 : -1), 0, static_cast<int>(scale.size()) - 1);
            }
            // The long closing note stays silent, which leaves the last two beats free of melody
            // before the loop restarts.
            if (!(last && k == rhythm.size() - 1)) {
                // The first note of a bar is accented: 0.25 against 0.2 for the others.
                double amp = 0.2 + 0.05 * (k == 0);
                c.Add(t, {Hz(scale[position]), 0.5, amp, Voice::Marimba, 0.004, 0.5});
                c.Add(t, {Hz(scale[position]) * 2, 0.3, amp * 0.12, Voice::Bell, 0.004, 0.3});
            }
            t += len * beat;
        }
        // The middle third adds a high bell answer, the last third a soft harp arpeggio,
        // so each pass through the loop moves through three colours.
        if (bar >= 8 && bar < 16) {
            // The answers fall on half beats, top chord tone first and then the middle one, each
            // an octave up.
            c.Add(t0 + 1.5 * beat, {Hz(ch.tones[2]) * 2, 0.6, 0.07, Voice::Bell, 0.004, 0.6});
            c.Add(t0 + 3.5 * beat, {Hz(ch.tones[1]) * 2, 0.4, 0.05, Voice::Bell, 0.004, 0.5});
        }
        if (bar >= 16 && !last) {
            // The tone indexes run 0, 2, 1, 0 in each half of the bar, and the fourth note of each
            // half is raised an octave.
            for (int e = 0; e < 8; ++e)
                c.Add(t0 + e * 0.5 * beat, {Hz(ch.tones[(e * 2 + e / 4) % 3]) * (e % 4 == 3 ? 2 : 1), 0.25, 0.06,
                                            Voice::Pluck, 0.003, 0.25});
        }
        // A soft shaker on the off-beats, quieter in the closing bar.
        for (int b = 0; b < 4 && !last; ++b)
            c.AddNoise(t0 + (b + 0.5) * beat, 0.09, 0.035, 5000, 9000, 1.2, 0.1);
    }
    // Finish comes last here and in the other clips, because it sets the peak level and Reverb or
    // Soften after it would shift that level again.
    c.Reverb(0.35, 1.3);
    c.Soften(7000);
    c.Finish(0.5);
    return c;
}

// ------------------------------------------------------------------ the clips

Clip Clip2_Button() {
    Clip c(0.12);
    Click(c, 0, 0.5, 1300);
    c.Finish(0.55);
    return c;
}

// Nine coins 0.08 apart, their pitch cycling through 0, 2 and 4 semitones while loudness falls
// from 0.5 to 0.26. The sparkle enters at 0.55, under the last two coins.
Clip Clip3_CoinsBought() {
    Clip c(1.3);
    for (int i = 0; i < 9; ++i)
        CoinChing(c, i * 0.08, 0.5 - i * 0.03, (i % 3) * 2);
    Sparkle(c, 0.55, 0.4, 0.12);
    c.Reverb(0.2);
    c.Finish(0.7);
    return c;
}

// Steps down from E3 to C3 on low plucks, where the reward clips climb.
Clip Clip4_Wrong() {
    Clip c(0.5);
    c.Add(0, {Hz("E3"), 0.1, 0.5, Voice::Pluck, 0.004, 0.08});
    c.Add(0.13, {Hz("C3"), 0.18, 0.5, Voice::Pluck, 0.004, 0.15, Hz("B2")});
    c.Soften(2500);
    c.Finish(0.5);
    return c;
}

// E6 and B6 are a fifth apart, and the sparkle is based on E7 to stay in tune with them.
Clip Clip5_BonusWord() {
    Clip c(0.9);
    Arpeggio(c, 0, {"E6", "B6"}, 0.09, Voice::Bell, 0.4, 0.5);
    Sparkle(c, 0.15, 0.3, 0.1, "E7");
    c.Reverb(0.2);
    c.Finish(0.6);
    return c;
}

Clip Clip6_ThemeWord() {
    Clip c(1.3);
    Arpeggio(c, 0, {"C6", "E6", "G6", "C7"}, 0.07, Voice::Bell, 0.35, 0.7);
    // 0.28 is four steps of 0.07, so the pad enters just where a fifth note of the run would.
    c.Add(0.28, {Hz("G5"), 0.6, 0.12, Voice::Pad, 0.02, 0.4});
    c.Reverb(0.25);
    c.Finish(0.7);
    return c;
}

// `level` is an index from 0 to 3, not the size of the combo: a combo of 2 is level 0. It is used
// unchecked.
Clip ComboStinger(int level) {
    // Combos of 2, 3, 4 and 5+: longer, higher and brighter runs on the way up.
    static const std::vector<std::vector<std::string>> runs = {{"G5", "C6", "E6"},
                                                               {"A5", "D6", "F#6", "A6"},
                                                               {"C6", "E6", "G6", "B6", "D7"},
                                                               {"C6", "E6", "G6", "C7", "E7", "G7"}};
    const auto& run = runs[level];
    Clip c(0.9 + 0.15 * level);
    Arpeggio(c, 0, run, 0.065, Voice::Pluck, 0.35, 0.35);
    // The run's length times its step puts the closing notes one step after the last: at 0.195 for
    // three notes and 0.39 for six. The bell repeats the top note, and the brass plays the first
    // one an octave lower.
    c.Add(0.065 * run.size(), {Hz(run.back()), 0.45, 0.3, Voice::Bell, 0.003, 0.4});
    c.Add(0.065 * run.size(), {Hz(run.front()) / 2, 0.4, 0.14, Voice::Brass, 0.02, 0.3});
    if (level >= 2)
        Sparkle(c, 0.3, 0.25 + 0.1 * level, 0.08);
    c.Reverb(0.22);
    c.Finish(0.75);
    return c;
}

// The second coin is quieter, three semitones higher and starts 0.09 later, while the first is
// still sounding.
Clip Clip11_CoinsCredited() {
    Clip c(0.6);
    CoinChing(c, 0, 0.5);
    CoinChing(c, 0.09, 0.35, 3);
    c.Reverb(0.15);
    c.Finish(0.65);
    return c;
}

// Takes a frequency, not a note name, so callers convert with Hz. The second pitch is 2.2 times
// the first: 440 Hz goes with 968 Hz.
Clip Bubble(double f) {
    Clip c(0.18);
    c.Add(0, {f, 0.06, 0.5, Voice::Soft, 0.003, 0.06, f * 2.2});
    c.Finish(0.5);
    return c;
}

// Eight ticks over the noise alternate D5 and G5, each stretched by a further 5 percent, so the
// last is G5 times 1.35. They start between 0.15 and 0.57.
Clip Clip13_Rebuild() {
    Clip c(1.0);
    c.AddNoise(0, 0.55, 0.9, 400, 4000, 0.7);
    for (int i = 0; i < 8; ++i)
        c.Add(0.15 + i * 0.06, {Hz(i % 2 ? "G5" : "D5") * (1 + 0.05 * i), 0.02, 0.22, Voice::Marimba, 0.002, 0.06});
    c.Reverb(0.15);
    c.Soften(6500);
    c.Finish(0.6);
    return c;
}

// Ten whole-tone steps up from C6, the last 18 semitones higher at 0.36. The bell on C7 follows at
// 0.42.
Clip Clip14_Tip() {
    Clip c(1.0);
    for (int i = 0; i < 10; ++i)
        c.Add(i * 0.04, {Semitones(Hz("C6"), i * 2.0), 0.05, 0.25, Voice::Glass, 0.002, 0.25});
    c.Add(0.42, {Hz("C7"), 0.3, 0.2, Voice::Bell, 0.003, 0.3});
    c.Reverb(0.3);
    c.Finish(0.6);
    return c;
}

// The coin drops from A6 to E6, then a low tone from C3 to A2 gives it weight as it lands.
Clip Clip15_PiggyCoin() {
    Clip c(0.6);
    c.Add(0, {Hz("A6"), 0.05, 0.4, Voice::Glass, 0.002, 0.1});
    c.Add(0.07, {Hz("E6"), 0.25, 0.35, Voice::Glass, 0.002, 0.2});
    c.Add(0.1, {Hz("C3"), 0.06, 0.3, Voice::Soft, 0.002, 0.1, Hz("A2")});
    c.Finish(0.6);
    return c;
}

Clip Clip16_Step() {
    Clip c(0.2);
    c.Add(0, {Hz("A5"), 0.03, 0.4, Voice::Marimba, 0.002, 0.1, Hz("E6")});
    c.Finish(0.5);
    return c;
}

// The chord run waits until 0.25, so the noise is heard first and leads into it.
Clip Clip17_WinPanel() {
    Clip c(1.2);
    c.AddNoise(0, 0.35, 0.6, 600, 3500, 0.8);
    Arpeggio(c, 0.25, {"G5", "C6", "E6"}, 0.06, Voice::Bell, 0.3, 0.6);
    c.Reverb(0.25);
    c.Soften(6500);
    c.Finish(0.65);
    return c;
}

Clip Clip18_EnterLevel() {
    Clip c(1.0);
    c.AddNoise(0, 0.45, 0.7, 300, 5000, 0.7, 0.7);
    c.Add(0.35, {Hz("C6"), 0.3, 0.3, Voice::Bell, 0.003, 0.3});
    c.Add(0.35, {Hz("G6"), 0.3, 0.2, Voice::Bell, 0.003, 0.3});
    c.Reverb(0.25);
    c.Soften(6500);
    c.Finish(0.6);
    return c;
}

// Serves clips 19 and 24, which differ only in their note.
Clip SoftDing(const std::string& note) {
    Clip c(0.9);
    c.Add(0, {Hz(note), 0.4, 0.4, Voice::Bell, 0.003, 0.4});
    c.Reverb(0.25);
    c.Finish(0.55);
    return c;
}

Clip Clip22_Popup() {
    Clip c(0.3);
    c.Add(0, {Hz("G4"), 0.09, 0.5, Voice::Soft, 0.003, 0.08, Hz("D5")});
    c.Add(0.05, {Hz("D6"), 0.08, 0.12, Voice::Glass, 0.003, 0.1});
    c.Finish(0.55);
    return c;
}

Clip Clip23_Fanfare() {
    Clip c(2.6);
    // Start and length in the melody table count in units of 0.14 seconds, so changing this one
    // value changes the tempo of the whole fanfare.
    const double b = 0.14;
    struct N {
        const char* n;
        double at, len;
    };
    const N melody[] = {{"C5", 0, 1}, {"E5", 1, 1}, {"G5", 2, 1}, {"C6", 3, 2.5},
                        {"A5", 6, 1}, {"C6", 7, 1}, {"E6", 8, 6}};
    for (const N& m : melody) {
        // Only a note longer than 3 units gets the extra 0.15 at the end, which here means the
        // final E6 with its 6 units. The C6 of 2.5 units does not.
        c.Add(m.at * b, {Hz(m.n), m.len * b, 0.3, Voice::Brass, 0.02, 0.12, 0, m.len > 3 ? 0.15 : 0});
        c.Add(m.at * b, {Hz(m.n) * 2, m.len * b, 0.1, Voice::Bell, 0.003, 0.3});
    }
    // Chord, bass and sparkle all enter at unit 8, or 1.12 seconds, together with the final E6.
    for (const char* n : {"C4", "E4", "G4", "C5"})
        c.Add(8 * b, {Hz(n), 5 * b, 0.12, Voice::Pad, 0.03, 0.6});
    c.Add(8 * b, {Hz("C3"), 4 * b, 0.35, Voice::Bass, 0.01, 0.5});
    Sparkle(c, 8 * b, 0.6, 0.1);
    c.Reverb(0.3, 1.2);
    c.Soften(8000);
    c.Finish(0.8);
    return c;
}

// Two clicks, the second higher, come before the run, which starts at 0.15 once both have begun.
Clip Clip26_Unlock() {
    Clip c(1.0);
    Click(c, 0, 0.5, 900);
    Click(c, 0.08, 0.5, 1300);
    Arpeggio(c, 0.15, {"E6", "A6", "C#7"}, 0.06, Voice::Glass, 0.25, 0.4);
    c.Reverb(0.25);
    c.Finish(0.6);
    return c;
}

// Seven notes rise by 3 semitones each, reaching 18 above A5 at 0.21. The bell on A6 then closes
// the run.
Clip Clip27_UnlockShown() {
    Clip c(0.9);
    for (int i = 0; i < 7; ++i)
        c.Add(i * 0.035, {Semitones(Hz("A5"), i * 3.0), 0.05, 0.2, Voice::Glass, 0.002, 0.2});
    c.Add(0.26, {Hz("A6"), 0.35, 0.25, Voice::Bell, 0.003, 0.35});
    c.Reverb(0.3);
    c.Finish(0.55);
    return c;
}

// Tile selection: one note per selected tile climbing the major pentatonic.
Clip SelectTile(int index) {
    // Eleven notes for indexes 0 to 10, read without a check. The loop in AllClips must not go
    // past them.
    static const char* notes[] = {"C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6", "G6", "A6", "C7"};
    Clip c(0.4);
    c.Add(0, {Hz(notes[index]), 0.25, 0.45, Voice::Marimba, 0.002, 0.15});
    c.Add(0, {Hz(notes[index]) * 2, 0.1, 0.06, Voice::Bell, 0.002, 0.1});
    // The level grows a little with the selection, from 0.5 for the first tile to 0.6 for the
    // eleventh.
    c.Finish(0.5 + 0.01 * index);
    return c;
}

// The second tone starts on G5, the pitch the first one names as its target, so both join into one
// rise to C6.
Clip Clip39_PiggyOpen() {
    Clip c(0.9);
    c.Add(0, {Hz("C5"), 0.12, 0.45, Voice::Soft, 0.004, 0.08, Hz("G5")});
    c.Add(0.14, {Hz("G5"), 0.14, 0.35, Voice::Soft, 0.004, 0.1, Hz("C6")});
    for (int i = 0; i < 3; ++i)
        CoinChing(c, 0.3 + i * 0.1, 0.25, i * 2);
    c.Finish(0.6);
    return c;
}

Clip Clip40_PiggyBreak() {
    Clip c(1.6);
    c.AddNoise(0, 0.25, 1.2, 3000, 700, 0.5, 0.05);
    c.Add(0, {Hz("A2"), 0.08, 0.5, Voice::Soft, 0.002, 0.15, Hz("E2")});
    // Random values scatter the splinters' pitch around D7, so they do not form a tune.
    Noise r;
    for (int i = 0; i < 10; ++i)
        c.Add(0.03 + i * 0.035, {Hz("D7") * (1.0 + 0.3 * r.Next()), 0.02, 0.18, Voice::Glass, 0.001, 0.08});
    // Multiplying by 5 modulo 7 gives pitches 0, 5, 3, 1, 6, 4, 2 and 0, so the coins spill in
    // jumps rather than along a scale.
    for (int i = 0; i < 8; ++i)
        CoinChing(c, 0.35 + i * 0.09, 0.3, (i * 5) % 7);
    c.Reverb(0.2);
    c.Finish(0.75);
    return c;
}

Clip Clip41_PiggyFull() {
    Clip c(1.6);
    Arpeggio(c, 0, {"C5", "E5", "G5", "C6"}, 0.09, Voice::Brass, 0.25, 0.3);
    c.Add(0.36, {Hz("E6"), 0.5, 0.25, Voice::Bell, 0.003, 0.5});
    // Here the coins' offsets are 0, 3, 1, 4, 2 and 0 semitones. They start at 0.4, just after the
    // bell that ends the run.
    for (int i = 0; i < 6; ++i)
        CoinChing(c, 0.4 + i * 0.08, 0.25, (i * 3) % 5);
    c.Reverb(0.25);
    c.Finish(0.75);
    return c;
}

// The same two notes as clip 5, but further apart and without the sparkle.
Clip Clip42_FreeClue() {
    Clip c(0.9);
    c.Add(0, {Hz("E6"), 0.15, 0.35, Voice::Bell, 0.003, 0.3});
    c.Add(0.12, {Hz("B6"), 0.3, 0.35, Voice::Bell, 0.003, 0.4});
    c.Reverb(0.25);
    c.Finish(0.6);
    return c;
}

Clip Clip43_PageTurn() {
    Clip c(0.45);
    c.AddNoise(0, 0.38, 1.0, 1800, 6000, 1.4, 0.3);
    c.Soften(9000);
    c.Finish(0.45);
    return c;
}

Clip Clip44_BookOpen() {
    Clip c(1.4);
    c.AddNoise(0, 0.35, 0.6, 500, 2500, 1.0);
    for (const char* n : {"F4", "A4", "C5", "F5"})
        c.Add(0.2, {Hz(n), 0.6, 0.12, Voice::Pad, 0.08, 0.5});
    c.Add(0.25, {Hz("C6"), 0.4, 0.2, Voice::Bell, 0.003, 0.4});
    c.Reverb(0.35);
    c.Soften(6500);
    c.Finish(0.6);
    return c;
}

Clip Clip45_Harp() {
    Clip c(1.3);
    Arpeggio(c, 0, {"F4", "A4", "C5", "F5", "A5", "C6", "F6"}, 0.05, Voice::Pluck, 0.3, 0.6);
    c.Reverb(0.3);
    c.Finish(0.6);
    return c;
}

Clip Clip46_Thud() {
    Clip c(0.4);
    c.Add(0, {Hz("E2"), 0.08, 0.6, Voice::Soft, 0.002, 0.15, Hz("B1")});
    c.AddNoise(0, 0.08, 0.4, 300, 150, 0.8, 0.1);
    c.Finish(0.55);
    return c;
}

// Both tones pair with a target an octave lower, so they stay a fifth apart all the way down.
Clip Clip47_EnergySpent() {
    Clip c(0.6);
    c.Add(0, {Hz("A5"), 0.3, 0.35, Voice::Brass, 0.004, 0.1, Hz("A4")});
    c.Add(0, {Hz("E6"), 0.3, 0.12, Voice::Soft, 0.004, 0.1, Hz("E5")});
    c.Soften(5000);
    c.Finish(0.55);
    return c;
}

Clip Clip48_EnergyFly() {
    Clip c(0.7);
    c.AddNoise(0, 0.45, 0.6, 800, 6000, 0.6, 0.6);
    c.Add(0.05, {Hz("C5"), 0.4, 0.15, Voice::Soft, 0.01, 0.1, Hz("C6")});
    c.Soften(6500);
    c.Finish(0.55);
    return c;
}

// Eight whole-tone steps climb 14 semitones from C5 by 0.42, then the bell and the sparkle enter
// together at 0.5.
Clip Clip49_EnergyUpgrade() {
    Clip c(1.3);
    for (int i = 0; i < 8; ++i)
        c.Add(i * 0.06, {Semitones(Hz("C5"), i * 2.0), 0.08, 0.22, Voice::Brass, 0.005, 0.1});
    c.Add(0.5, {Hz("C6"), 0.5, 0.3, Voice::Bell, 0.003, 0.4});
    Sparkle(c, 0.5, 0.4, 0.08);
    c.Reverb(0.25);
    c.Finish(0.7);
    return c;
}

// Falls from D5 to G4, the reverse of the two pitches that open clip 22.
Clip Clip50_EnergyClose() {
    Clip c(0.25);
    c.Add(0, {Hz("D5"), 0.08, 0.5, Voice::Soft, 0.003, 0.08, Hz("G4")});
    c.Finish(0.5);
    return c;
}

Clip Clip51_EnergyBought() {
    Clip c(1.0);
    CoinChing(c, 0, 0.4);
    // Steps of 3 semitones bring the fifth note exactly an octave up to G6, which the bell then
    // takes over.
    for (int i = 0; i < 5; ++i)
        c.Add(0.2 + i * 0.05, {Semitones(Hz("G5"), i * 3.0), 0.07, 0.2, Voice::Brass, 0.005, 0.1});
    c.Add(0.45, {Hz("G6"), 0.35, 0.25, Voice::Bell, 0.003, 0.35});
    c.Reverb(0.2);
    c.Finish(0.65);
    return c;
}

// The place in this list decides the file name: entry 0 becomes 1.wav. Inserting or moving a clip
// renumbers those behind it, and the check in main sees only the count. The entries are functions,
// so nothing is rendered yet.
std::vector<std::function<Clip()>> AllClips() {
    std::vector<std::function<Clip()>> clips = {Music,
                                                Clip2_Button,
                                                Clip3_CoinsBought,
                                                Clip4_Wrong,
                                                Clip5_BonusWord,
                                                Clip6_ThemeWord,
                                                [] { return ComboStinger(0); },
                                                [] { return ComboStinger(1); },
                                                [] { return ComboStinger(2); },
                                                [] { return ComboStinger(3); },
                                                Clip11_CoinsCredited,
                                                [] { return Bubble(Hz("E5")); }, // 12: a spare bubble pop
                                                Clip13_Rebuild,
                                                Clip14_Tip,
                                                Clip15_PiggyCoin,
                                                Clip16_Step,
                                                Clip17_WinPanel,
                                                Clip18_EnterLevel,
                                                [] { return SoftDing("G5"); }, // 19
                                                [] {
                                                    Clip c(0.7);
                                                    Sparkle(c, 0, 0.35, 0.2);
                                                    c.Reverb(0.25);
                                                    c.Finish(0.5);
                                                    return c;
                                                },                               // 20
                                                [] { return Bubble(Hz("A4")); }, // 21
                                                Clip22_Popup,
                                                Clip23_Fanfare,
                                                [] { return SoftDing("C6"); }, // 24
                                                [] {
                                                    Clip c(0.5);
                                                    c.AddNoise(0, 0.4, 0.8, 4000, 500, 0.7, 0.3);
                                                    c.Soften(6500);
                                                    c.Finish(0.45);
                                                    return c;
                                                }, // 25: swoosh down
                                                Clip26_Unlock,
                                                Clip27_UnlockShown};
    // `i` is captured by value because the functions run after this loop has ended. With 27 clips
    // before and 13 after, these 11 make up the 51.
    for (int i = 0; i < 11; ++i)
        clips.push_back([i] { return SelectTile(i); }); // 28..38
    for (auto f : {Clip39_PiggyOpen, Clip40_PiggyBreak, Clip41_PiggyFull, Clip42_FreeClue, Clip43_PageTurn,
                   Clip44_BookOpen, Clip45_Harp, Clip46_Thud, Clip47_EnergySpent, Clip48_EnergyFly,
                   Clip49_EnergyUpgrade, Clip50_EnergyClose, Clip51_EnergyBought})
        clips.push_back(f);
    return clips;
}

} // namespace

// Returns 2 for wrong usage, 1 when the set is incomplete or a file cannot be written, and 0 on
// success.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: wordgame-sounds <output folder>\n";
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::error_code ec;
    // The error code keeps this call from throwing. It is not examined, so a folder that could not
    // be made shows up when the first file is written.
    std::filesystem::create_directories(folder, ec);
    auto clips = AllClips();
    // Tested before the first file is written, so a wrong count leaves the output folder's files
    // untouched.
    if (clips.size() != 51) {
        std::cerr << "wordgame-sounds: expected 51 clips, built " << clips.size() << "\n";
        return 1;
    }
    for (size_t i = 0; i < clips.size(); ++i) {
        // Clips are rendered one at a time, so only one is held in memory.
        Clip c = clips[i]();
        auto file = folder / (std::to_string(i + 1) + ".wav");
        // The first failure ends the run, and the files written before it stay in place.
        if (!WriteWav(file, c.Samples())) {
            std::cerr << "wordgame-sounds: cannot write " << file << "\n";
            return 1;
        }
    }
    std::cout << "sounds: " << clips.size() << " clips in " << folder.string() << "\n";
    return 0;
}
