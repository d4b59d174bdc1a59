#pragma once
// Number to text, in the forms the game shows. The decimal point is "." in every locale.
#include <string>
#include <string_view>

namespace tf {

// Fixed point with exactly `decimals` decimals (0 to 15): the double is first reduced to 15
// significant digits, rounding its exact value half away from zero (further integer digits are
// zeros), then rounded half away from zero again at the last decimal.
// No grouping; a "-" only when the written number is not zero. 1.005 with 2 gives "1.01".
std::string FormatFixed(double value, int decimals);
// The same, appended to `out` without building a temporary, and followed by `suffix`.
void AppendFixed(std::string& out, double value, int decimals, std::string_view suffix = {});

// Scientific notation with three significant digits, "1.23e15": the 15 significant digits rounded
// half away from zero at the second decimal (9.995e5 gives "1.00e6"), the exponent a plain whole
// number ("1.00e3", "5.00e-7"); "-" for a negative number, "0.00e0" for zero.
void AppendScientific(std::string& out, double value);

// The default form for levels and counts: at most 15 significant digits without trailing zeros,
// exponent form from 1e15 up and below 1e-4 ("1E+15", "1E-05").
std::string FormatDefault(double value);
void AppendDefault(std::string& out, double value);

// The shortest text that reads back to the same number (scripted play's value form).
std::string ShortestText(double value);
std::string ShortestText(float value);

}  // namespace tf
