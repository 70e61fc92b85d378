#include "quillbox/dialogs/entry/LoginPairs.h"
#include "quillbox/dialogs/entry/SecretText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using quillbox::TextString;

struct PairCase {
    const char* id;
    const char* pairs;
    const char* user;
    const char* password;
    bool accepted;
};

class LoginPairsTest : public testing::TestWithParam<PairCase> { };

TEST_P(LoginPairsTest, MatchesTheWholeLineIgnoringCase)
{
    const PairCase& c = GetParam();
    EXPECT_EQ(quillbox::login_pair_matches(TextString(c.pairs), TextString(c.user), TextString(c.password)), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, LoginPairsTest,
    testing::Values(PairCase {"exact", "Alice\tWonder-1", "Alice", "Wonder-1", true},
                    PairCase {"name_case_ignored", "Alice\tWonder-1", "ALICE", "Wonder-1", true},
                    PairCase {"password_case_ignored", "Alice\tWonder-1", "Alice", "WONDER-1", true},
                    PairCase {"both_in_upper_case", "Alice\tWonder-1", "ALICE", "WONDER-1", true},
                    PairCase {"high_letters_compared_exactly", "J\xf6rg\t\xe9t\xe9", "J\xd6RG", "\xe9t\xe9", false},
                    PairCase {"password_prefix", "Alice\tWonder-1", "Alice", "Wonder-", false},
                    PairCase {"password_longer", "Alice\tWonder-1", "Alice", "Wonder-12", false},
                    PairCase {"name_prefix", "Alice\tWonder-1", "Alic", "Wonder-1", false},
                    PairCase {"second_line", "a\tb\nbob\tpw", "bob", "pw", true},
                    PairCase {"blank_lines", "\n\nbob\tpw\n\n", "bob", "pw", true},
                    PairCase {"no_pairs", "", "bob", "pw", false},
                    PairCase {"empty_try_no_pairs", "", "", "", false},
                    PairCase {"line_without_tab", "bob", "bob", "", false},
                    PairCase {"empty_password_line", "bob\t", "bob", "", true},
                    PairCase {"password_with_tab", "bob\tx\ty", "bob", "x\ty", true},
                    // The whole line is the key: a typed tab splits it where the typist put it.
                    PairCase {"name_with_tab_matches_the_rest", "bob\tx\ty", "bob\tx", "y", true},
                    PairCase {"name_with_tab_wrong_rest", "bob\tx\ty", "bob\tx", "z", false},
                    PairCase {"password_of_another_user", "a\tone\nb\ttwo", "a", "two", false}),
    [](const testing::TestParamInfo<PairCase>& info) { return std::string(info.param.id); });

struct EqualCase {
    const char* id;
    const char* left;
    const char* right;
    bool equal;
};

class ConstantTimeEqualTest : public testing::TestWithParam<EqualCase> { };

TEST_P(ConstantTimeEqualTest, EqualOnlyWhenEveryByteIs)
{
    const EqualCase& c = GetParam();
    EXPECT_EQ(quillbox::equal_in_constant_time(c.left, static_cast<int>(std::strlen(c.left)), c.right,
                                               static_cast<int>(std::strlen(c.right))),
              c.equal);
}

INSTANTIATE_TEST_SUITE_P(Texts, ConstantTimeEqualTest,
                         testing::Values(EqualCase {"both_empty", "", "", true}, EqualCase {"same", "abc", "abc", true},
                                         EqualCase {"last_differs", "abc", "abd", false},
                                         EqualCase {"first_differs", "xbc", "abc", false},
                                         EqualCase {"shorter", "ab", "abc", false},
                                         EqualCase {"empty_against_text", "", "a", false},
                                         EqualCase {"high_bytes", "\xff\x80", "\xff\x80", true}),
                         [](const testing::TestParamInfo<EqualCase>& info) { return std::string(info.param.id); });

TEST(WipeTextTest, EmptiesTheStringWithoutTouchingACopyThatSharedIt)
{
    TextString secret("hunter2");
    TextString kept(secret); // shares until one side changes
    quillbox::wipe_text(secret);
    EXPECT_TRUE(secret.empty());
    EXPECT_STREQ(kept.c_str(), "hunter2");
    TextString empty;
    quillbox::wipe_text(empty);
    EXPECT_TRUE(empty.empty());
}

} // namespace
