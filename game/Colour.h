#pragma once

#include <cstdint>

namespace game {

// A 24-bit colour in the layout 0x00BBGGRR, or the default background of a
// control. Colours compare only as whole values; the default background is
// unequal to every 24-bit colour, which is what keeps an undecorated cell from
// ever counting as empty.
class Colour {
public:
    // The default background.
    constexpr Colour() = default;

    static constexpr Colour fromBgr(std::uint32_t bgr) { return Colour(bgr & 0x00FFFFFFu); }

    constexpr bool isDefault() const { return value_ == kDefaultTag; }
    // Components; meaningless for the default background.
    constexpr int red() const { return static_cast<int>(value_ & 0xFFu); }
    constexpr int green() const { return static_cast<int>((value_ >> 8) & 0xFFu); }
    constexpr int blue() const { return static_cast<int>((value_ >> 16) & 0xFFu); }
    constexpr std::uint32_t bgr() const { return value_; }

    friend constexpr bool operator==(Colour, Colour) = default;

private:
    static constexpr std::uint32_t kDefaultTag = 0xFF000000u;
    constexpr explicit Colour(std::uint32_t value) : value_(value) {}
    std::uint32_t value_ = kDefaultTag;
};

inline constexpr Colour kEmptyColour = Colour::fromBgr(0x00C0C0C0);          // RGB 192, 192, 192
inline constexpr Colour kInitialSelectedColour = Colour::fromBgr(0x0000FFFF); // RGB 255, 255, 0
// Design-time backgrounds of the diagonal cells and of their answer swatches.
inline constexpr Colour kDiagonalCellColour = Colour::fromBgr(0x00C0FFC0);    // RGB 192, 255, 192
inline constexpr Colour kDiagonalAnswerColour = Colour::fromBgr(0x00FFFFC0);  // RGB 192, 255, 255

} // namespace game
