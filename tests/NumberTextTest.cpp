/*
 * Pins down the conversion between typed text and doubles in both directions, through tables of
 * cases. Reading yields an optional that is empty for text that is not a number; writing yields a
 * text of at most fifteen significant digits. The last test chains the two, feeding written text
 * back to the reader.
 */
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace game;

TEST(NumberFromText, ReadsDecimalNumbersInHalfAndFullWidth)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1", 1},
        {"01", 1},
        {"1.0", 1},
        {"  7 ", 7},
        {"\t7", 7},
        {"+3", 3},
        {"-2.5", -2.5},
        {".5", 0.5},
        {"5.", 5},
        {"1e2", 100},
        {"1E+2", 100},
        {"25e-1", 2.5},
        {"１０", 10},
        {"\u3000１２\u3000", 12}, // ideographic spaces around
        {"－３", -3},
        {"＋１．５", 1.5},
        {"１ｅ２", 100},
        {"1e-400", 0}, // too small for a double: zero, not an error
    };
    for (const auto& c : cases) {
        const auto value = numberFromText(c.text);
        // A missing value ends the test here, so the dereference below never reads an empty
        // optional.
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(*value, c.value) << c.text;
    }
}

TEST(NumberFromText, HasNoValueForAnythingElse)
{
    const std::string cases[] = {
        "", " ", "\u3000", "abc", "1e999", "-1e999", "inf", "nan", "NaN", "0x10", "1,000", "1 2",
        "1e", "e5", "--1", "+-1", ".", "+", "1\n", "1\x01", "１a", "7🙂", "\xff", "\xef\xbc", "1" + std::string(400, '0'),
        std::string(10000, '9'),
    };
    for (const auto& text : cases)
        EXPECT_FALSE(numberFromText(text).has_value()) << '"' << text.substr(0, 20) << '"';
}

TEST(TextFromNumber, WritesIntegersPlainAndOthersInFifteenDigits)
{
    // 1.1 - 1 is about 0.10000000000000009 as a double, which rounds to 0.1 at fifteen digits;
    // 1e15 would need sixteen digits and so takes the exponent form.
    const struct {
        double number;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {100, "100"},
        {-3, "-3"},
        {3.5, "3.5"},
        {1.1 - 1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {2.0000000000000004, "2"},
        {999999999999999, "999999999999999"},
        {1e15, "1e+15"},
        {-1e300, "-1e+300"},
        {1.5e-7, "1.5e-07"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textFromNumber(c.number), c.text) << c.number;
}

TEST(TextFromNumber, WrittenTextReadsBackToTheSameText)
{
    for (const double number : {0.1, 1.0 / 3, -2.5e-300, 123456.789012345678, 1e15 + 1, 6.02214076e23,
                                -std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()}) {
        const std::string text = textFromNumber(number);
        const auto again = numberFromText(text);
        ASSERT_TRUE(again.has_value()) << text;
        // Texts are compared, not numbers, because digits beyond the fifteenth are lost: 1e15 + 1
        // is written as 1e+15 and reads back as 1e15.
        EXPECT_EQ(textFromNumber(*again), text);
    }
}
