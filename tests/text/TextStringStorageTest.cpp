// Storage of TextString: copy-on-write sharing, the static empty
// representation, the case flag's owner, capacity rules and the cuts.
#include "quillbox/text/TextString.h"
#include "text/TextTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

using quillbox::TextString;
using text_testing::AllocationCounter;

namespace {

const char* runtime_null()
{
    return nullptr;
}

} // namespace

// A null text where a text is required does not compile.
static_assert(!std::is_constructible_v<TextString, std::nullptr_t>);
static_assert(!std::is_assignable_v<TextString&, std::nullptr_t>);
// Numbers must go through the output stream, not silently become characters.
static_assert(!std::is_convertible_v<int16_t, TextString>);

TEST(TextStringStorage, EmptyStringsAllocateNothing)
{
    AllocationCounter counter;
    TextString a;
    TextString b(100, 256);
    TextString c("");
    TextString d(runtime_null());
    TextString fixed(16, 0);
    TextString copy(a);
    a = b;
    a.append(c);
    EXPECT_EQ(counter.count(), 0);
    EXPECT_STREQ(d.c_str(), "");
    EXPECT_EQ(d.length(), 0);
    EXPECT_TRUE(a.shares_storage_with(fixed)); // both on the one empty representation
}

TEST(TextStringStorage, CopiesShareUntilAChange)
{
    TextString source("shared text");
    AllocationCounter counter;
    TextString copy(source);
    TextString assigned;
    assigned = source;
    EXPECT_EQ(counter.count(), 0);
    EXPECT_TRUE(copy.shares_storage_with(source));
    EXPECT_TRUE(assigned.shares_storage_with(source));
    EXPECT_EQ(copy.c_str(), source.c_str()); // the very same characters
}

// Every kind of change must unshare first; each case changes one side and
// checks that the other still holds the old text.
struct ChangeCase {
    const char* id;
    void (*change)(TextString&);
    const char* expected;
};

const ChangeCase kChanges[] = {
    {"append", [](TextString& s) { s.append("!"); }, "abcdef!"},
    {"append_char", [](TextString& s) { s.append('!'); }, "abcdef!"},
    {"insert", [](TextString& s) { s.insert(0, ">"); }, ">abcdef"},
    {"remove", [](TextString& s) { s.remove(1, 2); }, "adef"},
    {"assign_slice", [](TextString& s) { s.assign_slice(1, 2, "XY"); }, "aXYdef"},
    {"to_upper", [](TextString& s) { s.to_upper(); }, "ABCDEF"},
    {"fill", [](TextString& s) { s.fill_to_width(8, TextString::kFillAfter, '.'); }, "abcdef.."},
    {"strip", [](TextString& s) { s.strip_character(TextString::kStripStart, 'a'); }, "bcdef"},
    {"replace_all", [](TextString& s) { int16_t p = 0; s.replace_all("c", "C", p); }, "abCdef"},
    {"writable", [](TextString& s) { *s.writable_character(0) = 'z'; }, "zbcdef"},
    {"set_length", [](TextString& s) { s.set_length(3); }, "abc"},
    {"stream", [](TextString& s) { s.output_stream() << 12; }, "abcdef12"},
    {"stream_at", [](TextString& s) { s.output_stream(2) << 'X'; }, "abX"},
};

TEST(TextStringStorage, ChangingTheCopyLeavesTheSource)
{
    for (const ChangeCase& c : kChanges) {
        SCOPED_TRACE(c.id);
        TextString source("abcdef");
        TextString copy(source);
        c.change(copy);
        EXPECT_STREQ(copy.c_str(), c.expected);
        EXPECT_STREQ(source.c_str(), "abcdef");
    }
}

TEST(TextStringStorage, ChangingTheSourceLeavesTheCopy)
{
    for (const ChangeCase& c : kChanges) {
        SCOPED_TRACE(c.id);
        TextString source("abcdef");
        TextString copy;
        copy = source;
        c.change(source);
        EXPECT_STREQ(source.c_str(), c.expected);
        EXPECT_STREQ(copy.c_str(), "abcdef");
    }
}

TEST(TextStringStorage, AppendingToAnEmptyStringShares)
{
    TextString source("abc");
    TextString empty;
    empty.set_case_sensitive(false);
    empty.append(source);
    EXPECT_TRUE(empty.shares_storage_with(source));
    EXPECT_FALSE(empty.is_case_sensitive()); // an assignment keeps the flag
}

TEST(TextStringStorage, AppendingToItselfDoublesTheText)
{
    TextString s("ab");
    s.append(s);
    EXPECT_STREQ(s.c_str(), "abab");
    s.append(s.c_str() + 1); // a pointer into its own storage
    EXPECT_STREQ(s.c_str(), "ababbab");
    s.insert(1, s.c_str());
    EXPECT_STREQ(s.c_str(), "aababbabbabbab");
}

TEST(TextStringStorage, AssignmentKeepsTheTargetsCaseFlag)
{
    TextString target;
    target.set_case_sensitive(false);
    target = "abc";
    EXPECT_FALSE(target.is_case_sensitive());
    TextString sensitive("xyz");
    target = sensitive;
    EXPECT_FALSE(target.is_case_sensitive());
    target = TextString("moved");
    EXPECT_FALSE(target.is_case_sensitive());
    EXPECT_STREQ(target.c_str(), "moved");
    EXPECT_TRUE(sensitive.is_case_sensitive());
}

TEST(TextStringStorage, EveryNewStringIsCaseSensitive)
{
    TextString insensitive("Hello");
    insensitive.set_case_sensitive(false);
    const TextString copy(insensitive);
    const TextString copy_with_capacity(insensitive, 10, 256);
    TextString moved_from("x");
    moved_from.set_case_sensitive(false);
    const TextString moved(std::move(moved_from));
    const TextString joined = insensitive + "!";
    EXPECT_TRUE(copy.is_case_sensitive());
    EXPECT_TRUE(copy_with_capacity.is_case_sensitive());
    EXPECT_TRUE(moved.is_case_sensitive());
    EXPECT_TRUE(joined.is_case_sensitive());
    EXPECT_EQ(copy.find("LL"), -1);
}

TEST(TextStringStorage, GrowthStepAvoidsReallocatingEachAppend)
{
    TextString s;
    AllocationCounter counter;
    for (int i = 0; i < 512; ++i)
        s.append('x');
    // 1, then +256, then +256: three allocations for 512 appends.
    EXPECT_LE(counter.count(), 3);
    EXPECT_EQ(s.length(), 512);
    EXPECT_GE(s.capacity(), 512);
}

TEST(TextStringStorage, InitialCapacitySizesTheFirstAllocation)
{
    TextString s(300, 256);
    AllocationCounter counter;
    for (int i = 0; i < 300; ++i)
        s.append('x');
    EXPECT_EQ(counter.count(), 1);
    EXPECT_EQ(s.capacity(), 300);
}

// A fixed-capacity string cuts every growth at its capacity.
struct FixedCase {
    const char* id;
    void (*change)(TextString&);
    const char* expected;
};

const FixedCase kFixedCases[] = {
    {"assign", [](TextString& s) { s = "abcdef"; }, "abcd"},
    {"assign_then_append", [](TextString& s) { s = "abcdef"; s.append("gh"); }, "abcd"},
    {"append_partly", [](TextString& s) { s = "ab"; s.append("cdef"); }, "abcd"},
    {"append_char_full", [](TextString& s) { s = "abcd"; s.append('e'); }, "abcd"},
    {"insert_cuts_tail", [](TextString& s) { s = "abc"; s.insert(1, "XY"); }, "aXYb"},
    {"fill_to_capacity", [](TextString& s) { s = "ab"; s.fill_to_width(10, TextString::kFillBefore, '*'); }, "**ab"},
    {"assign_string", [](TextString& s) { s = TextString("abcdef"); }, "abcd"},
    {"append_string", [](TextString& s) { s.append(TextString("abcdef")); }, "abcd"},
    {"stream", [](TextString& s) { s.output_stream() << 1234567; }, "1234"},
    {"replace_all_cut", [](TextString& s) { s = "abab"; int16_t p = 0; s.replace_all("a", "xx", p); }, "xxbx"},
};

TEST(TextStringStorage, FixedCapacityCutsAtTheCapacity)
{
    for (const FixedCase& c : kFixedCases) {
        SCOPED_TRACE(c.id);
        TextString fixed(4, 0);
        c.change(fixed);
        EXPECT_STREQ(fixed.c_str(), c.expected);
        EXPECT_EQ(fixed.capacity(), 4);
    }
}

TEST(TextStringStorage, FixedCapacityNeverShares)
{
    TextString source("abcdef");
    TextString fixed(4, 0);
    fixed = source;
    EXPECT_FALSE(fixed.shares_storage_with(source));
    EXPECT_STREQ(fixed.c_str(), "abcd");
    const TextString fixed_copy(source, 3, 0);
    EXPECT_STREQ(fixed_copy.c_str(), "abc");
    const TextString from_text("abcdef", 2, 0);
    EXPECT_STREQ(from_text.c_str(), "ab");
}

TEST(TextStringStorage, SetLengthMakesRoomOrKeepsFixedLength)
{
    TextString buffer(8, 0);
    buffer.set_length(8);
    EXPECT_EQ(buffer.length(), 8);
    buffer.set_length(9); // beyond the capacity: unchanged
    EXPECT_EQ(buffer.length(), 8);
    buffer.set_length(-1);
    EXPECT_EQ(buffer.length(), 8);

    TextString grow("ab");
    grow.set_length(600);
    EXPECT_EQ(grow.length(), 600);
    EXPECT_EQ(grow.c_str()[600], '\0');
    EXPECT_EQ(grow.c_str()[2], '\0'); // the new characters read as NUL
    grow.set_length(1);
    EXPECT_STREQ(grow.c_str(), "a");
}

TEST(TextStringStorage, WritableCharacterStaysInsideTheText)
{
    TextString s("abc");
    EXPECT_EQ(s.writable_character(-1), nullptr);
    EXPECT_EQ(s.writable_character(3), nullptr); // the NUL stays out of reach
    *s.writable_character(2) = 'Z';
    EXPECT_STREQ(s.c_str(), "abZ");
    EXPECT_STREQ(s.characters(1), "bZ");
    EXPECT_STREQ(s.characters(9), "");
    EXPECT_STREQ(s.characters(-4), "");
    EXPECT_EQ(s[5], '\0');
}

// The limit: no change grows a text past 32767 characters, and the 16-bit
// length never wraps.
class TextStringLimit : public testing::Test {
protected:
    static constexpr int16_t kMax = TextString::kMaxLength;
    TextString almost_full{std::string(kMax - 2, 'a').c_str()};
};

TEST_F(TextStringLimit, AppendIsCutAtTheLimit)
{
    almost_full.append("bcdef");
    EXPECT_EQ(almost_full.length(), kMax);
    EXPECT_EQ(almost_full[kMax - 1], 'c');
    almost_full.append('x');
    almost_full.append(almost_full);
    EXPECT_EQ(almost_full.length(), kMax);
}

TEST_F(TextStringLimit, InsertKeepsTheFirstCharactersOfTheResult)
{
    EXPECT_TRUE(almost_full.insert(0, "XYZ"));
    EXPECT_EQ(almost_full.length(), kMax);
    EXPECT_EQ(almost_full.compare_first("XYZa", 4), 0);
    // Into a full text: the result is cut, so the last character drops out.
    TextString full(almost_full);
    EXPECT_TRUE(full.insert(5, "Q"));
    EXPECT_EQ(full.length(), kMax);
    EXPECT_EQ(full[5], 'Q');
    EXPECT_EQ(full[kMax - 1], almost_full[kMax - 2]);
    EXPECT_FALSE(full.insert(kMax, "R")); // at the end nothing fits
    EXPECT_EQ(full.find("R"), -1);
}

TEST_F(TextStringLimit, ConstructionFillAndStreamAreCut)
{
    const std::string huge(100000, 'h');
    const TextString from_huge(huge.c_str());
    EXPECT_EQ(from_huge.length(), kMax);
    almost_full.fill_to_width(kMax, TextString::kFillAfter, '-');
    EXPECT_EQ(almost_full.length(), kMax);
    almost_full.output_stream() << "more text" << 12345;
    EXPECT_EQ(almost_full.length(), kMax);
    EXPECT_TRUE(almost_full.output_stream().good());
}

TEST_F(TextStringLimit, ReplaceAllStopsWhereTheCutEnds)
{
    int16_t position = 0;
    // Each replacement grows the text by one. Occurrence j lands at 2j and
    // must end inside the limit (2j + 1 <= 32767) to be found, as it would be
    // one step at a time; the text is then all 'b', cut at the limit.
    const int16_t replaced = almost_full.replace_all("a", "bb", position);
    EXPECT_EQ(replaced, 16384);
    EXPECT_EQ(almost_full.length(), kMax);
    EXPECT_EQ(almost_full.count("a"), 0);
    // Just after the last replacement would be 32768: held at the limit
    // instead of wrapping negative.
    EXPECT_EQ(position, kMax);
}
