#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <version>

// The C++ library's own reader of decimal numbers where it has one; where it
// has none (emscripten 3.1.69's library writes doubles but does not read
// them), the C library's strtod. NOVELION_NUMBER_TEXT_STRTOD picks strtod
// anywhere, so that the tests run it on every build machine too.
#if defined(__cpp_lib_to_chars) && !defined(NOVELION_NUMBER_TEXT_STRTOD)
#define NOVELION_NUMBER_TEXT_FROM_CHARS 1
#else
#define NOVELION_NUMBER_TEXT_FROM_CHARS 0
#endif
// Likewise for writing: the C++ library's to_chars, or where its library
// writes no doubles (emscripten 3.1.6's; the build checks, see
// game/CMakeLists.txt) the C library's snprintf, whose %.15g is the same
// text as to_chars' general format at 15 digits. NOVELION_NUMBER_TEXT_STRTOD
// picks snprintf too.
#if defined(NOVELION_NUMBER_TEXT_STRTOD) || defined(NOVELION_NUMBER_TEXT_NO_TO_CHARS)
#define NOVELION_NUMBER_TEXT_TO_CHARS 0
#else
#define NOVELION_NUMBER_TEXT_TO_CHARS 1
#endif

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

// For a mantissa and exponent that were read as out of range: whether the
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

// A number's value, or that it lies beyond a double's range (too large or too
// small to be told from zero); for text that numberFromText has checked to be
// a plain decimal number with no leading '+'. No value if the reader stopped
// short of the end.
struct Reading {
    double value;
    bool outOfRange;
};

std::optional<Reading> readDecimal(std::string_view number)
{
#if NOVELION_NUMBER_TEXT_FROM_CHARS
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range)
        return Reading{0, true};
    if (error != std::errc{} || end != number.data() + number.size())
        return std::nullopt;
    return Reading{value, false};
#else
    // strtod reads the locale's decimal point, which need not be '.', so the
    // text is given the locale's own; it needs a terminated string anyway.
    const std::string_view point = std::localeconv()->decimal_point;
    std::string text;
    text.reserve(number.size() + point.size());
    for (const char c : number) {
        if (c == '.')
            text += point;
        else
            text += c;
    }
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size())
        return std::nullopt;
    // strtod also flags a result that only lost precision (a subnormal one),
    // which from_chars reads as a value: only infinity and zero are beyond.
    if (errno == ERANGE && (std::isinf(value) || value == 0))
        return Reading{0, true};
    return Reading{value, false};
#endif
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

    // The reader is given no '+', which from_chars does not take.
    const auto reading = readDecimal(plus ? s.substr(1) : s);
    if (!reading)
        return std::nullopt;
    if (reading->outOfRange) {
        if (overflows(mantissa, exponent))
            return std::nullopt;
        return s.front() == '-' ? -0.0 : 0.0;
    }
    if (!std::isfinite(reading->value))
        return std::nullopt;
    return reading->value;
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
#if NOVELION_NUMBER_TEXT_TO_CHARS
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
#else
    const int length = std::snprintf(buffer, sizeof buffer, "%.15g", number);
    // printf writes the locale's decimal point, to_chars always '.'; every
    // locale's point is one character.
    std::string text(buffer, static_cast<std::size_t>(length));
    if (const char point = *std::localeconv()->decimal_point; point != '.')
        std::replace(text.begin(), text.end(), point, '.');
    return text;
#endif
}

} // namespace game
