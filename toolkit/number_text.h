// Decimal texts of numbers, the same in every locale.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>

#include <QString>

// Plain decimal, with "-" in front of negative values.
QString IntToStr(std::int64_t value);

// The general format of a single-precision value: its exact value rounded (half away from
// zero) to 15 significant digits, written in fixed notation with trailing zeros and a trailing
// point dropped, "-" in front of negative values, "0" for zero (also negative zero) and "."
// as the decimal point. 11.93f gives "11.9299993515015", -55.19f gives "-55.189998626709".
// Infinities and NaN give "INF", "-INF" and "NAN".
QString FloatToStr(float value);

// Room for the longest text of FloatToStr: "-0.", 44 zeros and the 15 digits of the smallest
// subnormal.
inline constexpr std::size_t kFloatTextCapacity = 64;

// Writes the text of FloatToStr(value) as ASCII from `out` and returns its end: for texts of
// many numbers built without a string per number. `out` has room for kFloatTextCapacity
// characters; those behind the end may be overwritten too.
char* writeFloatText(char* out, float value);

// Reads a single-precision value from [first, last) exactly as std::from_chars in the general
// format does, and faster for plain decimals such as "-12.5" that mesh texts are made of.
std::from_chars_result readFloatText(const char* first, const char* last, float& value);
