#pragma once
// Conversions between pixels and physical lengths at a resolution (whole pixels per
// inch), and the short texts of byte counts and durations.

#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <QString>

#include <chrono>
#include <cstdint>

// Pixels / Dpi; a Dpi of 0 or less counts as 72.
float PixelsToInches(int32_t pixels, int32_t dpi);
float PixelsToCentimeters(int32_t pixels, int32_t dpi);
float PixelsToMillimeters(int32_t pixels, int32_t dpi);

// Rounded to nearest, halves to even; no fallback for Dpi <= 0 (Dpi 0 gives 0).
// Results beyond the 32-bit range saturate and NaN gives 0 (RoundToInt32, ZTK.Rounding).
int32_t InchesToPixels(float value, int32_t dpi);
int32_t CentimetersToPixels(float value, int32_t dpi);
int32_t MillimetersToPixels(float value, int32_t dpi);

// A number in a float format of the form "0.##": the whole part in full, then the
// decimals: those marked '0' always, those marked '#' unless they are trailing zeros.
// Halves round away from zero; the decimal separator is the default locale's.
QString FormatFloat(const QString& floatFormat, double value);

// "1023 bytes", "1 KB", "1.5 MB", "2 GB"; the unit word passes through the translator.
QString FormatByteSizeEx(int64_t bytes, const QString& floatFormat, const ILocalization& translator);
QString FormatByteSize(int64_t bytes, const ILocalization& translator);

// "1 seconds" below a second, whole seconds below a minute, then minutes with up to two decimals.
QString FormatDuration(std::chrono::nanoseconds duration, const ILocalization& translator);
