// Feeds arbitrary bytes to the problem-number box's reader and checks that
// what it reads can be written back and read again without drifting.
//
// textFromNumber keeps at most 15 significant digits, the most that every
// double carries, so a value read from text does not always survive the trip
// through its own text: 0.1234567890123456 is written "0.123456789012346".
// What must hold instead is that the written text is a fixed point: reading
// it gives a value w whose text is the same text again, and reading that text
// gives w itself. Then "▲" followed by "▼" on a typed value, or any number of
// refreshes of the box, can never walk the shown number away from itself.

#include "NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(const char* what, const std::string& text)
{
    std::fprintf(stderr, "number text: %s for \"%s\"\n", what, text.c_str());
    std::abort();
}

// The same text as typed through a Japanese input method: full-width digits,
// signs, point and exponent letter, with ideographic spaces around.
std::string fullWidth(std::string_view ascii)
{
    std::string wide = "\u3000";
    for (const char c : ascii) {
        // U+FF01..U+FF5E are '!'..'~' in order: EF BC 81 .. EF BD 9E.
        const unsigned offset = static_cast<unsigned char>(c) - '!' + 1;
        wide += '\xEF';
        wide += static_cast<char>(offset < 0x40 ? 0xBC : 0xBD);
        wide += static_cast<char>(0x80 + offset % 0x40);
    }
    return wide + "\u3000";
}

// Checks everything that must hold for a finite value x about to be shown.
void checkWritten(double x)
{
    const std::string t = game::textFromNumber(x);
    if (t.empty() || t.front() == ' ')
        fail("a blank or empty text written", t);

    const auto w = game::numberFromText(t);
    if (!w)
        fail("a written text does not read back", t);
    // Fifteen significant digits: a relative error of at most half a unit in
    // the fifteenth digit, or the spacing of the subnormals below DBL_MIN.
    const double allowed = std::fabs(x) * 1e-14 + std::numeric_limits<double>::denorm_min();
    if (!(std::fabs(*w - x) <= allowed))
        fail("the written text strays from the value", t);
    if (std::trunc(x) == x && std::fabs(x) < 1e15 && *w != x)
        fail("an integer does not survive its text", t);

    const std::string again = game::textFromNumber(*w);
    if (again != t)
        fail("the written text is not a fixed point", t + "\" then \"" + again);
    const auto w2 = game::numberFromText(again);
    if (!w2 || *w2 != *w)
        fail("the fixed point reads back to another value", again);

    const auto wide = game::numberFromText(fullWidth(t));
    if (!wide || *wide != *w)
        fail("the full-width form reads otherwise", t);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto v = game::numberFromText(text)) {
        if (!std::isfinite(*v))
            fail("a value that is not finite", std::string(text));
        checkWritten(*v);
    }

    // The writer on its own, over every double: the first eight bytes taken
    // as one, which reaches values that short texts rarely spell.
    if (size >= sizeof(double)) {
        double x;
        std::memcpy(&x, data, sizeof x);
        if (std::isfinite(x))
            checkWritten(x);
    }
    return 0;
}
