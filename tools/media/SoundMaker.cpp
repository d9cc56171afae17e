// quorvane_sounds: synthesises the game's short sounds and its looping music as 16-bit mono WAV files.
//
//   quorvane_sounds --out <assets dir> [--stamp file]
//
// Sounds go to <out>/Sound/, music to <out>/Music/. Every music piece is a whole number of beats long
// and every note fades to silence inside its beat, so the pieces loop without a click.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Samples per second for synthesis and the WAV header alike, so changing it keeps pitch and length
// and alters only resolution and file size.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

// Equal temperament: 12 semitones double the frequency, so 0 gives 440 Hz, 12 gives 880 and -24
// gives 110.
double noteHz(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// A fixed-seed generator for noise, so every build writes the same bytes.
struct Noise {
    // The state must start non-zero: xorshift maps zero to zero, and next() would then return -1
    // for good.
    uint32_t s = 0x9e3779b9u;
    double next() {
        s ^= s << 13, s ^= s >> 17, s ^= s << 5;
        // The low 24 bits divided by 2^23 give 0 up to just under 2, so the result lies in [-1,
        // 1).
        return (s & 0xffffff) / double(0x800000) - 1.0;
    }
};

// Adds a tone starting at `at` seconds: frequency glides from f0 to f1, attack then exponential decay,
// and a short release so the tone ends at exactly zero.
void tone(Samples& out, double at, double len, double f0, double f1, double gain, double decay = 6,
          double harmonics = 0.3) {
    size_t start = size_t(at * kRate), n = size_t(len * kRate);
    // The buffer only ever grows, and samples are added rather than assigned, so calls may overlap
    // in time and come in any order.
    if (out.size() < start + n) out.resize(start + n, 0);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / kRate, u = double(i) / n;
        double f = f0 + (f1 - f0) * u;
        // Phase is accumulated step by step because the frequency changes. Computing sin(2*pi*f*t)
        // with the gliding f would overshoot: a glide from 1800 to 1500 Hz would really end near
        // 1200.
        phase += 2 * kPi * f / kRate;
        // Three factors: a 5 ms linear attack, the decay per second, and a linear release over the
        // last 8% of the tone. The first and last keep the ends from clicking.
        double env = std::min(1.0, t / 0.005) * std::exp(-decay * t) * std::min(1.0, (1 - u) / 0.08);
        out[start + i] +=
            gain * env *
            (std::sin(phase) + harmonics * std::sin(2 * phase) + harmonics * 0.4 * std::sin(3 * phase));
    }
}

// Mixes a burst of filtered noise into the buffer, growing it as tone() does. The generator is
// created per call, so each burst starts from the same sequence and differs only by its
// parameters.
void noise(Samples& out, double at, double len, double gain, double decay, double smooth) {
    size_t start = size_t(at * kRate), n = size_t(len * kRate);
    if (out.size() < start + n) out.resize(start + n, 0);
    Noise rng;
    double y = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / kRate, u = double(i) / n;
        // y moves the fraction `smooth` of the way to each new random value: 1 would pass the
        // noise unfiltered, and smaller values sound duller and quieter.
        y += (rng.next() - y) * smooth;  // one-pole low pass
        double env = std::min(1.0, t / 0.004) * std::exp(-decay * t) * std::min(1.0, (1 - u) / 0.1);
        out[start + i] += gain * env * y;
    }
}

bool writeWav(const fs::path& file, const Samples& s) {
    double peak = 0;
    for (double v : s) peak = std::max(peak, std::abs(v));
    // Scaling only ever turns a sound down: a peak of 1.8 gives 0.5, while a peak of 0.4 stays as
    // it is. Mixes may therefore exceed 1 before this point, and quiet sounds stay quiet relative
    // to the others.
    double scale = peak > 0.9 ? 0.9 / peak : 1.0;
    std::ofstream f(file, std::ios::binary);
    if (!f) return false;
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t bytes = uint32_t(s.size() * 2);
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 is 36, plus the
    // sample data.
    f.write("RIFF", 4), u32(36 + bytes), f.write("WAVE", 4);
    // PCM, one channel. The byte rate (rate * 2), the block size 2 and the 16 bits all follow from
    // 16-bit mono and must change together with the sample format.
    f.write("fmt ", 4), u32(16), u16(1), u16(1), u32(kRate), u32(kRate * 2), u16(2), u16(16);
    f.write("data", 4), u32(bytes);
    // Multiplying by 32767 keeps both signs inside int16_t; a peak scaled to 0.9 becomes 29490.
    for (double v : s) u16(uint16_t(int16_t(std::lround(std::clamp(v * scale, -1.0, 1.0) * 32767))));
    return bool(f);
}

// A looping piece: a melody over a bass, one note (semitones from A4, or none) per half beat.
Samples piece(double bpm, const std::vector<int>& melody, const std::vector<int>& bass, double bright) {
    // Must equal R in main(). A rest value not recognised here would be played as a note.
    constexpr int kRest = 99;
    // A beat lasts 60 / bpm seconds, so 120 bpm gives steps of 0.25 s.
    double step = 30.0 / bpm;  // half a beat
    size_t steps = melody.size();
    Samples out(size_t(std::lround(steps * step * kRate)), 0);
    for (size_t i = 0; i < steps; ++i)
        if (melody[i] != kRest)
            tone(out, i * step, step * 0.95, noteHz(melody[i]), noteHz(melody[i]), 0.35, 4, bright);
    // The bass is spread evenly over the melody's length, whatever its count: 8 bass notes under
    // 32 melody steps last 4 steps each, 16 last 2.
    double bassStep = step * (double(steps) / bass.size());
    for (size_t i = 0; i < bass.size(); ++i)
        if (bass[i] != kRest)
            tone(out, i * bassStep, bassStep * 0.95, noteHz(bass[i] - 24), noteHz(bass[i] - 24), 0.3, 1.5,
                 0.5);
    // Pins the length to the whole number of steps, so no rounding in tone() can shift the loop
    // point.
    out.resize(size_t(std::lround(steps * step * kRate)));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir, stamp;
    // Arguments are read in pairs of option and value. An unknown option is skipped along with its
    // value, and a repeated one takes the last value.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--out")
            outDir = argv[i + 1];
        else if (a == "--stamp")
            stamp = argv[i + 1];
    }
    // argc counts the program name, so an even count means some option lacks its value.
    if (outDir.empty() || argc % 2 == 0) {
        std::fprintf(stderr, "usage: quorvane_sounds --out <assets dir> [--stamp file]\n");
        return 2;
    }
    fs::path out(outDir);
    // With an error code create_directories does not throw; a folder that could not be made shows
    // up later, when writeWav() fails to open its file.
    std::error_code ec;
    fs::create_directories(out / "Sound", ec);
    fs::create_directories(out / "Music", ec);

    struct Item {
        const char* folder;
        const char* name;
        // Receives an empty buffer. Effects mix tones and noise into it, while music replaces it
        // with the result of piece().
        std::function<void(Samples&)> make;
    };
    const int R = 99;  // a rest
    std::vector<Item> items{
        {"Sound", "click", [](Samples& s) { tone(s, 0, 0.05, 1800, 1500, 0.6, 60, 0.1); }},
        {"Sound", "action",
         [](Samples& s) { noise(s, 0, 0.18, 0.8, 14, 0.25), tone(s, 0, 0.18, 320, 180, 0.3, 12); }},
        {"Sound", "skill",
         [](Samples& s) {
             // The notes start 0.09 s apart but last 0.15 s or more, so they overlap; the last one
             // glides upward from semitone 10 to 15.
             tone(s, 0.00, 0.15, noteHz(3), noteHz(3), 0.4, 8);
             tone(s, 0.09, 0.15, noteHz(7), noteHz(7), 0.4, 8);
             tone(s, 0.18, 0.25, noteHz(10), noteHz(15), 0.45, 6);
         }},
        {"Sound", "damaged",
         [](Samples& s) { tone(s, 0, 0.22, 140, 70, 0.8, 14, 0.6), noise(s, 0, 0.12, 0.5, 25, 0.5); }},
        {"Sound", "heal",
         [](Samples& s) {
             tone(s, 0.0, 0.35, 600, 900, 0.35, 5, 0.1);
             tone(s, 0.1, 0.35, 900, 1200, 0.3, 5, 0.1);
         }},
        {"Sound", "death",
         [](Samples& s) { tone(s, 0, 0.6, 420, 90, 0.6, 3, 0.5), noise(s, 0, 0.3, 0.3, 8, 0.1); }},
        {"Sound", "information",
         [](Samples& s) {
             tone(s, 0, 0.18, noteHz(12), noteHz(12), 0.4, 10);
             tone(s, 0.12, 0.25, noteHz(19), noteHz(19), 0.4, 8);
         }},
        {"Sound", "sell",
         [](Samples& s) {
             tone(s, 0, 0.12, 1500, 1500, 0.35, 18, 0.05);
             tone(s, 0.07, 0.2, 2000, 2000, 0.35, 14, 0.05);
         }},
        {"Sound", "safe",
         [](Samples& s) {
             // Both tones start together and sound as a chord, 440 Hz and about 659 Hz.
             tone(s, 0, 0.45, noteHz(0), noteHz(0), 0.3, 4, 0.4);
             tone(s, 0, 0.45, noteHz(7), noteHz(7), 0.25, 4, 0.4);
         }},
        {"Sound", "tips", [](Samples& s) { tone(s, 0, 0.35, noteHz(15), noteHz(15), 0.45, 7, 0.2); }},
        {"Sound", "gamewin",
         [](Samples& s) {
             int notes[] = {3, 7, 10, 15};
             // Each note slightly outlasts the 0.16 s spacing, and the final one is held: 3 * 0.16
             // + 0.8 makes 1.28 s in all.
             for (int i = 0; i < 4; ++i)
                 tone(s, i * 0.16, i == 3 ? 0.8 : 0.2, noteHz(notes[i]), noteHz(notes[i]), 0.4, 4);
         }},
        {"Sound", "gamelose",
         [](Samples& s) {
             int notes[] = {10, 6, 3, -2};
             for (int i = 0; i < 4; ++i)
                 tone(s, i * 0.22, i == 3 ? 0.9 : 0.26, noteHz(notes[i]), noteHz(notes[i]), 0.4, 3);
         }},
        // Start screen: calm, in A minor pentatonic.
        {"Music", "LinYinMoFa",
         [R](Samples& s) {
             // 32 steps of 30 / 96 s make exactly 10 s, and each of the 8 bass notes covers 4
             // steps.
             s = piece(96, {0,  3,  5, 7, 10, 7, 5, 3, 0, R, 3, 5,  7, R, 5, R,
                            12, 10, 7, 5, 3,  5, 7, R, 5, 3, 0, -2, 0, R, R, R},
                       {0, 0, -4, -4, -7, -7, -5, -5}, 0.2);
         }},
        // The story's city: bright, in C major.
        {"Music", "QingYaoCheng",
         [R](Samples& s) {
             s = piece(108, {3, 7, 10, 7, 12, 10, 7,  5, 3, 5, 7, R, 10, 7, 3, R,
                             5, 8, 12, 8, 15, 12, 10, 8, 7, 5, 3, 5, 3,  R, R, R},
                       {3, 3, 8, 8, 5, 5, -2, -2}, 0.25);
         }},
        // The later chapters: wandering, in D dorian.
        {"Music", "WuHouLvXing",
         [R](Samples& s) {
             s = piece(100, {5, R, 8, 10, 12, 10, 8,  5, 3, 5, 8, R, 7, 5, 3, R,
                             5, 7, 8, 12, 15, 12, 10, 8, 7, R, 5, 3, 5, R, R, R},
                       {5, 5, 0, 0, 3, 3, -2, -2}, 0.3);
         }},
        // Battle: driving, in E minor.
        {"Music", "LiGang",
         [R](Samples& s) {
             // Sixteen bass notes instead of eight, so the bass changes every 2 steps.
             s = piece(140, {7, 7, 10, 7, 12, 10, 7, 5, 7, 7, 10, 12, 14, 12, 10, 7,
                             7, 7, 10, 7, 12, 10, 7, 5, 3, 5, 7,  5,  7,  R,  7,  R},
                       {-5, -5, -5, -5, 0, 0, -2, -2, -5, -5, -5, -5, 0, 0, 2, 2}, 0.45);
         }},
    };
    int written = 0;
    for (auto& item : items) {
        Samples s;
        item.make(s);
        fs::path file = out / item.folder / (std::string(item.name) + ".wav");
        // The first failure ends the run with code 1. Files already written stay, but the stamp is
        // not written.
        if (!writeWav(file, s)) {
            std::fprintf(stderr, "sounds: cannot write %s\n", file.c_str());
            return 1;
        }
        ++written;
    }
    // Reached only after every item was written, so the stamp's time can mark a complete run.
    if (!stamp.empty()) std::ofstream(stamp) << written << " sounds\n";
    std::printf("sounds: %d written to %s\n", written, out.c_str());
    return 0;
}
