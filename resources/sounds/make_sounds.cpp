// Synthesises the alarm and bedtime sounds: short loops, 16-bit mono WAV files, each made so
// that its end runs into its start without a click when it plays looping.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

// Samples per second: a time in seconds times this is a sample count, so 0.3 s covers about 6615
// samples.
constexpr int kRate = 22050;
constexpr double kTau = 2 * std::numbers::pi;

using Samples = std::vector<double>;

// Noise that stays the same from one build to the next.
class Noise {
public:
    // A sound creates its own Noise with its own seed, so changing how one sound draws random
    // numbers leaves the others as they were.
    explicit Noise(unsigned seed) : engine_(seed) {}
    double White() { return dist_(engine_); }
    // One-pole low-pass: `a` near 1 keeps only the low rumble.
    double Low(double a) {
        // A weighted mean of the last output and a new sample, so it stays within -1 to 1. At `a`
        // = 0.995 a new sample counts for only 0.005, which makes the result slow and quiet; Write
        // brings the level up later.
        low_ = a * low_ + (1 - a) * White();
        return low_;
    }

private:
    std::mt19937 engine_;
    std::uniform_real_distribution<double> dist_{-1.0, 1.0};
    double low_ = 0;
};

// Calls `sample` once per index in rising order. The sounds rely on that order, since their noise
// filters and `last` variables carry state from one sample to the next.
Samples Make(double seconds, const std::function<double(double t, int i)>& sample) {
    Samples out(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = sample(static_cast<double>(i) / kRate, static_cast<int>(i));
    return out;
}

// Blends the last `fade` seconds into the first, so that the loop point has no jump.
void Seam(Samples& s, double fade) {
    const auto n = static_cast<std::size_t>(fade * kRate);
    // The two blended stretches must not overlap, so a sound of at most twice the fade is left as
    // it is.
    if (n * 2 >= s.size())
        return;
    for (std::size_t i = 0; i < n; ++i) {
        const double w = static_cast<double>(i) / static_cast<double>(n);
        // At i = 0 the weight is 0, so the sound now opens with the first sample of the tail. That
        // sample used to follow the one that becomes the last after the resize, which is why the
        // loop joins up.
        s[i] = s[i] * w + s[s.size() - n + i] * (1 - w);
    }
    s.resize(s.size() - n);
}

void Normalise(Samples& s, double peak) {
    // Starting just above zero keeps the division below defined for silent or empty input.
    double top = 1e-9;
    for (double v : s)
        top = std::max(top, std::abs(v));
    for (double& v : s)
        v *= peak / top;
}

double Square(double phase) {
    // Phases are in radians here and in Saw: one cycle is kTau.
    return std::sin(phase) >= 0 ? 1.0 : -1.0;
}

double Saw(double phase) {
    const double x = phase / kTau;
    // Runs from -1 up to just under 1 and is 0 at phase 0: a quarter cycle gives 0.5, half a cycle
    // wraps to -1.
    return 2 * (x - std::floor(x + 0.5));
}

// A short tone that starts and ends softly.
double Blip(double t, double start, double length) {
    if (t < start || t > start + length)
        return 0;
    // This is the envelope alone, half a sine arch that is 0 at both ends and 1 in the middle;
    // callers multiply it by their own tone.
    return std::sin(std::numbers::pi * (t - start) / length);
}

// Takes the samples by value, because Normalise scales them in place.
bool Write(const std::string& path, Samples s) {
    Normalise(s, 0.8);
    std::ofstream file(path, std::ios::binary);
    // Both helpers write the bytes as they lie in memory, so the little-endian fields of a WAV
    // file depend on a little-endian machine.
    const auto put32 = [&](std::uint32_t v) { file.write(reinterpret_cast<const char*>(&v), 4); };
    const auto put16 = [&](std::uint16_t v) { file.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(s.size() * 2);
    file.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36.
    put32(36 + bytes);
    file.write("WAVEfmt ", 8);
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(kRate);
    // Bytes per second: 22050 samples of 2 bytes.
    put32(kRate * 2);
    put16(2);
    put16(16);
    file.write("data", 4);
    put32(bytes);
    // With the peak at 0.8 the largest value is about 26214, well inside 16 bits. The cast through
    // int16_t keeps the bit pattern of negative samples.
    for (double v : s)
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767))));
    return static_cast<bool>(file);
}

Samples Wind() {
    Noise noise(1);
    // The seam takes 0.3 s off, leaving 6 s, which is exactly one period of the gust. Change the
    // length, the fade and the period together.
    Samples s = Make(6.3, [&](double t, int) {
        const double gust = 0.55 + 0.45 * std::sin(kTau * t / 6 - 1.2);
        return noise.Low(0.985) * gust;
    });
    Seam(s, 0.3);
    return s;
}

Samples Rain() {
    Noise noise(2), drops(3);
    double last = 0;
    Samples s = Make(4.2, [&](double, int i) {
        const double white = noise.White();
        const double hiss = white - last; // the high part of the noise
        last = white;
        // A drop starts every 911 samples, about 24 times a second, and fades over 40: full at 0,
        // half at 20, gone at 40.
        const double drop = (i % 911 < 40) ? drops.White() * (1 - (i % 911) / 40.0) : 0;
        return 0.4 * hiss + 0.8 * drop;
    });
    Seam(s, 0.2);
    return s;
}

Samples Thunder() {
    Noise noise(4);
    Samples s = Make(8.2, [&](double t, int) {
        // The clap holds for 0.15 s and then decays. Seam fades its start in from the quiet tail,
        // so the loop does not begin with a jump.
        const double clap = t < 0.15 ? 1.0 : std::exp(-(t - 0.15) / 1.6);
        return noise.Low(0.995) * (0.15 + clap);
    });
    Seam(s, 0.2);
    return s;
}

Samples Music() {
    // A slow arpeggio in C major, each note fading into the next.
    const double notes[] = {261.63, 329.63, 392.00, 523.25, 392.00, 329.63, 293.66, 349.23};
    const double length = 0.5;
    return Make(length * 8, [&](double t, int) {
        // t / length counts the notes, so t = 1.2 is note 2 with `local` = 0.2; the remainder
        // keeps the index inside the table.
        const int n = static_cast<int>(t / length) % 8;
        const double local = t - n * length;
        const double env = std::exp(-local * 3);
        return env * (std::sin(kTau * notes[n] * t) + 0.3 * std::sin(kTau * 2 * notes[n] * t));
    });
}

Samples CalmSeaWaves() {
    Noise noise(5);
    Samples s = Make(8.2, [&](double t, int) {
        // The squared sine repeats every 4 s, so the 8 s left after the seam hold two whole
        // swells.
        const double swell = std::pow(std::sin(std::numbers::pi * t / 4), 2);
        return noise.Low(0.96) * (0.1 + swell);
    });
    Seam(s, 0.2);
    return s;
}

Samples HarbourAmbient() {
    Noise noise(6);
    Samples s = Make(6.2, [&](double t, int) {
        const double water = noise.Low(0.97) * 0.5;
        const double bell = (t < 3 ? std::exp(-t * 1.5) : 0) * std::sin(kTau * 660 * t);
        // Sweeps from 1800 down towards 1200 every 0.35 s. The window from 3.5 to 4.55 s below
        // holds three sweeps and hides the values computed outside it.
        const double gullFreq = 1800 - 600 * std::fmod(t - 3.5, 0.35) / 0.35;
        const double gull = (t > 3.5 && t < 4.55) ? 0.4 * std::sin(kTau * gullFreq * t) : 0;
        return water + 0.5 * bell + gull;
    });
    Seam(s, 0.2);
    return s;
}

Samples RiverFlowRapids() {
    Noise noise(7), churn(8);
    double last = 0;
    Samples s = Make(5.2, [&](double, int) {
        const double white = noise.White();
        // White and Low draw from the same generator, so their order in this lambda is part of the
        // sound.
        const double band = noise.Low(0.8) - 0.3 * (white - last);
        last = white;
        // Such heavy smoothing leaves very small values, hence the factor 8.
        return band * (0.7 + 0.3 * churn.Low(0.999) * 8);
    });
    Seam(s, 0.2);
    return s;
}

Samples Buzz() {
    // 220 whole cycles fit into the second, so the loop closes without a seam.
    return Make(1.0, [](double t, int) { return 0.6 * Square(kTau * 220 * t); });
}

Samples Klaxon() {
    // "Ah-oo-gah": a rising then falling horn, twice a second and a half.
    return Make(1.5, [](double t, int) {
        const double local = std::fmod(t, 0.75);
        // Both branches give 485 at 0.35, so the phase does not jump where the horn turns. The
        // phase is f * local, so changing a slope moves the heard pitch by more than f itself.
        const double f = local < 0.35 ? 380 + 300 * local : 485 - 200 * (local - 0.35);
        return (local < 0.65 ? 1.0 : 0.0) * Saw(kTau * f * local);
    });
}

Samples PulsingBuzz() {
    return Make(1.0, [](double t, int) {
        // Four pulses a second, 0.15 s on and 0.1 s off; the sound ends in a silent stretch.
        const bool on = std::fmod(t, 0.25) < 0.15;
        return on ? 0.6 * Square(kTau * 440 * t) : 0.0;
    });
}

Samples DrinkGulp() {
    return Make(1.6, [](double t, int) {
        double v = 0;
        for (double start : {0.1, 0.6}) {
            // Counting the phase from the gulp's own start makes each gulp begin at zero and sound
            // the same.
            const double local = t - start;
            if (local > 0 && local < 0.22)
                v += Blip(t, start, 0.22) * std::sin(kTau * (320 - 700 * local) * local);
        }
        return v;
    });
}

Samples BabyCrying() {
    // "Waah" cries with a wavering pitch and a pause to draw breath.
    return Make(2.4, [](double t, int) {
        // Two cries of 0.9 s, each followed by 0.3 s of silence, fill the 2.4 s.
        const double local = std::fmod(t, 1.2);
        if (local > 0.9)
            return 0.0;
        const double f = 480 + 60 * std::sin(kTau * 6 * t) - 80 * local;
        const double voice = Saw(kTau * f * t) + 0.5 * std::sin(kTau * 2 * f * t);
        return Blip(local, 0, 0.9) * voice;
    });
}

Samples Kisses() {
    return Make(1.5, [](double t, int) {
        double v = 0;
        for (double start : {0.15, 0.45, 0.9}) {
            const double local = t - start;
            // By 0.06 s the decay has reached about 0.03, so cutting it off there is hardly heard.
            if (local > 0 && local < 0.06)
                v += std::exp(-local * 60) * std::sin(kTau * (2200 - 15000 * local) * local);
        }
        return v;
    });
}

Samples Chirps() {
    return Make(2.0, [](double t, int) {
        double v = 0;
        for (double start : {0.1, 0.25, 0.4, 1.1, 1.22}) {
            const double local = t - start;
            // The starts lie more than 0.08 s apart, so no two chirps overlap.
            if (local > 0 && local < 0.08)
                v += Blip(t, start, 0.08) * std::sin(kTau * (2500 + 12000 * local) * local);
        }
        return v;
    });
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds OUTPUT_DIR\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::pair<const char*, Samples (*)()> sounds[] = {{"Wind", Wind},
                                                            {"Rain", Rain},
                                                            {"Thunder", Thunder},
                                                            {"Music", Music},
                                                            {"CalmSeaWaves", CalmSeaWaves},
                                                            {"HarbourAmbient", HarbourAmbient},
                                                            {"RiverFlowRapids", RiverFlowRapids},
                                                            {"Buzz", Buzz},
                                                            {"Klaxon", Klaxon},
                                                            {"PulsingBuzz", PulsingBuzz},
                                                            {"DrinkGulp", DrinkGulp},
                                                            {"BabyCrying", BabyCrying},
                                                            {"Kisses", Kisses},
                                                            {"Chirps", Chirps}};
    std::error_code error;
    // The error is not looked at here: if the folder is missing, opening the files in it fails and
    // Write reports that.
    std::filesystem::create_directories(folder, error);
    bool ok = true;
    for (const auto& [name, make] : sounds) {
        if (!Write(folder + "/" + name + ".wav", make())) {
            std::fprintf(stderr, "make_sounds: cannot write %s/%s.wav\n", folder.c_str(), name);
            // A failure does not stop the remaining sounds; it only turns the exit code into 1.
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
