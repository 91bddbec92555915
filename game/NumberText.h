#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Reads a decimal number the way the problem-number box is read: blanks
// around it, an optional sign, digits with an optional decimal point, an
// optional exponent. Full-width digits, signs, point and exponent letters and
// the ideographic space count as their ASCII forms, since the box is usually
// typed through a Japanese input method. The process locale plays no part.
// Text that is not such a number, the empty text included, and a value that
// does not fit a double, have no value.
std::optional<double> numberFromText(std::string_view text);

// Writes a number back: an integer below 1e15 in magnitude as plain digits
// with a minus sign when negative ("0", "100", "-3"); anything else with up
// to 15 significant digits, trailing zeros dropped, and an exponent beyond
// what plain digits show well ("3.5", "0.1", "1.5e+20", "1e-07").
// There is no leading blank. Reading the text gives a value whose text is the
// same again.
std::string textFromNumber(double number);

} // namespace game
