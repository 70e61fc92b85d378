// The alias table built from the host directories and generated engine
// configuration files, its order, and the expansion of alias paths.
#include "browser/EngineConfigWriter.h"
#include "frame/LibraryFixture.h"
#include "quillbox/browser/AliasTable.h"
#include "quillbox/browser/BrowserState.h"
#include "quillbox/browser/EngineConfigReader.h"
#include "support/TestPrefix.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::string_literals;
using browser_tests::EngineAlias;
using browser_tests::EngineConfigOptions;
using browser_tests::engine_config_bytes;
using Pairs = std::vector<std::pair<std::string, std::string>>;

class AliasTableTest : public LibraryTest {
protected:
    // Writes the configuration file, hands the directories over and loads the table.
    Pairs load(const std::string& bytes)
    {
        m_prefix.write_file("drive_c/IDAPI.CFG", bytes);
        QBSETDIRECTORIES("C:\\PRIV", "C:\\WORK", "", "", "C:\\IDAPI.CFG");
        quillbox::LoadAliasTable();
        return table();
    }

    Pairs table() const
    {
        Pairs pairs;
        const quillbox::PairTable& aliases = quillbox::g_browser->alias_table;
        for (int16_t i = 0; i < aliases.count(); ++i)
            pairs.emplace_back(aliases.at(i).name.c_str(), aliases.at(i).value.c_str());
        return pairs;
    }

    testing_support::TestPrefix m_prefix;
};

const Pairs kPseudoOnly {{"PRIV:", "C:\\PRIV"}, {"WORK:", "C:\\WORK"}};

struct ConfigCase {
    const char* id;
    std::string bytes;
    Pairs expected;
};

class ConfigCaseTest : public AliasTableTest, public testing::WithParamInterface<ConfigCase> { };

TEST_P(ConfigCaseTest, ReadsTheStandardAliasesAfterThePseudoAliases)
{
    EXPECT_EQ(load(GetParam().bytes), GetParam().expected);
}

std::string cut(const std::string& bytes, const std::string& before)
{
    return bytes.substr(0, bytes.find(before));
}

const std::vector<EngineAlias> kTwo {{"SALES", "STANDARD", "C:\\DATA\\SALES"}, {"ARCHIVE", "STANDARD", "D:\\OLD"}};

INSTANTIATE_TEST_SUITE_P(Files, ConfigCaseTest,
    testing::Values(
        ConfigCase {"two_standard", engine_config_bytes(kTwo),
                    {{"ARCHIVE:", "D:\\OLD"}, {"PRIV:", "C:\\PRIV"}, {"SALES:", "C:\\DATA\\SALES"}, {"WORK:", "C:\\WORK"}}},
        ConfigCase {"empty_file", "", kPseudoOnly},
        ConfigCase {"no_marker", "\x01\x02 just some text PATH C:\\X TYPE STANDARD", kPseudoOnly},
        ConfigCase {"marker_beyond_20000_bytes", engine_config_bytes(kTwo, {.padding = 20000}), kPseudoOnly},
        // The marker's closing NUL is the 20001st byte: the marker is not whole.
        ConfigCase {"marker_cut_by_the_limit",
                    [] {
                        size_t header = engine_config_bytes({}).find("\0DATABASES\0"s);
                        return engine_config_bytes(kTwo, {.padding = 20000 - header - 11 + 1});
                    }(),
                    kPseudoOnly},
        // The limit falls inside the second alias's "PATH": only the first alias is read.
        ConfigCase {"list_cut_by_the_limit",
                    [] {
                        std::string plain = engine_config_bytes(kTwo);
                        size_t second_path = plain.find("PATH", plain.find("ARCHIVE"));
                        return engine_config_bytes(kTwo, {.padding = 20000 - second_path - 2});
                    }(),
                    {{"PRIV:", "C:\\PRIV"}, {"SALES:", "C:\\DATA\\SALES"}, {"WORK:", "C:\\WORK"}}},
        ConfigCase {"lower_case_standard", engine_config_bytes({{"LOW", "standard", "C:\\LOW"}}),
                    {{"LOW:", "C:\\LOW"}, {"PRIV:", "C:\\PRIV"}, {"WORK:", "C:\\WORK"}}},
        ConfigCase {"other_types_skipped",
                    engine_config_bytes({{"REMOTE", "ORACLE", ""}, {"LOCAL", "STANDARD", "C:\\LOCAL"}, {"IB", "INTRBASE", ""}}),
                    {{"LOCAL:", "C:\\LOCAL"}, {"PRIV:", "C:\\PRIV"}, {"WORK:", "C:\\WORK"}}},
        // The third alias lost its type marker: reading ends there, the first two stay.
        ConfigCase {"damaged_type_marker",
                    [] {
                        std::string bytes = engine_config_bytes(
                            {{"A1", "STANDARD", "C:\\A1"}, {"A2", "STANDARD", "C:\\A2"}, {"A3", "STANDARD", "C:\\A3"}});
                        size_t third = bytes.find("A3");
                        bytes.replace(bytes.find("\0TYPE\0"s, third), 6, "\0TYPO\0"s);
                        return bytes;
                    }(),
                    {{"A1:", "C:\\A1"}, {"A2:", "C:\\A2"}, {"PRIV:", "C:\\PRIV"}, {"WORK:", "C:\\WORK"}}},
        ConfigCase {"truncated_before_the_path", cut(engine_config_bytes(kTwo), "D:\\OLD"),
                    {{"PRIV:", "C:\\PRIV"}, {"SALES:", "C:\\DATA\\SALES"}, {"WORK:", "C:\\WORK"}}},
        ConfigCase {"truncated_after_a_type", cut(engine_config_bytes(kTwo), "\0DEFAULT"s), kPseudoOnly},
        // A byte of 0x80 or above ends a token: the path is cut there.
        ConfigCase {"high_byte_cuts_the_path", engine_config_bytes({{"CUT", "STANDARD", "C:\\CAF\xe9\\X"}}),
                    {{"CUT:", "C:\\CAF"}, {"PRIV:", "C:\\PRIV"}, {"WORK:", "C:\\WORK"}}},
        // Another type without "SQLQRYMODE": the next token after its type is taken as a name.
        ConfigCase {"skip_marker_missing", "\0DATABASES\0REMOTE\0TYPE\0ORACLE\0NEXT\0TYPE\0STANDARD\0PATH\0C:\\N\0"s,
                    {{"NEXT:", "C:\\N"}, {"PRIV:", "C:\\PRIV"}, {"WORK:", "C:\\WORK"}}},
        // Letters compare ignoring case (folded to upper case, so "zeta" comes before "[x").
        ConfigCase {"mixed_case_sorts_ignoring_case",
                    engine_config_bytes({{"[x", "STANDARD", "C:\\5"}, {"zeta", "STANDARD", "C:\\4"}, {"beta", "STANDARD", "C:\\2"},
                                         {"ALPHA", "STANDARD", "C:\\1"}, {"Gamma", "STANDARD", "C:\\3"}}),
                    {{"ALPHA:", "C:\\1"}, {"beta:", "C:\\2"}, {"Gamma:", "C:\\3"}, {"PRIV:", "C:\\PRIV"}, {"WORK:", "C:\\WORK"},
                     {"zeta:", "C:\\4"}, {"[x:", "C:\\5"}}},
        // Underscores sort as spaces, and a space ahead of letters.
        ConfigCase {"underscore_sorts_as_space",
                    engine_config_bytes({{"BA", "STANDARD", "C:\\1"}, {"B Y", "STANDARD", "C:\\2"}, {"B_X", "STANDARD", "C:\\3"}}),
                    {{"B_X:", "C:\\3"}, {"B Y:", "C:\\2"}, {"BA:", "C:\\1"}, {"PRIV:", "C:\\PRIV"}, {"WORK:", "C:\\WORK"}}}),
    [](const testing::TestParamInfo<ConfigCase>& info) { return std::string(info.param.id); });

TEST_F(AliasTableTest, WithoutDirectoriesOrFileHoldsThePseudoAliasesWithEmptyPaths)
{
    quillbox::LoadAliasTable();
    EXPECT_EQ(table(), (Pairs {{"PRIV:", ""}, {"WORK:", ""}}));
}

TEST_F(AliasTableTest, AMissingFileGivesThePseudoAliases)
{
    QBSETDIRECTORIES("C:\\PRIV", "C:\\WORK", "", "", "C:\\NONE.CFG");
    quillbox::LoadAliasTable();
    EXPECT_EQ(table(), kPseudoOnly);
}

// 2 pseudo-aliases and 76 from the file: the last three in file order are dropped before sorting.
TEST_F(AliasTableTest, KeepsSeventyFivePairsDroppingTheLastInFileOrder)
{
    std::vector<EngineAlias> aliases;
    for (int i = 75; i >= 0; --i) // file order Z75 ... Z00, so file order and sorted order differ
        aliases.push_back({"Z" + std::string(i < 10 ? "0" : "") + std::to_string(i), "STANDARD", "C:\\D" + std::to_string(i)});
    Pairs pairs = load(engine_config_bytes(aliases));
    ASSERT_EQ(pairs.size(), 75u);
    EXPECT_EQ(pairs[0], (std::pair<std::string, std::string> {"PRIV:", "C:\\PRIV"}));
    EXPECT_EQ(pairs[1], (std::pair<std::string, std::string> {"WORK:", "C:\\WORK"}));
    EXPECT_EQ(pairs[2].first, "Z03:"); // Z02, Z01, Z00 came last in the file
    EXPECT_EQ(pairs[74].first, "Z75:");
}

// Against a plain reference: names folded to upper case, "_" read as " ", sorted stably.
TEST_F(AliasTableTest, SortsManyMixedCaseNamesLikeTheReference)
{
    std::vector<EngineAlias> aliases;
    std::vector<std::string> names {"PRIV:", "WORK:"};
    const char* stems[] = {"zeta", "Alpha", "b_x", "B Y", "ba", "[x", "Mid", "mad", "_under", "Q", "q1"};
    for (int i = 0; i < 60; ++i) {
        std::string name = std::string(stems[i % 11]) + (i % 2 ? "k" : "K") + std::to_string(i % 7);
        aliases.push_back({name, "STANDARD", "C:\\D"});
        names.push_back(name + ":");
    }
    auto key = [](std::string name) {
        name.pop_back();
        for (char& c : name)
            c = c == '_' ? ' ' : (c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
        return name;
    };
    std::stable_sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) { return key(a) < key(b); });
    std::vector<std::string> sorted;
    for (const auto& pair : load(engine_config_bytes(aliases)))
        sorted.push_back(key(pair.first));
    std::vector<std::string> expected;
    for (const std::string& name : names)
        expected.push_back(key(name));
    EXPECT_EQ(sorted, expected);
}

TEST_F(AliasTableTest, LoadingAgainStartsFromAnEmptyTable)
{
    load(engine_config_bytes(kTwo));
    EXPECT_EQ(load(""), kPseudoOnly);
}

TEST(EngineConfigReaderTest, NulBytesInsideTheDataDoNotEndTheSearches)
{
    std::vector<std::pair<std::string, std::string>> found;
    quillbox::read_engine_aliases("\0\0\0DATABASES\0\0\0N\0\0\0\0TYPE\0\0\0STANDARD\0\0\0\0PATH\0\0\0P\0"s,
                                  [&](std::string_view name, std::string_view path) {
                                      found.emplace_back(std::string(name), std::string(path));
                                  });
    EXPECT_EQ(found, (Pairs {{"N", "P"}}));
}

struct ResolveCase {
    const char* id;
    const char* text;
    const char* expected;
    const char* alias; // the slot's name the index points to, or null for -1
};

class ResolveAliasTest : public AliasTableTest, public testing::WithParamInterface<ResolveCase> { };

TEST_P(ResolveAliasTest, ExpandsALeadingAlias)
{
    load(engine_config_bytes({{"SALES", "STANDARD", "C:\\DATA\\SALES"}, {"X", "STANDARD", "C:\\X"}}));
    const ResolveCase& c = GetParam();
    quillbox::TextString result = quillbox::ResolveAlias(quillbox::TextString(c.text));
    EXPECT_STREQ(result.c_str(), c.expected);
    int16_t index = quillbox::g_browser->resolved_alias_index;
    if (!c.alias) {
        EXPECT_EQ(index, -1);
    } else {
        ASSERT_GE(index, 0);
        EXPECT_STREQ(quillbox::g_browser->alias_table.at(index).name.c_str(), c.alias);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ResolveAliasTest,
    testing::Values(
        ResolveCase {"leading_colon", ":work:sales.db", "C:\\WORK\\sales.db", "WORK:"},
        ResolveCase {"upper_case", "WORK:sales.db", "C:\\WORK\\sales.db", "WORK:"},
        ResolveCase {"alias_alone", ":work", "C:\\WORK\\", "WORK:"},
        ResolveCase {"alias_with_colon", ":sales:", "C:\\DATA\\SALES\\", "SALES:"},
        ResolveCase {"drive_path", "C:\\sales.db", "C:\\sales.db", nullptr},
        ResolveCase {"plain_name", "orders.db", "orders.db", nullptr},
        ResolveCase {"unknown_alias", ":nosuch:x.db", "", nullptr},
        ResolveCase {"one_letter_alias_is_a_drive", ":x:", "x:", nullptr},
        ResolveCase {"empty", "", "", nullptr}),
    [](const testing::TestParamInfo<ResolveCase>& info) { return std::string(info.param.id); });

TEST_F(AliasTableTest, KeepsAtMostAThousandCharactersAfterTheAlias)
{
    load("");
    std::string rest(1500, 'r');
    quillbox::TextString result = quillbox::ResolveAlias(quillbox::TextString(("work:" + rest).c_str()));
    EXPECT_EQ(std::string(result.c_str()), "C:\\WORK\\" + std::string(1000, 'r'));
}

TEST_F(AliasTableTest, ANewResolveForgetsTheLastAlias)
{
    load("");
    quillbox::ResolveAlias(quillbox::TextString(":priv:a"));
    EXPECT_GE(quillbox::g_browser->resolved_alias_index, 0);
    quillbox::ResolveAlias(quillbox::TextString("a"));
    EXPECT_EQ(quillbox::g_browser->resolved_alias_index, -1);
}

} // namespace
