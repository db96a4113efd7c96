// The colour-model conversions: one row per colour and conversion.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "lib/ColourRoutines.h"

namespace {

using TIntConversion = void (*)(int, int, int, int&, int&, int&);

// Gathers the three outputs in one vector, so that a single comparison checks them together and a
// failure prints all three.
std::vector<int> Ints(TIntConversion conversion, int r, int g, int b) {
    std::vector<int> out(3);
    conversion(r, g, b, out[0], out[1], out[2]);
    return out;
}

}  // namespace

TEST(ColourRoutines, IntegerConversions) {
    const struct {
        const char* Name;
        TIntConversion Conversion;
        int R, G, B;
        std::vector<int> Expected;
    } cases[] = {
        {"HLS black", RgbToHls240, 0, 0, 0, {160, 0, 0}},
        {"HLS white", RgbToHls240, 255, 255, 255, {160, 0, 240}},
        {"HLS red", RgbToHls240, 255, 0, 0, {0, 240, 120}},
        {"HLS blue", RgbToHls240, 0, 0, 255, {160, 240, 120}},
        {"HLS green", RgbToHls240, 0, 255, 0, {80, 240, 120}},
        {"HLS light pink wraps below 0", RgbToHls240, 255, 128, 192, {220, 240, 180}},
        {"HLS red with a little blue turns 240 to 0", RgbToHls240, 255, 0, 1, {0, 240, 120}},
        {"HSV% A red", RgbToHsvPercentA, 255, 0, 0, {0, 100, 100}},
        {"HSV% A green", RgbToHsvPercentA, 0, 255, 0, {120, 100, 100}},
        {"HSV% A 359.76 rounds to 0", RgbToHsvPercentA, 255, 0, 1, {0, 100, 100}},
        {"HSV% A grey", RgbToHsvPercentA, 128, 128, 128, {0, 0, 50}},
        {"HSV% A black", RgbToHsvPercentA, 0, 0, 0, {0, 0, 0}},
        {"HSV% A magenta", RgbToHsvPercentA, 255, 0, 255, {300, 100, 100}},
        {"HSV% B red", RgbToHsvPercentB, 255, 0, 0, {0, 100, 100}},
        {"HSV% B green", RgbToHsvPercentB, 0, 255, 0, {120, 100, 100}},
        {"HSV% B 359.76 rounds to 0", RgbToHsvPercentB, 255, 0, 1, {0, 100, 100}},
        {"HSV% B grey", RgbToHsvPercentB, 128, 128, 128, {0, 0, 50}},
        {"HSV% B magenta", RgbToHsvPercentB, 255, 0, 255, {300, 100, 100}},
        {"HSV255 black", RgbToHsv255, 0, 0, 0, {0, 0, 0}},
        {"HSV255 orange", RgbToHsv255, 255, 128, 0, {30, 255, 255}},
        {"HSV255 blue", RgbToHsv255, 0, 0, 200, {240, 255, 200}},
        {"HSV255 grey", RgbToHsv255, 90, 90, 90, {0, 0, 90}},
        // Components out of range go into the formulas as they come; a result that an int
        // cannot hold saturates.
        {"HLS 510: saturation divides by 0", RgbToHls240, 510, 0, 0, {0, INT_MAX, 240}},
        {"HLS 255,-255,0: saturation divides by 0", RgbToHls240, 255, -255, 0, {220, INT_MAX, 0}},
        {"HSV% A saturation beyond an int", RgbToHsvPercentA, 1, INT_MIN, 0, {300, INT_MAX, 0}},
        {"HSV% B saturation beyond an int", RgbToHsvPercentB, 1, INT_MIN, 0, {300, INT_MAX, 0}},
        {"HSV255 spread beyond an int", RgbToHsv255, INT_MAX, INT_MIN, 0, {330, 510, INT_MAX}},
        {"HSV255 saturation below an int", RgbToHsv255, -1, -1, INT_MIN, {60, INT_MIN, -1}},
    };
    for (const auto& c : cases) EXPECT_EQ(Ints(c.Conversion, c.R, c.G, c.B), c.Expected) << c.Name;
}

TEST(ColourRoutines, CmykAndHexText) {
    const struct {
        int R, G, B;
        // Percentages, with black taken out first: (0, 0, 128) has black 100 * (1 - 128 / 255) =
        // 49.8, rounded to 50, and what is left is full cyan and magenta without yellow.
        std::vector<int> Cmyk;
        const wchar_t* Hex;
    } cases[] = {
        {0, 0, 0, {0, 0, 0, 100}, L"000000"},   {255, 255, 255, {0, 0, 0, 0}, L"FFFFFF"},
        {255, 0, 0, {0, 100, 100, 0}, L"FF0000"}, {255, 128, 0, {0, 50, 100, 0}, L"FF8000"},
        {300, -5, 10, {}, L"FF000A"},             {0, 0, 128, {100, 100, 0, 50}, L"000080"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(String(c.Hex).ToUtf8());
        // An empty list marks a row for the hex text alone: (300, -5, 10) is out of range and must
        // be clamped to FF, 00 and 0A.
        if (!c.Cmyk.empty()) {
            std::vector<int> cmyk(4);
            RgbToCmyk(c.R, c.G, c.B, cmyk[0], cmyk[1], cmyk[2], cmyk[3]);
            EXPECT_EQ(cmyk, c.Cmyk);
        }
        // Filled beforehand to show that the routine replaces the text and does not append to it.
        String hex = L"before";
        RgbToHexText(c.R, c.G, c.B, hex);
        EXPECT_EQ(hex, String(c.Hex));
    }
}

TEST(ColourRoutines, FloatConversions) {
    const struct {
        const char* Name;
        int R, G, B;
        // Hue in degrees, the other two from 0 to 1. Hue is not rounded here: (255, 0, 1) gives
        // 360 - 60 / 255 = 359.7647, where the integer conversions turn to 0.
        float Hue, Saturation, Value;
    } cases[] = {
        {"black", 0, 0, 0, 0, 0, 0},          {"white", 255, 255, 255, 0, 0, 1},
        {"red", 255, 0, 0, 0, 1, 1},          {"blue", 0, 0, 255, 240, 1, 1},
        {"orange", 255, 128, 0, 30.1176f, 1, 1}, {"red with a little blue", 255, 0, 1, 359.7647f, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // No expected value is -1, so an output that RgbToHsvUnit leaves unwritten fails the
        // checks.
        float h = -1, s = -1, v = -1;
        RgbToHsvUnit(c.R, c.G, c.B, h, s, v);
        EXPECT_NEAR(h, c.Hue, 1e-3);
        EXPECT_NEAR(s, c.Saturation, 1e-5);
        EXPECT_NEAR(v, c.Value, 1e-5);
        // The same row serves both routines: the hue stays in degrees, while saturation and value
        // are 100 times larger, and so is their tolerance.
        RgbToHsvPercentFloat(c.R, c.G, c.B, h, s, v);
        EXPECT_NEAR(h, c.Hue, 1e-3);
        EXPECT_NEAR(s, 100 * c.Saturation, 1e-3);
        EXPECT_NEAR(v, 100 * c.Value, 1e-3);
    }
}
