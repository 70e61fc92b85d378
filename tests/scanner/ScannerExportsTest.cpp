#include "scanner/ScannerTestSupport.h"

namespace {

using scanner_test::joined;
using scanner_test::Lines;
using scanner_test::ScannerTest;

const Lines kWorkedSource = {
    ";|BeginMethod|Main|type|",
    "Type",
    "\tx = Smallint",
    "endType",
    ";|EndMethod|Main|type|",
    ";|BeginMethod|Main|uses|",
    "Uses ObjectPAL",
    "\ttqOld(a String) Logical",
    "\tother(b String)",
    "endUses",
    ";|EndMethod|Main|uses|",
    ";|BeginMethod|Main|pushButton|",
    "method pushButton(var eventInfo Event)",
    "\ttqGetList(arr)",
    "endMethod",
    ";|EndMethod|Main|pushButton|",
};

const Lines kWorkedCatalogue = {"tqOld", "tqOld(a String) Logical", "tqGetList", "tqGetList(var a tqArrayString) Logical"};

TEST_F(ScannerTest, WorkedExample)
{
    EXPECT_EQ(scan(kWorkedSource, kWorkedCatalogue),
              "Uses ObjectPAL\r\n"
              "\ttqGetList(var a tqArrayString) Logical\r\n"
              "\r\n"
              "\tother(b String)\r\n"
              "endUses\r\n");
    EXPECT_EQ(type_text(),
              "Type\r\n"
              "\ttqArrayString = Array[] String\r\n"
              "\tx = Smallint\r\n"
              "endType\r\n");
}

TEST_F(ScannerTest, SourceWithLineFeedsOnlyGivesTheSameResult)
{
    m_prefix.write_file("drive_c/FORM.TXT", joined(kWorkedSource, "\n"));
    const std::string catalogue = joined(kWorkedCatalogue, "\n");
    EXPECT_EQ(std::string(SCANFORMETHODS("C:\\FORM.TXT", catalogue.c_str(), "main", 0)),
              "Uses ObjectPAL\r\n\ttqGetList(var a tqArrayString) Logical\r\n\r\n\tother(b String)\r\nendUses\r\n");
}

TEST_F(ScannerTest, TypeTextIsEmptyBeforeTheFirstScan)
{
    EXPECT_STREQ(GETTYPEMETHOD(), "");
}

TEST_F(ScannerTest, EachScanStartsAfresh)
{
    scan(kWorkedSource, kWorkedCatalogue);
    EXPECT_EQ(scan({"nothing here"}, kWorkedCatalogue), "Uses ObjectPAL\r\n\r\nendUses");
    EXPECT_EQ(type_text(), "");
}

TEST_F(ScannerTest, MissingFileStillBuildsTheDeclarationBlock)
{
    const Lines catalogue = {"tqB", "tqB(var a tqArrayLongint) Logical", "tqA", "tqA() Logical"};
    const std::string text = joined(catalogue, "\n");
    EXPECT_STREQ(SCANFORMETHODS("C:\\NOTHERE.TXT", text.c_str(), "Main", 0), "Uses ObjectPAL\r\n\r\nendUses");
    EXPECT_STREQ(GETTYPEMETHOD(), "");
    EXPECT_STREQ(SCANFORMETHODS("C:\\NOTHERE.TXT", text.c_str(), "Main", 1),
                 "Uses ObjectPAL\r\n\ttqA() Logical\r\n\ttqB(var a tqArrayLongint) Logical\r\n\r\nendUses");
    EXPECT_STREQ(GETTYPEMETHOD(), "Type\r\n\ttqArrayLongint = Array[] Longint\r\nendType");
}

TEST_F(ScannerTest, WholeCatalogueWithoutArrayTypesGivesAnEmptyTypeBlock)
{
    EXPECT_STREQ(SCANFORMETHODS("C:\\NOTHERE.TXT", "tqA\ntqA() Logical", "", 1),
                 "Uses ObjectPAL\r\n\ttqA() Logical\r\n\r\nendUses");
    EXPECT_STREQ(GETTYPEMETHOD(), "Type\r\nendType");
}

TEST_F(ScannerTest, NullArgumentsReadAsEmpty)
{
    EXPECT_STREQ(SCANFORMETHODS(nullptr, nullptr, nullptr, 0), "Uses ObjectPAL\r\n\r\nendUses");
    EXPECT_STREQ(GETTYPEMETHOD(), "");
}

// No end line follows: collection stops at the end of the file and keeps
// what it collected.
TEST_F(ScannerTest, FileEndingInsideAUsesSectionKeepsItsLines)
{
    EXPECT_EQ(scan({";|BeginMethod|Main|uses|", "Uses ObjectPAL", "\ttqOld(a String) Logical", "\tother(b String)"},
                   kWorkedCatalogue),
              "Uses ObjectPAL\r\n\r\n\tother(b String)\r\n");
}

TEST_F(ScannerTest, FileEndingInsideATypeSectionKeepsItsLines)
{
    scan({";|BeginMethod|Main|type|", "Type", "\tx = Smallint"}, kWorkedCatalogue);
    EXPECT_EQ(type_text(), "Type\r\n\tx = Smallint\r\n");
}

TEST_F(ScannerTest, ResultsNeverExceedTheTextLimit)
{
    Lines catalogue;
    for (int i = 0; i < 3000; ++i) {
        catalogue.push_back("tqMethod" + std::to_string(i));
        catalogue.push_back("tqMethod" + std::to_string(i) + "(var a tqArrayString, b String) Logical");
    }
    const std::string uses = scan({"no calls"}, catalogue, "", 1);
    EXPECT_LE(uses.size(), size_t(quillbox::TextString::kMaxLength));
    EXPECT_EQ(uses.rfind("Uses ObjectPAL\r\n\ttqMethod0(var a tqArrayString, b String) Logical\r\n", 0), 0u);
}

} // namespace
