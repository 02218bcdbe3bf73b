#include "core/number_text.h"

#include <gtest/gtest.h>

TEST(NumberText, SignThenShortestDigits)
{
    const struct {
        double number;
        const char* text;
    } cases[] = {
        {5, " 5"}, {0, " 0"}, {-1, "-1"}, {53, " 53"}, {16777215, " 16777215"},
        {100, " 100"}, {2.5, " 2.5"}, {0.1, " 0.1"}, {-0.75, "-0.75"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(numberText(number), QString::fromLatin1(text)) << number;
}
