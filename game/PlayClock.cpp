#include "PlayClock.h"

#include <cmath>

namespace game {
namespace {

// Floor division; C++ division truncates towards zero.
int floorDiv(int a, int b)
{
    const int q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::string field(int value)
{
    return value < 0 ? std::to_string(value) : ' ' + std::to_string(value);
}

} // namespace

std::string formatTime(std::int16_t seconds)
{
    // The hour is taken from a single-precision quotient; every 16-bit count
    // divides exactly enough for the floor to come out right.
    const int hours = static_cast<int>(std::floor(static_cast<float>(seconds) / 3600.0f));
    // % keeps the sign of the dividend, as both fields want.
    const int minutes = floorDiv(seconds, 60) % 60;
    const int secs = seconds % 60;
    return field(hours) + ':' + field(minutes) + ':' + field(secs);
}

} // namespace game
