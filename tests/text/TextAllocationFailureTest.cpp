// Running out of string memory is the one fatal condition: two exact lines
// on stderr, then abort.
#include "quillbox/text/TextString.h"
#include "quillbox/text/TextRep.h"

#include <gtest/gtest.h>

namespace {

void* no_memory(std::size_t)
{
    return nullptr;
}

} // namespace

TEST(TextAllocationFailureDeathTest, ReportsCapacityThenTheAssertionAndAborts)
{
    EXPECT_DEATH(
        {
            quillbox::set_text_allocate_function(&no_memory);
            quillbox::TextString s("abcdefgh");
        },
        "Failed to allocate memory \\(8\\)\nAssertion failed: adata, file str, line 144\n");
}

TEST(TextAllocationFailureDeathTest, EmptyStringsNeverReachTheAllocator)
{
    const auto previous = quillbox::set_text_allocate_function(&no_memory);
    {
        quillbox::TextString a;
        quillbox::TextString b("");
        quillbox::TextString c(a);
        EXPECT_EQ(b.length() + c.length(), 0);
    }
    quillbox::set_text_allocate_function(previous);
}
