#pragma once
// Colour-model conversions of the support library. Inputs are red, green and blue as ints
// (0..255; only RgbToHexText clamps them); the results go to the out-parameters in order.
// Rounding is to the nearest integer, halves away from zero; a result that an int cannot hold
// (a division by 0 for components out of range) saturates at the int's limits.
#include "rtl/String.h"

// Hue 0..360 degrees, saturation and value 0..1.
void RgbToHsvUnit(int red, int green, int blue, float& hue, float& saturation, float& value);
// Hue 0..360 degrees, saturation and value 0..100.
void RgbToHsvPercentFloat(int red, int green, int blue, float& hue, float& saturation, float& value);
// Hue 0..239, saturation and luminance 0..240; a grey has hue 160.
void RgbToHls240(int red, int green, int blue, int& hue, int& saturation, int& luminance);
// Hue 0..359, saturation and value 0..100 (two formulations of the same model).
void RgbToHsvPercentA(int red, int green, int blue, int& hue, int& saturation, int& value);
void RgbToHsvPercentB(int red, int green, int blue, int& hue, int& saturation, int& value);
// On the integer components: hue 0..359, saturation 0..255, value the largest component.
void RgbToHsv255(int red, int green, int blue, int& hue, int& saturation, int& value);
// Each 0..100.
void RgbToCmyk(int red, int green, int blue, int& cyan, int& magenta, int& yellow, int& black);
// Six upper-case hexadecimal digits: red, green, blue, each clamped to 0..255.
void RgbToHexText(int red, int green, int blue, String& text);
