#include "lib/ColourRoutines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The components as fractions of 255, their largest and smallest, and the hue sector value h.
struct TFractions {
    // The order of declaration matters: members are initialised in it, and Delta reads Max and
    // Min.
    float R, G, B, Max, Min, Delta;
    bool RedIsMax;

    // Takes the components in whatever scale the caller uses. Sector is a ratio of differences, so
    // the scale cancels out.
    TFractions(float r, float g, float b)
        : R(r), G(g), B(b), Max(std::max({r, g, b})), Min(std::min({r, g, b})), Delta(Max - Min), RedIsMax(r == Max) {}

    static TFractions Of(int red, int green, int blue) {
        return TFractions(static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f,
                          static_cast<float>(blue) / 255.0f);
    }

    // Only when Delta is not 0; red is tested first, then green.
    float Sector() const {
        // Gives -1..1 around red, 1..3 around green and 3..5 around blue. For 255, 0, 128 it is (0
        // - 128) / 255, about -0.5, which callers turn into 330 degrees.
        if (R == Max) return (G - B) / Delta;
        if (G == Max) return (B - R) / Delta + 2.0f;
        return (R - G) / Delta + 4.0f;
    }
};

// Out-of-range components can make a formula infinite (a division by 0) or larger than an int:
// such a result saturates at the int's limits, and a NaN gives 0, instead of an undefined cast.
int Round(float value) {
    if (std::isnan(value)) return 0;
    const float rounded = std::roundf(value);
    if (rounded >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (rounded <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

// A hue in degrees from 60 h: negative values turned, rounded, 360 turned to 0.
int RoundedHue(float sector) {
    float x = 60.0f * sector;
    if (x < 0.0f) x += 360.0f;
    const int hue = Round(x);
    // Rounding can reach the full circle: 255, 0, 1 gives about 359.76, which rounds to 360 and
    // must become 0.
    return hue >= 360 ? 0 : hue;
}

}  // namespace

void RgbToHsvUnit(int red, int green, int blue, float& hue, float& saturation, float& value) {
    const TFractions f = TFractions::Of(red, green, blue);
    value = f.Max;
    if (f.Max == 0.0f) {
        hue = 0.0f;
        saturation = 0.0f;
        return;
    }
    // Set before the grey test, so a grey gets 0 / Max = 0 here; black has left already, which
    // keeps the divisor above 0.
    saturation = f.Delta / f.Max;
    if (f.Delta == 0.0f) {
        hue = 0.0f;
        return;
    }
    hue = 60.0f * f.Sector();
    if (hue < 0.0f) hue += 360.0f;
}

void RgbToHsvPercentFloat(int red, int green, int blue, float& hue, float& saturation, float& value) {
    RgbToHsvUnit(red, green, blue, hue, saturation, value);
    saturation *= 100.0f;
    value *= 100.0f;
}

void RgbToHls240(int red, int green, int blue, int& hue, int& saturation, int& luminance) {
    const TFractions f = TFractions::Of(red, green, blue);
    const float lightness = (f.Max + f.Min) / 2.0f;
    luminance = Round(240.0f * lightness);
    // Leaving here for greys also protects the divisions below: black would make Max + Min 0, and
    // white would make 2 - Max - Min 0.
    if (f.Delta == 0.0f) {
        hue = 160;
        saturation = 0;
        return;
    }
    saturation = lightness <= 0.5f ? Round(240.0f * f.Delta / (f.Max + f.Min))
                                   : Round(240.0f * f.Delta / (2.0f - f.Max - f.Min));
    // Six sectors of 40 make the circle of 240, so pure blue, sector 4, gets hue 160.
    float x = 40.0f * f.Sector();
    if (x < 0.0f) x += 240.0f;
    hue = Round(x);
    if (hue == 240) hue = 0;
}

namespace {

// Value and saturation of both percent formulations.
void PercentValueAndSaturation(const TFractions& f, int& saturation, int& value) {
    value = Round(100.0f * f.Max);
    saturation = f.Max == 0.0f ? 0 : Round(100.0f * f.Delta / f.Max);
}

}  // namespace

void RgbToHsvPercentA(int red, int green, int blue, int& hue, int& saturation, int& value) {
    const TFractions f = TFractions::Of(red, green, blue);
    PercentValueAndSaturation(f, saturation, value);
    if (f.Delta == 0.0f) {
        hue = 0;
        return;
    }
    float sector = f.Sector();
    // Turns the negative sector before scaling: -0.5 becomes 5.5 and then 330 degrees, where
    // RoundedHue adds 360 after scaling.
    if (f.RedIsMax && f.B > f.G) sector += 6.0f;
    hue = Round(60.0f * sector);
    if (hue >= 360) hue = 0;
    else if (hue < 0) hue += 360;
}

void RgbToHsvPercentB(int red, int green, int blue, int& hue, int& saturation, int& value) {
    const TFractions f = TFractions::Of(red, green, blue);
    PercentValueAndSaturation(f, saturation, value);
    hue = f.Delta == 0.0f ? 0 : RoundedHue(f.Sector());
}

void RgbToHsv255(int red, int green, int blue, int& hue, int& saturation, int& value) {
    const int largest = std::max({red, green, blue});
    const int smallest = std::min({red, green, blue});
    value = largest;
    // The difference of two ints can pass the int's range.
    const auto spread = static_cast<float>(static_cast<std::int64_t>(largest) - smallest);
    saturation = largest == 0 ? 0 : Round(255.0f * spread / static_cast<float>(largest));
    if (largest == smallest) {
        hue = 0;
        return;
    }
    const TFractions f(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue));
    hue = RoundedHue(f.Sector());
}

void RgbToCmyk(int red, int green, int blue, int& cyan, int& magenta, int& yellow, int& black) {
    const TFractions f = TFractions::Of(red, green, blue);
    const float k = 1.0f - f.Max;
    // Black has no ink share to divide by, so it is all key. For 255, 128, 0 the key is 0 and the
    // result is 0, 50, 100, 0.
    if (1.0f - k == 0.0f) {
        cyan = magenta = yellow = 0;
        black = 100;
        return;
    }
    cyan = Round(100.0f * (1.0f - f.R - k) / (1.0f - k));
    magenta = Round(100.0f * (1.0f - f.G - k) / (1.0f - k));
    yellow = Round(100.0f * (1.0f - f.B - k) / (1.0f - k));
    black = Round(100.0f * k);
}

void RgbToHexText(int red, int green, int blue, String& text) {
    // Clamping keeps each part at two digits: 300, -5, 16 gives FF0010.
    text = IntToHex(std::clamp(red, 0, 255), 2) + IntToHex(std::clamp(green, 0, 255), 2) +
           IntToHex(std::clamp(blue, 0, 255), 2);
}
