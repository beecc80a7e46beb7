// The synthesiser's last step, bringing a sound to 8 bits: dithered, noise-shaped, and
// silent where the sound is.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tools/datagen/sound/synth.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;

synth::Wave Sine(double hz, double stepsHigh, double seconds)
{
    synth::Wave w(size_t(seconds * synth::kRate));
    for (size_t i = 0; i < w.size(); ++i)
        w[i] = float(stepsHigh / 127.0 * std::sin(kTwoPi * hz * double(i) / synth::kRate));
    return w;
}

// How much of `signal` the 8-bit samples hold: their correlation with it.
double Correlation(const std::vector<uint8_t>& samples, const synth::Wave& signal)
{
    double both = 0, a = 0, b = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double x = int(samples[i]) - 128;
        both += x * signal[i];
        a += x * x;
        b += double(signal[i]) * signal[i];
    }
    return a > 0 && b > 0 ? both / std::sqrt(a * b) : 0;
}

// The error's energy in the low band (a moving average of 8 samples: below about 700 Hz)
// and in the rest.
std::pair<double, double> ErrorBands(const std::vector<uint8_t>& samples, const synth::Wave& signal)
{
    std::vector<double> error(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        error[i] = int(samples[i]) - 128 - signal[i] * 127.0;
    double low = 0, high = 0;
    for (size_t i = 8; i < error.size(); ++i) {
        double mean = 0;
        for (size_t j = i - 8; j < i; ++j)
            mean += error[j] / 8;
        low += mean * mean;
        high += (error[i - 4] - mean) * (error[i - 4] - mean);
    }
    return {low, high};
}

TEST(Quantising, AToneQuieterThanOneStepSurvivesInsteadOfVanishing)
{
    // Rounding alone would make this silence.
    const synth::Wave quiet = Sine(220, 0.45, 1.0);
    EXPECT_GT(Correlation(synth::ToUnsigned8(quiet), quiet), 0.2);
}

TEST(Quantising, TheNoiseIsShapedAwayFromTheLowBand)
{
    const synth::Wave tone = Sine(110, 20.3, 1.0);
    const auto [low, high] = ErrorBands(synth::ToUnsigned8(tone), tone);
    EXPECT_LT(low * 10, high) << "the quantisation noise is not pushed up the band";
}

TEST(Quantising, SilenceStaysSilentAndLoudPeaksStayInRange)
{
    const synth::Wave silence(1000, 0.0f);
    for (uint8_t s : synth::ToUnsigned8(silence))
        ASSERT_EQ(s, 128);
    const synth::Wave loud = Sine(440, 127, 0.2);
    const std::vector<uint8_t> out = synth::ToUnsigned8(loud);
    EXPECT_GT(Correlation(out, loud), 0.99);
}

}  // namespace
