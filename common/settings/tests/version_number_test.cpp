/*
 * Table-driven checks of TVersionNumber parsing, display, custom separators, comparison and the
 * refusal of empty text. Each comparison is also run with the sides swapped and must give the
 * negated result.
 */
#include "common/settings/qv_exception.h"
#include "common/settings/version_number.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
constexpr std::int32_t X = TVersionNumber::kWildcard;

struct ParseCase {
    const char* text;
    std::array<std::int32_t, 4> parts;
    const char* shown;
};

// A piece that is not a plain decimal becomes a wildcard; this covers " 1", "ab", an empty middle
// piece and out-of-range numbers, and 65535 itself is the wildcard. Signs are accepted, parts
// beyond four are dropped, and display stops after the first wildcard, so {2,X,1,0} shows as
// "2.x".
const ParseCase kParseCases[] = {
    {"1.0", {1, 0, 0, 0}, "1.0.0.0"},
    {"2..1", {2, X, 1, 0}, "2.x"},
    {"ab.cd", {X, X, 0, 0}, "x"},
    {"1.0.x", {1, 0, X, 0}, "1.0.x"},
    {"1.0.", {1, 0, 0, 0}, "1.0.0.0"},
    {".", {X, 0, 0, 0}, "x"},
    {"1.2.3.4.5", {1, 2, 3, 4}, "1.2.3.4"},
    {"2.0.3.17", {2, 0, 3, 17}, "2.0.3.17"},
    {" 1.2", {X, 2, 0, 0}, "x"},
    {"-1.+2", {-1, 2, 0, 0}, "-1.2.0.0"},
    {"65535.1", {X, 1, 0, 0}, "x"},
    {"1.4294967296", {1, X, 0, 0}, "1.x"},
};

struct CompareCase {
    const char* left;
    const char* right;
    int result;
};

const CompareCase kCompareCases[] = {
    {"1.0.x", "1.0.5", 0},     {"1.0.x", "1.0.0.7", 0},   {"1.0.31", "1.0.4", 1}, {"1.1", "1.0.x", 1},
    {"1.2.3.4", "1.2.3.4", 0}, {"1.2.3.4", "1.2.3.5", -1}, {"2", "1.9.9.9", 1},   {"x", "5.5", 0},
    {"1.0", "1.0.0.0", 0},     {"1.0.0.1", "1.0.x.0", 0},  {"0.9", "1.x", -1},
};

std::array<std::int32_t, 4> PartsOf(const TVersionNumber& v)
{
    return {v.Major(), v.Minor(), v.Revision(), v.Build()};
}
} // namespace

TEST(TVersionNumber, ParsesPartsWithWildcardsAndShowsThem)
{
    for (const ParseCase& c : kParseCases) {
        const TVersionNumber version{QString::fromUtf8(c.text)};
        EXPECT_EQ(PartsOf(version), c.parts) << c.text;
        EXPECT_EQ(version.AsString(), QString::fromUtf8(c.shown)) << c.text;
    }
}

TEST(TVersionNumber, UsesTheGivenSeparator)
{
    TVersionNumber version;
    EXPECT_EQ(version.AsString(), QStringLiteral("0.0.0.0"));
    ASSERT_TRUE(version.FromString(QStringLiteral("1_2_3_4"), u'_'));
    EXPECT_EQ(version.AsString(u'_'), QStringLiteral("1_2_3_4"));
}

TEST(TVersionNumber, ComparesPartByPartUntilAWildcard)
{
    for (const CompareCase& c : kCompareCases) {
        const TVersionNumber left{QString::fromUtf8(c.left)};
        EXPECT_EQ(left.compareTo(QString::fromUtf8(c.right)), c.result) << c.left << " vs " << c.right;
        EXPECT_EQ(TVersionNumber(QString::fromUtf8(c.right)).compareTo(left), -c.result) << c.right << " vs " << c.left;
    }
}

TEST(TVersionNumber, EmptyTextIsRefused)
{
    TVersionNumber version(QStringLiteral("3.4"));
    EXPECT_FALSE(version.FromString(QString()));
    EXPECT_EQ(version.AsString(), QStringLiteral("3.4.0.0"));
    for (const auto& attempt : {std::function<void()>([] { TVersionNumber empty{QString()}; }),
                                std::function<void()>([&] { version.compareTo(QString()); })}) {
        try {
            attempt();
            // Reached only when the attempt did not throw.
            ADD_FAILURE() << "no exception";
        } catch (const QvException& error) {
            EXPECT_EQ(error.text(), QStringLiteral("Invalid version string"));
        }
    }
}
