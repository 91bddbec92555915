#pragma once

#include <cstdint>
#include <string>

namespace game {

// Whole seconds since a problem was set, counted in ticks of the one-second
// timer: -1 before the first problem, 0 when one is set, one more per tick.
class PlayClock {
public:
    static constexpr std::int16_t kUnset = -1;
    static constexpr std::int16_t kMaximum = INT16_MAX; // 9:06:07 of play

    std::int16_t elapsedSeconds() const { return elapsedSeconds_; }
    void set(std::int16_t seconds) { elapsedSeconds_ = seconds; }
    // One second more; the count stays at kMaximum rather than wrap to a
    // negative time after nine hours.
    void advance()
    {
        if (elapsedSeconds_ < kMaximum)
            ++elapsedSeconds_;
    }

private:
    std::int16_t elapsedSeconds_ = kUnset;
};

// The time text "h:m:s": each field in decimal, not padded, a non-negative
// field with one leading blank and a negative one with its minus sign, so -1
// reads "-1:-1:-1" and 754 reads " 0: 12: 34".
std::string formatTime(std::int16_t seconds);

} // namespace game
