// The DOS names of a directory's entries: which names stay as they are,
// how aliases are formed and numbered, and how stable they stay while other
// entries come and go. Host names are UTF-8, DOS names code page 1252.
#include "win/kernel/NameCase.h"
#include "win/kernel/ShortName.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

namespace {

using Names = std::vector<std::string>;

// host name -> DOS name
std::map<std::string, std::string> dos_names(const Names& host_names)
{
    std::map<std::string, std::string> result;
    for (const win::DirectoryName& name : win::short_names_of(host_names))
        result[name.host_name] = name.dos_name;
    return result;
}

// Every entry has a valid 8.3 name, and no two are equal ignoring case.
void expect_distinct_short_names(const Names& host_names)
{
    std::set<std::string> seen;
    auto names = win::short_names_of(host_names);
    EXPECT_EQ(names.size(), host_names.size());
    for (const win::DirectoryName& name : names) {
        EXPECT_TRUE(win::is_short_name(name.dos_name)) << name.dos_name << " for " << name.host_name;
        EXPECT_TRUE(seen.insert(win::ansi_upper(name.dos_name)).second) << name.dos_name << " twice";
    }
}

TEST(ShortNameTest, EachNameAloneInItsDirectory)
{
    struct Case {
        const char* id;
        std::string host;
        std::string dos;
    };
    const Case cases[] = {
        {"short_lower", "a.txt", "a.txt"},
        {"short_no_extension", "README", "README"},
        {"short_eight_three", "ABCDEFGH.XYZ", "ABCDEFGH.XYZ"},
        {"short_punctuation", "A-B_{1}.$$$", "A-B_{1}.$$$"},
        {"short_1252_letters", "caf\xc3\xa9.txt", "caf\xe9.txt"},
        {"short_1252_euro", "\xe2\x82\xacuro.txt", "\x80uro.txt"},
        {"long_base", "LONGNAME_abcdefghijklmnop.txt", "LONGNA~1.TXT"},
        {"long_extension", "report.html", "REPORT~1.HTM"},
        {"long_directory", "verylongdirectoryname", "VERYLO~1"},
        {"space", "with space.txt", "WITHSP~1.TXT"},
        {"space_short", "a b", "AB~1"},
        {"several_dots", "x.y.txt", "XY~1.TXT"},
        {"several_dots_last_wins", "archive.tar.gz", "ARCHIV~1.GZ"},
        {"leading_dot", ".hidden", "HIDDEN~1"},
        {"leading_dots_and_extension", "..config.json", "CONFIG~1.JSO"},
        {"trailing_dot", "name.", "NAME~1"},
        {"only_dots_and_spaces", ". .", "_~1"},
        {"forbidden_characters", "a+b,c;d=e[f].txt", "A_B_C_~1.TXT"},
        {"short_in_1252_not_in_utf8", "\xc3\xbcn\xc3\xaf" "code.txt", "\xfcn\xef" "code.txt"},
        {"accented_letters_plain", "\xc3\xbc" "berl\xc3\xa4nge.txt", "UBERLA~1.TXT"},
        {"outside_1252", "\xe6\x97\xa5\xe6\x9c\xac.txt", "__~1.TXT"},
        {"outside_1252_short", "a\xe6\x97\xa5.c", "A_~1.C"},
        {"invalid_utf8", "caf\xe9.txt", "CAF_~1.TXT"},
        {"control_character", "tab\there", "TAB_HE~1"},
        {"backslash_and_colon", "a\\b:c", "A_B_C~1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dos_names({c.host})[c.host], c.dos) << c.id;
}

TEST(ShortNameTest, CaseTwinsKeepTheNameForTheEntryALookupFinds)
{
    struct Case {
        const char* id;
        Names hosts;
        std::map<std::string, std::string> expected;
    };
    const Case cases[] = {
        {"capitals_keep", {"readme.txt", "README.TXT"}, {{"README.TXT", "README.TXT"}, {"readme.txt", "README~1.TXT"}}},
        {"first_in_byte_order_keeps",
            {"readme.txt", "Readme.txt", "reADME.txt"},
            {{"Readme.txt", "Readme.txt"}, {"reADME.txt", "README~1.TXT"}, {"readme.txt", "README~2.TXT"}}},
        {"1252_case", {"caf\xc3\xa9.txt", "CAF\xc3\x89.TXT"},
            {{"CAF\xc3\x89.TXT", "CAF\xc9.TXT"}, {"caf\xc3\xa9.txt", "CAFE~1.TXT"}}},
        {"real_alias_name_claims_its_number", {"LONGNAME_x.txt", "longna~1.txt"},
            {{"longna~1.txt", "longna~1.txt"}, {"LONGNAME_x.txt", "LONGNA~2.TXT"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dos_names(c.hosts), c.expected) << c.id;
        expect_distinct_short_names(c.hosts);
    }
}

Names numbered_names(int count, const char* pattern = "LONGNAME_%02d.txt")
{
    Names names;
    for (int i = 1; i <= count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, pattern, i);
        names.emplace_back(name);
    }
    return names;
}

TEST(ShortNameTest, CollisionsPastFourAreHashed)
{
    const Names hosts = numbered_names(12);
    auto names = dos_names(hosts);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(names[hosts[static_cast<size_t>(i - 1)]], "LONGNA~" + std::to_string(i) + ".TXT");
    const std::regex hashed("LO[0-9A-F]{4}~[1-9]\\.TXT");
    for (size_t i = 4; i < hosts.size(); ++i)
        EXPECT_TRUE(std::regex_match(names[hosts[i]], hashed)) << names[hosts[i]];
    expect_distinct_short_names(hosts);
}

TEST(ShortNameTest, ManyNamesOfOneBasisStayDistinct)
{
    // 2,000 names share a basis and the two-character stem of their hashes,
    // so hashes collide and the digits and the next hash values are used.
    expect_distinct_short_names(numbered_names(2000, "LONGNAME_%05d.txt"));
    Names mixed = numbered_names(300, "LONGNAME_%03d.txt");
    for (const std::string& name : numbered_names(300, "LO%04X~1.TXT"))
        mixed.push_back(name); // real files with names of the hashed form
    expect_distinct_short_names(mixed);
}

TEST(ShortNameTest, AliasesStayWhileOtherEntriesComeAndGo)
{
    const Names hosts = numbered_names(8);
    const auto before = dos_names(hosts);
    struct Case {
        const char* id;
        Names added;
        std::string removed;
        std::vector<size_t> unchanged; // indexes into hosts
    };
    const Case cases[] = {
        {"other_basis_added", {"other long name.txt", "x.y.z"}, "", {0, 1, 2, 3, 4, 5, 6, 7}},
        {"same_basis_sorting_after_added", {"LONGNAME_99.txt"}, "", {0, 1, 2, 3, 4, 5, 6, 7}},
        {"hashed_one_removed", {}, "LONGNAME_06.txt", {0, 1, 2, 3, 4, 6, 7}},
        {"last_numbered_removed", {}, "LONGNAME_04.txt", {0, 1, 2, 5, 6, 7}},
        {"short_name_added", {"LONGNAME.TXT", "readme"}, "", {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        Names changed;
        for (const std::string& name : hosts)
            if (name != c.removed)
                changed.push_back(name);
        changed.insert(changed.end(), c.added.begin(), c.added.end());
        auto after = dos_names(changed);
        for (size_t index : c.unchanged)
            EXPECT_EQ(after[hosts[index]], before.at(hosts[index])) << c.id << ": " << hosts[index];
    }
}

TEST(ShortNameTest, ValidShortNames)
{
    struct Case {
        std::string name;
        bool valid;
    };
    const Case cases[] = {
        {"A", true}, {"ABCDEFGH.ABC", true}, {"a.b", true}, {"\xe9t\xe9.doc", true},
        {"", false}, {"ABCDEFGHI", false}, {"A.ABCD", false}, {".A", false}, {"A.", false}, {"A.B.C", false},
        {"A B", false}, {"A+B", false}, {"A\x01", false}, {"A*", false}, {"A?", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(win::is_short_name(c.name), c.valid) << c.name;
}

} // namespace
