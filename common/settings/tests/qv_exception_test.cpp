/*
 * Checks that QvException's what() returns its text as UTF-8 with non-ASCII characters intact.
 */
#include "common/settings/qv_exception.h"

#include <gtest/gtest.h>

TEST(QvException, CarriesItsTextUnchanged)
{
    try {
        throw QvException(QStringLiteral("Wrong Size – ü"));
    } catch (const std::exception& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), QStringLiteral("Wrong Size – ü"));
    }
}
