#include "frame/LibraryFixture.h"

#include <string>

namespace {

using VariableStoreTest = LibraryTest;

TEST_F(VariableStoreTest, SettingANameAgainReplacesItsOnlyEntry)
{
    QBSETSTRINGVAR("A", "1");
    QBSETSTRINGVAR("A", "2");
    EXPECT_STREQ(QBGETSTRINGVAR("A"), "2");
}

TEST_F(VariableStoreTest, NamesAreCaseSensitiveAndTheEmptyNameIsOrdinary)
{
    QBSETSTRINGVAR("line", "lower");
    QBSETSTRINGVAR("Line", "upper");
    QBSETSTRINGVAR("", "empty name");
    EXPECT_STREQ(QBGETSTRINGVAR("line"), "lower");
    EXPECT_STREQ(QBGETSTRINGVAR("Line"), "upper");
    EXPECT_STREQ(QBGETSTRINGVAR(""), "empty name");
}

TEST_F(VariableStoreTest, MissingNamesReadAsEmptyAndZero)
{
    EXPECT_STREQ(QBGETSTRINGVAR("never set"), "");
    EXPECT_EQ(QBGETINTVAR("never set"), 0);
    EXPECT_EQ(QBGETLONGVAR("never set"), 0);
}

TEST_F(VariableStoreTest, EmptyValueKeepsTheEntry)
{
    QBSETSTRINGVAR("Line", "x");
    QBSETSTRINGVAR("Line", "");
    EXPECT_STREQ(QBGETSTRINGVAR("Line"), "");
}

TEST_F(VariableStoreTest, NullPointersReadAsEmptyTexts)
{
    QBSETSTRINGVAR(nullptr, nullptr);
    EXPECT_STREQ(QBGETSTRINGVAR(""), "");
    QBSETSTRINGVAR(nullptr, "value of the empty name");
    EXPECT_STREQ(QBGETSTRINGVAR(nullptr), "value of the empty name");
    EXPECT_EQ(QBGETINTVAR(nullptr), 0);
}

struct NumericCase {
    const char* id;
    const char* stored;
    int16_t as_int;
    int32_t as_long;
};

class NumericReadTest : public LibraryTest, public testing::WithParamInterface<NumericCase> { };

TEST_P(NumericReadTest, ReadsTheLeadingNumberAsAtolDoes)
{
    const NumericCase& c = GetParam();
    QBSETSTRINGVAR("N", c.stored);
    EXPECT_EQ(QBGETINTVAR("N"), c.as_int);
    EXPECT_EQ(QBGETLONGVAR("N"), c.as_long);
}

INSTANTIATE_TEST_SUITE_P(Texts, NumericReadTest,
    testing::Values(NumericCase {"spaces_before", "  42 word", 42, 42},
                    NumericCase {"word_before", "word 42", 0, 0},
                    NumericCase {"trailing_letters", "12abc", 12, 12},
                    NumericCase {"white_space_kinds", "\t\n\v\f\r -7", -7, -7},
                    NumericCase {"plus_sign", "+9", 9, 9},
                    NumericCase {"low_16_bits_of_65536", "65536", 0, 65536},
                    NumericCase {"low_16_bits_of_65535", "65535", -1, 65535},
                    NumericCase {"low_16_bits_of_32768", "32768", -32768, 32768},
                    NumericCase {"empty", "", 0, 0}),
    [](const auto& info) { return std::string(info.param.id); });

TEST_F(VariableStoreTest, NumericSettersStorePlainDecimalText)
{
    QBSETINTVAR("I", -5);
    EXPECT_STREQ(QBGETSTRINGVAR("I"), "-5");
    EXPECT_EQ(QBGETLONGVAR("I"), -5);
    QBSETLONGVAR("L", -2147483647 - 1);
    EXPECT_STREQ(QBGETSTRINGVAR("L"), "-2147483648");
    QBSETLONGVAR("L", 65535);
    EXPECT_EQ(QBGETINTVAR("L"), -1);
}

TEST_F(VariableStoreTest, ReturnedTextSurvivesOtherNamesButNotItsOwn)
{
    QBSETSTRINGVAR("Kept", "first value");
    const char* kept = QBGETSTRINGVAR("Kept");
    for (int i = 0; i < 100; ++i)
        QBSETSTRINGVAR(("Other" + std::to_string(i)).c_str(), "noise");
    EXPECT_STREQ(kept, "first value");
    QBSETSTRINGVAR("Kept", "second value");
    EXPECT_STREQ(QBGETSTRINGVAR("Kept"), "second value");
}

TEST_F(VariableStoreTest, LongValuesAreCutAtTheTextLimit)
{
    std::string huge(100000, 'v');
    QBSETSTRINGVAR("Huge", huge.c_str());
    EXPECT_EQ(std::string(QBGETSTRINGVAR("Huge")).size(), 32767u);
}

} // namespace
