/*
 * Checks that WithArgs puts argument n into "%%n", with a bare "%%" for the first, leaves markers
 * without an argument and lone "%" signs as they are, and does not read inserted text again.
 */
#include "exchange/exchangeui.h"

#include <gtest/gtest.h>

namespace {

TEST(ExchangeTexts, ArgumentsGoInOnceEach)
{
    struct Case {
        const char* text;
        QStringList args;
        const char* expected;
    } const cases[] = {
        {"'%%' and '%%2'", {"a", "b"}, "'a' and 'b'"},
        {"%%2 before %%", {"first", "second"}, "second before first"},
        {"%%4:%%3:%%2:%%", {"1", "2", "3", "4"}, "4:3:2:1"},
        {"no argument %%2", {"a"}, "no argument %%2"},
        {"%% %%", {"x%%2"}, "x%%2 x%%2"}, // an argument is never read again
        {"100% and %", {"a"}, "100% and %"},
        {"%%%", {"a"}, "a%"},
    };
    // The case's text is printed with a failure.
    for (const Case& c : cases)
        EXPECT_EQ(WithArgs(c.text, c.args).toStdString(), c.expected) << c.text;
}

} // namespace
