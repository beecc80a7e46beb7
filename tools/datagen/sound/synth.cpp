/*
 * Builds mono float waves at kRate (11025 samples a second) and turns them into 8-bit game sounds.
 * Source functions make a wave of a given length, the in-place functions reshape it, and Add and
 * Resample mix and convert waves. Normalise then levels and trims a finished sound, and
 * ToUnsigned8 quantises it. A Glide is sampled at each sample's fraction of the wave, through
 * Fraction, so tones, FM and filter cutoffs can sweep. NoiseSource is a seeded xorshift, so the
 * same seed always yields the same samples.
 */
#include "tools/datagen/sound/synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kLoudest = 0.28;  // the highest mean level a sound is given

// Deterministic noise: every build makes the same bytes.
struct NoiseSource {
    // Must start nonzero: an xorshift state of zero stays zero, which is why the callers pass seed
    // | 1u.
    uint32_t state;
    double Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the state onto -1..1: 0 would give -1, and 4294967295 / 2147483647.5 - 1 gives
        // exactly 1.
        return state / 2147483647.5 - 1.0;
    }
};

// Keeps phase in 0..1, for example 1.3 becomes 0.3 and -0.2 becomes 0.8.
double Wrap(double phase) { return phase - std::floor(phase); }

double Oscillator(Shape shape, double phase)
{
    switch (shape) {
    case Shape::Sine: return std::sin(kTwoPi * phase);
    case Shape::Square: return phase < 0.5 ? 1.0 : -1.0;
    case Shape::Saw: return 2.0 * phase - 1.0;
    // Rises from -1 at phase 0 to 1 at 0.5 and falls back to -1, passing 0 at 0.25 and 0.75.
    case Shape::Triangle: return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    }
    return 0;
}

// Gives 0 at the first sample and 1 at the last, so a Glide ends exactly on `to`; a one-sample
// wave gets 0.
double Fraction(size_t i, size_t n) { return n > 1 ? double(i) / double(n - 1) : 0.0; }

enum class Band { Low, Mid, High };

// A state-variable filter whose cutoff may glide; it stays stable at any setting.
void Filter(Wave& w, Glide cutoffHz, double q, Band band)
{
    const double k = 1.0 / q;
    double ic1 = 0, ic2 = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        // Held between 10 Hz and 0.45 × 11025 ≈ 4961 Hz, so tan stays finite below its pole at the
        // Nyquist frequency.
        const double fc = std::clamp(cutoffHz.At(Fraction(i, w.size())), 10.0, 0.45 * kRate);
        const double g = std::tan(M_PI * fc / kRate);
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v0 = w[i];
        const double v3 = v0 - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        // ic1 and ic2 are the two trapezoidal integrator states carried from sample to sample.
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        switch (band) {
        case Band::Low: w[i] = float(v2); break;
        // The band output is scaled by k, giving a gain of 1 at the centre frequency.
        case Band::Mid: w[i] = float(k * v1); break;
        // The high band is the input with the low and scaled band outputs taken away.
        case Band::High: w[i] = float(v0 - k * v1 - v2); break;
        }
    }
}

}  // namespace

// Moves in equal ratios: from 100 to 400 gives 200 at a fraction of 0.5.
double Glide::At(double fraction) const { return from * std::pow(to / from, fraction); }

// A negative duration gives 0 samples; 0.4 s gives 4410.
int Samples(double seconds) { return std::max(0, int(std::lround(seconds * kRate))); }

// Note 69 gives 440 Hz and note 81 gives 880 Hz.
double NoteHz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

Wave Tone(double seconds, Glide hz, Shape shape, double vibratoHz, double vibratoDepth)
{
    Wave w(Samples(seconds));
    double phase = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        w[i] = float(Oscillator(shape, phase));
        const double vibrato = 1.0 + vibratoDepth * std::sin(kTwoPi * vibratoHz * i / kRate);
        // The phase accumulates, so a frequency that glides or wobbles never makes the waveform
        // jump.
        phase = Wrap(phase + hz.At(Fraction(i, w.size())) * vibrato / kRate);
    }
    return w;
}

Wave Noise(double seconds, uint32_t seed)
{
    // Forcing the low bit makes seeds 2 and 3 produce the same noise.
    NoiseSource noise{seed | 1u};
    Wave w(Samples(seconds));
    for (float& s : w)
        s = float(noise.Next());
    return w;
}

Wave Crackle(double seconds, double clicksPerSecond, uint32_t seed)
{
    NoiseSource noise{seed | 1u};
    Wave w(Samples(seconds));
    // This is a per-sample probability: 100 clicks a second gives 100 / 11025 ≈ 0.009.
    const double chance = clicksPerSecond / kRate;
    for (float& s : w)
        if ((noise.Next() + 1.0) * 0.5 < chance)
            s = float(noise.Next() < 0 ? -1.0 : 1.0) * float(0.4 + 0.3 * (noise.Next() + 1.0));
    return w;
}

Wave Struck(double seconds, double hz, std::initializer_list<Partial> partials)
{
    Wave w(Samples(seconds));
    // The ramp lasts about 8.8 samples.
    const double attack = 0.0008 * kRate;  // a hard strike, without a click
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = double(i) / kRate;
        double s = 0;
        for (const Partial& p : partials)
            s += p.level * std::sin(kTwoPi * hz * p.ratio * t) * std::exp(-t / p.decay);
        w[i] = float(s * std::min(1.0, i / attack));
    }
    return w;
}

Wave Fm(double seconds, Glide carrierHz, double ratio, Glide index)
{
    Wave w(Samples(seconds));
    double phase = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        const double f = Fraction(i, w.size());
        // The modulator is taken from the carrier's own phase, so it follows the carrier's glide
        // at `ratio` times its frequency.
        const double modulator = std::sin(kTwoPi * phase * ratio);
        w[i] = float(std::sin(kTwoPi * phase + index.At(f) * modulator));
        phase += carrierHz.At(f) / kRate;
    }
    return w;
}

void Decay(Wave& w, double seconds)
{
    // The level falls by a factor of e every `seconds`.
    for (size_t i = 0; i < w.size(); ++i)
        w[i] *= float(std::exp(-double(i) / kRate / seconds));
}

void Envelope(Wave& w, std::initializer_list<Point> points)
{
    if (points.size() == 0)
        return;
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = double(i) / kRate;
        const Point* before = points.begin();
        const Point* after = points.begin();
        // Finds the last point at or before t and the next point after it. Before the first point
        // and after the last, the level is held at that point's level.
        for (const Point& p : points) {
            after = &p;
            if (p.time > t)
                break;
            before = &p;
        }
        double level = before->level;
        // With points {0,0} and {0.03,1}, t = 0.015 interpolates to a level of 0.5.
        if (after->time > before->time && t >= before->time)
            level += (after->level - before->level) * (t - before->time) / (after->time - before->time);
        w[i] *= float(level);
    }
}

void Tremolo(Wave& w, double hz, double depth)
{
    for (size_t i = 0; i < w.size(); ++i)
        w[i] *= float(1.0 - depth * 0.5 * (1.0 - std::cos(kTwoPi * hz * i / kRate)));
}

void Drive(Wave& w, double amount)
{
    for (float& s : w)
        s = float(std::tanh(amount * s) / std::tanh(amount));
}

void LowPass(Wave& w, Glide cutoffHz, double q) { Filter(w, cutoffHz, q, Band::Low); }
void HighPass(Wave& w, Glide cutoffHz, double q) { Filter(w, cutoffHz, q, Band::High); }
void BandPass(Wave& w, Glide centreHz, double q) { Filter(w, centreHz, q, Band::Mid); }

void Echo(Wave& w, double delaySeconds, double feedback, int repeats)
{
    // Every repeat copies the original sound, not earlier echoes, at gains feedback^r: 0.5 gives
    // 0.5, 0.25, 0.125. The wave grows by delaySeconds × repeats.
    const Wave dry = w;
    double gain = 1;
    for (int r = 1; r <= repeats; ++r) {
        gain *= feedback;
        Add(w, dry, delaySeconds * r, gain);
    }
}

void Adsr(Wave& w, double attack, double decay, double sustain, double release)
{
    const double length = double(w.size()) / kRate;
    // The release starts `release` seconds before the end; a wave shorter than that starts
    // releasing at once.
    const double releaseAt = std::max(0.0, length - release);
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = double(i) / kRate;
        double level = t < attack ? t / attack : t < attack + decay ? 1 - (1 - sustain) * (t - attack) / decay : sustain;
        if (t > releaseAt)
            level *= std::max(0.0, 1 - (t - releaseAt) / release);
        w[i] *= float(level);
    }
}

void Compress(Wave& w, double thresholdDb, double ratio, double attackSeconds, double releaseSeconds)
{
    const double threshold = std::pow(10.0, thresholdDb / 20);
    // One-pole coefficients: the tracked level follows |s|, quickly on rises (attack) and slowly
    // on falls (release).
    const double attack = std::exp(-1.0 / (attackSeconds * kRate));
    const double release = std::exp(-1.0 / (releaseSeconds * kRate));
    double level = 0;
    for (float& s : w) {
        const double size = std::fabs(s);
        level = size > level ? attack * level + (1 - attack) * size : release * level + (1 - release) * size;
        if (level > threshold)
            s *= float(std::pow(level / threshold, 1.0 / ratio - 1.0));
    }
}

void Room(Wave& w, double seconds, double wet)
{
    // Early reflections off near walls, then four combs in parallel and two all-passes in a row,
    // at delays that share no factor, for a tail without a ring.
    const double reflections[][2] = {{0.0071, 0.5}, {0.0113, 0.4}, {0.0167, 0.3}, {0.0229, 0.22}};
    const double combs[] = {0.0297, 0.0371, 0.0411, 0.0437};
    const double allPasses[] = {0.005, 0.0017};
    // Padding the wave with silence lets the reverb ring on after the sound itself stops.
    const size_t tail = size_t(Samples(seconds));
    Wave dry = w;
    dry.resize(w.size() + tail, 0.0f);
    Wave early(dry.size(), 0.0f), diffuse(dry.size(), 0.0f);
    for (const auto& [delay, gain] : reflections)
        for (size_t i = size_t(Samples(delay)); i < dry.size(); ++i)
            early[i] += float(gain) * dry[i - size_t(Samples(delay))];
    for (double delay : combs) {
        const size_t d = size_t(Samples(delay));
        // After `seconds` the comb has fallen by 10^-3, which is 60 dB; a delay of 0.0297 in a 1 s
        // room gives a feedback of about 0.815.
        const float feedback = float(std::pow(10.0, -3.0 * delay / seconds));
        Wave line(dry.size(), 0.0f);
        for (size_t i = 0; i < dry.size(); ++i)
            line[i] = dry[i] + (i >= d ? feedback * line[i - d] : 0.0f);
        for (size_t i = 0; i < dry.size(); ++i)
            diffuse[i] += 0.25f * line[i];
    }
    for (double delay : allPasses) {
        const size_t d = size_t(Samples(delay));
        const float g = 0.6f;
        Wave out(diffuse.size(), 0.0f);
        for (size_t i = 0; i < diffuse.size(); ++i)
            out[i] = -g * diffuse[i] + (i >= d ? diffuse[i - d] + g * out[i - d] : 0.0f);
        diffuse = std::move(out);
    }
    for (size_t i = 0; i < dry.size(); ++i)
        dry[i] += float(wet) * (early[i] + diffuse[i]);
    w = std::move(dry);
}

void Add(Wave& into, const Wave& w, double atSeconds, double gain)
{
    const size_t start = Samples(atSeconds);
    // The target only ever grows, and it grows when the added wave reaches past its end.
    if (into.size() < start + w.size())
        into.resize(start + w.size(), 0.0f);
    for (size_t i = 0; i < w.size(); ++i)
        into[start + i] += float(gain * w[i]);
}

Wave Resample(const Wave& w, int fromRate)
{
    // Each output sample averages the source samples it spans, which keeps speech free of aliasing.
    const double step = double(fromRate) / kRate;
    // step is fromRate / kRate; 22050 Hz gives a step of 2, so each output averages two inputs and
    // the length halves.
    Wave out(size_t(w.size() / step));
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t first = size_t(i * step);
        // Each output sample takes at least one source sample, and the span is clamped to the
        // source's end.
        const size_t last = std::min(w.size(), std::max(first + 1, size_t((i + 1) * step)));
        double sum = 0;
        for (size_t j = first; j < last; ++j)
            sum += w[j];
        out[i] = float(sum / double(last - first));
    }
    return out;
}

void Normalise(Wave& w, double peak)
{
    float top = 0;
    double energy = 0;
    for (float s : w) {
        top = std::max(top, std::fabs(s));
        energy += double(s) * s;
    }
    // A silent wave is left as it is, which also keeps rms from being zero in the division below.
    if (top == 0)
        return;
    // Steady tones (a square wave, a whistle) would sound far louder than a knock of the same peak.
    const double rms = std::sqrt(energy / double(w.size()));
    // A full-scale square wave has top 1 and rms 1, so it gets a gain of 0.28 rather than 0.89.
    const float gain = float(std::min(peak / top, kLoudest / rms));
    for (float& s : w)
        s *= gain;
    // Below half a step of the 8-bit samples nothing is heard: the tail goes.
    const float quiet = 0.5f / 127.0f;
    size_t end = w.size();
    while (end > 0 && std::fabs(w[end - 1]) < quiet)
        --end;
    w.resize(end);
    // A sound cut off while still ringing would end in a click.
    const size_t fade = std::min(w.size(), size_t(Samples(0.012)));
    for (size_t i = 0; i < fade; ++i)
        w[w.size() - 1 - i] *= float(i) / float(fade);
}

std::vector<uint8_t> ToUnsigned8(const Wave& w)
{
    // Triangular dither of one step each way, and the error of each sample taken off the next
    // (first-order noise shaping): the noise left rises towards the top of the band and
    // vanishes towards the bottom. Silence stays silent.
    NoiseSource noise{0x5eed8b17u};
    std::vector<uint8_t> out(w.size());
    double error = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        // An exact zero maps to 128 and clears the error, so silence carries no dither hiss.
        if (w[i] == 0.0f) {
            out[i] = 128;
            error = 0;
            continue;
        }
        const double wanted = w[i] * 127.0 - error;
        // Half the sum of two uniform values gives triangular noise in -1..1.
        const double dither = (noise.Next() + noise.Next()) * 0.5;
        // Inputs beyond ±1 clip at -128 and 127.
        const long step = std::clamp(std::lround(wanted + dither), -128L, 127L);
        error = double(step) - wanted;
        out[i] = uint8_t(128 + step);
    }
    return out;
}

}  // namespace synth
