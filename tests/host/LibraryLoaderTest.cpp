// The library loader: QUILLBOX.DLL through the system layer, its exports
// looked up by their generated types.
#include "host/LibraryLoader.h"
#include "win/windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(LibraryLoaderTest, BeforeLoadingEveryLookupIsNull)
{
    host::LibraryLoader library;
    EXPECT_FALSE(library.loaded());
    EXPECT_EQ(library.address("QBGETSTRINGVAR"), nullptr);
    EXPECT_EQ(library.function<exports::QBGETSTRINGVAR>(), nullptr);
}

// A type's name and ordinal lead to the same entry of the module: the
// generated types and the module's ordinal table come from one table.
template <class E> void expect_same_entry_by_ordinal(win::HINSTANCE module, const host::LibraryLoader& library)
{
    SCOPED_TRACE(E::kName);
    auto typed = library.function<E>();
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(reinterpret_cast<win::FARPROC>(typed), win::GetProcAddress(module, win::MAKEINTRESOURCE(E::kOrdinal)));
}

TEST(LibraryLoaderTest, TypedLookupsFindTheEntryOfTheirOrdinal)
{
    host::LibraryLoader library;
    std::string error;
    ASSERT_TRUE(library.load(error)) << error;
    win::HINSTANCE module = win::LoadLibrary("QUILLBOX.DLL");
    ASSERT_GT(module, 32);
    expect_same_entry_by_ordinal<exports::WEP>(module, library);
    expect_same_entry_by_ordinal<exports::QBSETSTRINGVAR>(module, library);
    expect_same_entry_by_ordinal<exports::GETPASSWORD>(module, library);
    expect_same_entry_by_ordinal<exports::SHOWMSGINFO>(module, library);
    win::FreeLibrary(module);
}

TEST(LibraryLoaderTest, LoadersShareOneLibraryAndEachHoldsItsOwnReference)
{
    auto first = std::make_unique<host::LibraryLoader>();
    host::LibraryLoader second;
    std::string error;
    ASSERT_TRUE(first->load(error)) << error;
    ASSERT_TRUE(first->load(error)) << "a second load of a loaded library must do nothing";
    ASSERT_TRUE(second.load(error)) << error;

    first->function<exports::QBSETSTRINGVAR>()("LoaderShared", "one store");
    first.reset();
    // The first loader's reference is gone; the second still calls into the
    // same library, with the variable the first one set.
    const char* value = second.function<exports::QBGETSTRINGVAR>()("LoaderShared");
    EXPECT_STREQ(value, "one store");
}

} // namespace
