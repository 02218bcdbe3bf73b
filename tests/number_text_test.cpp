#include "core/number_text.h"

#include <gtest/gtest.h>
#include <charconv>
#include <cmath>

namespace {

// The text a whole number must give, built by integer formatting.
struct WholeNumberText {
    explicit WholeNumberText(long long number)
    {
        digits[0] = number < 0 ? '-' : ' ';
        length = std::to_chars(digits + 1, digits + sizeof digits, number < 0 ? -number : number).ptr - digits;
    }
    QLatin1StringView text() const { return {digits, length}; }

    char digits[24];
    qsizetype length;
};

} // namespace

TEST(NumberText, SignThenShortestDigits)
{
    const struct {
        double number;
        const char* text;
    } cases[] = {
        {5, " 5"}, {0, " 0"}, {-1, "-1"}, {53, " 53"}, {16777215, " 16777215"},
        {100, " 100"}, {2.5, " 2.5"}, {0.1, " 0.1"}, {-0.75, "-0.75"},
        // Round numbers stay in decimal form, however many zeros they end in.
        {100000, " 100000"}, {16000000, " 16000000"}, {-1000000, "-1000000"}, {-16777215, "-16777215"},
        {0.0001, " 0.0001"}, {-2.5e-7, "-0.00000025"}, {1e21, " 1000000000000000000000"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(numberText(number).toStdString(), text) << number;
}

// Every number the program shows: colour values, error numbers, the
// progress strip's percentages.
TEST(NumberText, EveryColourValueErrorNumberAndPercentageIsWholeDecimal)
{
    int wrong = 0;
    for (int value = 0; value <= 0xFFFFFF; ++value) {
        if (numberText(value) != WholeNumberText(value).text() && ++wrong <= 5)
            ADD_FAILURE() << "colour value " << value << " gives \"" << numberText(value).toStdString() << '"';
    }
    EXPECT_EQ(wrong, 0);
    for (int error = 1; error < 4096; ++error)
        ASSERT_EQ(numberText(error), WholeNumberText(error).text());
    for (int rows = 0; rows <= 256; ++rows) {
        const double percent = std::floor(rows / 256.0 * 100.0);
        ASSERT_EQ(numberText(percent), WholeNumberText(static_cast<long long>(percent)).text()) << rows;
    }
}
