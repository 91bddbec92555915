#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace game {
namespace {

// Maps the text to its ASCII form, full-width forms and the ideographic
// space included; anything else that is not ASCII makes the text unreadable.
std::optional<std::string> toAscii(std::string_view text)
{
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            ascii += static_cast<char>(byte);
            ++i;
            continue;
        }
        if (i + 3 > text.size())
            return std::nullopt;
        const auto b1 = static_cast<unsigned char>(text[i + 1]);
        const auto b2 = static_cast<unsigned char>(text[i + 2]);
        if (byte == 0xE3 && b1 == 0x80 && b2 == 0x80) {
            ascii += ' '; // U+3000 ideographic space
        } else if (byte == 0xEF && (b1 == 0xBC || b1 == 0xBD) && b2 >= 0x80 && b2 <= 0xBF) {
            // U+FF01..U+FF5E are the full-width forms of '!'..'~', in order.
            const unsigned offset = (b1 == 0xBC ? 0u : 0x40u) + (b2 - 0x80u);
            if (offset == 0 || offset > 0x5E)
                return std::nullopt; // outside U+FF01..U+FF5E
            ascii += static_cast<char>('!' + offset - 1);
        } else {
            return std::nullopt;
        }
        i += 3;
    }
    return ascii;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// For a mantissa and exponent that from_chars found out of range: whether the
// number is too large (rather than too small) for a double.
bool overflows(std::string_view mantissa, std::string_view exponent)
{
    // Decimal exponent of the leading nonzero digit of the mantissa.
    long long lead = -1;
    bool seenPoint = false;
    bool seenNonzero = false;
    for (const char c : mantissa) {
        if (c == '.') {
            seenPoint = true;
        } else if (isDigit(c)) {
            if (!seenNonzero && c != '0') {
                seenNonzero = true;
                if (seenPoint)
                    break;
            }
            if (seenNonzero && !seenPoint)
                ++lead;
            else if (!seenNonzero && seenPoint)
                --lead;
        }
    }
    long long scale = 0;
    bool negative = false;
    for (const char c : exponent) {
        if (c == '-')
            negative = true;
        else if (isDigit(c) && scale < 1'000'000'000)
            scale = scale * 10 + (c - '0');
    }
    return lead + (negative ? -scale : scale) > 0;
}

} // namespace

std::optional<double> numberFromText(std::string_view text)
{
    const auto ascii = toAscii(text);
    if (!ascii)
        return std::nullopt;
    std::string_view s = *ascii;
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);

    // [sign] digits [. digits] [(e|E) [sign] digits], with a digit somewhere
    // in the mantissa. Checked here because from_chars also takes "inf",
    // "nan" and hexadecimal forms.
    std::size_t pos = 0;
    const bool plus = pos < s.size() && s[pos] == '+';
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
        ++pos;
    const std::size_t mantissaStart = pos;
    std::size_t digits = 0;
    while (pos < s.size() && isDigit(s[pos]))
        ++pos, ++digits;
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        while (pos < s.size() && isDigit(s[pos]))
            ++pos, ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    const std::string_view mantissa = s.substr(mantissaStart, pos - mantissaStart);
    std::string_view exponent;
    if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
        const std::size_t exponentStart = ++pos;
        if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
            ++pos;
        const std::size_t exponentDigits = pos;
        while (pos < s.size() && isDigit(s[pos]))
            ++pos;
        if (pos == exponentDigits)
            return std::nullopt;
        exponent = s.substr(exponentStart, pos - exponentStart);
    }
    if (pos != s.size())
        return std::nullopt;

    // from_chars takes no leading '+'.
    const std::string_view number = plus ? s.substr(1) : s;
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (overflows(mantissa, exponent))
            return std::nullopt;
        return s.front() == '-' ? -0.0 : 0.0;
    }
    if (error != std::errc{} || end != number.data() + number.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string textFromNumber(double number)
{
    if (std::trunc(number) == number && std::fabs(number) < 1e15)
        return std::to_string(static_cast<long long>(number));
    // Rounded to 15 digits, the magnitudes nearest the largest double come
    // out as 1.79769313486232e+308, beyond it, which would not read back.
    constexpr double kLargestWritable = 1.79769313486231e308;
    if (std::fabs(number) > kLargestWritable)
        number = std::copysign(kLargestWritable, number);
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

} // namespace game
