// Reading the source: which sections are collected and which lines count as
// calls of catalogued methods.
#include "scanner/ScannerTestSupport.h"

namespace {

using namespace scanner_test;

const Lines kTwoObjects = {
    ";|BeginMethod|Main|type|", "Type", "\ta = Smallint", "endType", ";|EndMethod|Main|type|",
    ";|BeginMethod|Btn|Type|",  "Type", "\tb = Smallint", "endType", ";|EndMethod|Btn|Type|",
};

struct ObjectCase {
    const char* id;
    const char* object;
    Lines type_lines;
};

// Case ids, not bytes, in test names and failure messages.
void PrintTo(const ObjectCase& c, std::ostream* out)
{
    *out << c.id;
}

const ObjectCase kObjectCases[] = {
    {"named_object_only", "Main", {"Type", "\ta = Smallint", "endType"}},
    {"object_name_ignores_case", "bTN", {"Type", "\tb = Smallint", "endType"}},
    {"empty_name_takes_every_object", "", {"Type", "\ta = Smallint", "endType", "Type", "\tb = Smallint", "endType"}},
    {"unknown_object_collects_nothing", "Other", {}},
};

class ObjectCases : public ScannerTest, public ::testing::WithParamInterface<ObjectCase> {};

TEST_P(ObjectCases, CollectTheTypeSectionsOfTheWantedObjects)
{
    scan(kTwoObjects, {}, GetParam().object);
    EXPECT_EQ(type_text(), joined(GetParam().type_lines));
}

INSTANTIATE_TEST_SUITE_P(Objects, ObjectCases, ::testing::ValuesIn(kObjectCases),
                         [](const auto& info) { return std::string(info.param.id); });

struct BeginLineCase {
    const char* id;
    const char* begin_line;
    bool collected;
};

// Case ids, not bytes, in test names and failure messages.
void PrintTo(const BeginLineCase& c, std::ostream* out)
{
    *out << c.id;
}

const BeginLineCase kBeginLineCases[] = {
    {"exact_marker", ";|BeginMethod|Main|type|", true},
    {"method_word_any_case", ";|BeginMethod|MAIN|tYpE|", true},
    {"no_trailing_bar", ";|BeginMethod|Main|type", true},
    {"marker_case_counts", ";|beginmethod|Main|type|", false},
    {"marker_only_at_line_start", " ;|BeginMethod|Main|type|", false},
    {"other_method", ";|BeginMethod|Main|types|", false},
    {"missing_method_field", ";|BeginMethod|Main", false},
    {"runs_of_bars_count_as_one", ";|BeginMethod||Main||type|", true},
};

class BeginLineCases : public ScannerTest, public ::testing::WithParamInterface<BeginLineCase> {};

TEST_P(BeginLineCases, OnlyExactMarkersOpenASection)
{
    scan({GetParam().begin_line, "Type", "endType", ";|EndMethod|Main|type|"}, {});
    EXPECT_EQ(type_text(), GetParam().collected ? "Type\r\nendType\r\n" : "");
}

INSTANTIATE_TEST_SUITE_P(BeginLines, BeginLineCases, ::testing::ValuesIn(kBeginLineCases),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(ScannerTest, EndMarkerMatchesOnlyInItsExactCase)
{
    scan({";|BeginMethod|Main|type|", "Type", ";|endmethod|Main|type|", "endType", ";|EndMethod|Main|type|", "after"}, {});
    EXPECT_EQ(type_text(), "Type\r\n;|endmethod|Main|type|\r\nendType\r\n");
}

// Which calls a line registers; the catalogue knows tqFoo and tqBar.
struct CallCase {
    const char* id;
    const char* line;
    Lines declarations;
};

// Case ids, not bytes, in test names and failure messages.
void PrintTo(const CallCase& c, std::ostream* out)
{
    *out << c.id;
}

const CallCase kCallCases[] = {
    {"plain_call", "\ttqFoo(1)", {"\ttqFoo() Logical"}},
    {"letter_case_ignored", "\tTQFOO(1)", {"\ttqFoo() Logical"}},
    {"only_the_first_call_of_a_line", "\tx = tqBar(1) + tqFoo(2)", {"\ttqBar() Logical"}},
    {"first_tq_decides_even_when_unknown", "\ttqNone(1) ; tqFoo(2)", {}},
    {"inside_a_longer_word_from_the_prefix_on", "\tx = xtqFoo(1)", {"\ttqFoo() Logical"}},
    {"identifier_runs_past_the_name", "\ttqFooBar(1)", {}},
    {"in_a_comment_too", "; tqbar here", {"\ttqBar() Logical"}},
    {"prefix_alone", "\ttq", {}},
};

class CallCases : public ScannerTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(CallCases, RegisterTheFirstCatalogued)
{
    const std::string uses = scan(method("pushButton", {GetParam().line}), {"tqFoo", "tqFoo() Logical", "tqBar", "tqBar() Logical"});
    EXPECT_EQ(uses, "Uses ObjectPAL\r\n" + joined(GetParam().declarations) + "\r\nendUses");
}

INSTANTIATE_TEST_SUITE_P(Lines, CallCases, ::testing::ValuesIn(kCallCases),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(ScannerTest, DeclarationsComeOutInByteOrderOfLowerCasedNames)
{
    const std::string uses = scan(method("m", {"tqZeta()", "tqAlpha()", "tq_Mid()", "tqZeta()"}),
                                  {"tqZeta", "Z", "tqAlpha", "A", "tq_Mid", "M"});
    EXPECT_EQ(uses, "Uses ObjectPAL\r\n\tM\r\n\tA\r\n\tZ\r\n\r\nendUses");
}

// Lines of a collected Uses section are declarations, not calls: a method
// that is declared but never called loses its declaration.
TEST_F(ScannerTest, DeclarationInTheUsesSectionIsNoCall)
{
    const std::string uses = scan(uses_section({"Uses ObjectPAL", "\ttqFoo() Logical", "endUses"}), {"tqFoo", "tqFoo() Logical"});
    EXPECT_EQ(uses, "Uses ObjectPAL\r\n\r\nendUses\r\n");
}

// The sections of other objects are not collected, so their lines are read
// like code.
TEST_F(ScannerTest, SectionsOfOtherObjectsAreReadLikeCode)
{
    const std::string uses = scan({";|BeginMethod|Other|uses|", "\ttqFoo() Logical", ";|EndMethod|Other|uses|"}, {"tqFoo", "tqFoo() Logical"});
    EXPECT_EQ(uses, "Uses ObjectPAL\r\n\ttqFoo() Logical\r\n\r\nendUses");
}

TEST_F(ScannerTest, CatalogueWithCrlfMatchesNothing)
{
    put_source(method("m", {"tqFoo()"}));
    EXPECT_STREQ(SCANFORMETHODS("C:\\FORM.TXT", "tqFoo\r\ntqFoo() Logical\r\n", "Main", 0), "Uses ObjectPAL\r\n\r\nendUses");
}

TEST_F(ScannerTest, WholeCatalogueDeclaresEveryMethodCalledOrNot)
{
    const std::string uses = scan(method("m", {"tqFoo()"}), {"tqFoo", "tqFoo() Logical", "tqBar", "tqBar() Logical"}, "Main", 1);
    EXPECT_EQ(uses, "Uses ObjectPAL\r\n\ttqBar() Logical\r\n\ttqFoo() Logical\r\n\r\nendUses");
}

} // namespace
