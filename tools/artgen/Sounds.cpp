/*
 * Synthesises a sound from its name alone and returns it as WAV bytes. Compose looks for known
 * words in the name and adds tones and noise bursts to a buffer of floats, which grows as needed
 * and sums overlapping parts. MakeSound then clips, scales and packs those samples behind a
 * header. The one source of randomness is seeded with the name's hash, so equal names give equal
 * sounds.
 */
#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Style.h"

namespace artgen {
namespace {

constexpr int kRate = 22050;
constexpr float kPi = 3.14159265f;

using Samples = std::vector<float>;

// A deterministic noise source, so that every run writes the same bytes.
class Noise {
public:
    // The lowest bit is forced on because a xorshift state of 0 would stay 0 for good.
    explicit Noise(uint32_t seed) : state_(seed | 1u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The remainder 0..20000 maps to -1..1.
        return static_cast<float>(state_ % 20001) / 10000.0f - 1.0f;
    }

private:
    uint32_t state_;
};

// Adds a tone of `freq` Hz from `start` seconds for `length` seconds with a quick attack and decay.
void Tone(Samples& s, float start, float length, float freq, float gain, float vibrato = 0) {
    const int from = static_cast<int>(start * kRate);
    const int count = static_cast<int>(length * kRate);
    // Only ever grows the buffer, so a part that ends early does not cut off a longer one.
    s.resize(std::max(s.size(), static_cast<size_t>(from + count)), 0.0f);
    float phase = 0;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Rises over 10 ms, which avoids a click, and decays to about 5% (e^-3) at the end.
        const float envelope = std::min(1.0f, t / 0.01f) * std::exp(-3.0f * t / length);
        // The phase is summed step by step, so the 6 Hz vibrato bends the pitch without jumps in
        // the wave.
        phase += 2 * kPi * freq * (1 + vibrato * std::sin(2 * kPi * 6 * t)) / kRate;
        s[static_cast<size_t>(from + i)] += gain * envelope * (std::sin(phase) + 0.3f * std::sin(2 * phase));
    }
}

// Adds a burst of noise, smoothed by `smooth` (0 sharp, near 1 dull), for card and shaking sounds.
void Burst(Samples& s, float start, float length, float gain, float smooth, Noise& noise) {
    const int from = static_cast<int>(start * kRate);
    const int count = static_cast<int>(length * kRate);
    s.resize(std::max(s.size(), static_cast<size_t>(from + count)), 0.0f);
    float last = 0;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / count;
        // A one-pole low-pass: the larger `smooth`, the more of the last value stays.
        last = smooth * last + (1 - smooth) * noise.Next();
        s[static_cast<size_t>(from + i)] += gain * last * std::sin(kPi * t);
    }
}

bool Has(const std::string& name, const char* word) {
    return name.find(word) != std::string::npos;
}

// The first matching word wins, so the order of the tests matters: a name with both "win" and
// "chip" gets the jingle.
Samples Compose(const std::string& name) {
    Samples s;
    Noise noise(NameHash(name));
    if (Has(name, "win")) {
        const float notes[] = {523.3f, 659.3f, 784.0f, 1046.5f};
        for (int i = 0; i < 4; ++i) {
            Tone(s, 0.12f * i, i == 3 ? 0.5f : 0.2f, notes[i], 0.35f);
        }
    } else if (Has(name, "lose")) {
        const float notes[] = {392.0f, 349.2f, 311.1f, 261.6f};
        for (int i = 0; i < 4; ++i) {
            Tone(s, 0.16f * i, i == 3 ? 0.55f : 0.22f, notes[i], 0.35f);
        }
    } else if (Has(name, "tick")) {
        Tone(s, 0.0f, 0.05f, 1800, 0.4f);
        Tone(s, 0.5f, 0.05f, 1400, 0.4f);
        s.resize(kRate, 0.0f);  // one second, so that the loop keeps time
    } else if (Has(name, "tien") || Has(name, "chip")) {
        for (int i = 0; i < 3; ++i) {
            Tone(s, 0.06f * i, 0.12f, 2400.0f + 300 * i, 0.25f);
        }
    } else if (Has(name, "xoc")) {
        for (int i = 0; i < 6; ++i) {
            Burst(s, 0.1f * i, 0.08f, 0.5f, 0.3f, noise);
        }
    } else if (Has(name, "shuffle") || Has(name, "chia")) {
        for (int i = 0; i < 5; ++i) {
            Burst(s, 0.07f * i, 0.06f, 0.6f, 0.5f, noise);
        }
    } else if (Has(name, "boc") || Has(name, "danh") || Has(name, "xep") || Has(name, "ha_bai") ||
               Has(name, "an_bai") || Has(name, "mo_bat")) {
        Burst(s, 0.0f, 0.12f, 0.7f, Has(name, "ha_bai") || Has(name, "mo_bat") ? 0.85f : 0.5f, noise);
    } else {
        // A voice: one tone a syllable, its pitch from the name, gently falling like speech.
        const size_t syllables = std::clamp<size_t>(name.size() / 5, 2, 5);
        const float base = 180.0f + static_cast<float>(NameHash(name) % 120);
        for (size_t i = 0; i < syllables; ++i) {
            Tone(s, 0.16f * i, 0.15f, base * (1.0f - 0.04f * i) + 30.0f * (noise.Next() + 1), 0.4f, 0.02f);
        }
    }
    return s;
}

// Low byte first, as WAV requires, whatever the host's byte order.
void Put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::string& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xffff));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

}  // namespace

std::string MakeSound(const std::string& name) {
    const Samples s = Compose(name);
    const uint32_t dataBytes = static_cast<uint32_t>(s.size() * 2);
    std::string out = "RIFF";
    // Counts all bytes after this field: 36 of header and the samples.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kRate);
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (const float v : s) {
        // Overlapping tones can pass 1, so they are clipped before scaling; 30000 stays within 16
        // bits.
        Put16(out,
              static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 30000))));
    }
    return out;
}

}  // namespace artgen
