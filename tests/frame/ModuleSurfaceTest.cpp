// The library as a host sees it: a module loaded through the system layer,
// whose exports are found by name and by ordinal.
#include "host/ExportTypes.h"
#include "script/caller/ExportSignature.h"
#include "script/ScriptRunner.h"
#include "win/windows.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

class ModuleSurfaceTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_library = win::LoadLibrary("QUILLBOX.DLL");
        ASSERT_GT(m_library, 32) << "libquillbox.so not found beside the system layer";
    }
    void TearDown() override { win::FreeLibrary(m_library); }

    template <class E> typename E::Function export_named()
    {
        return reinterpret_cast<typename E::Function>(win::GetProcAddress(m_library, E::kName));
    }

    win::HINSTANCE m_library = 0;
};

TEST_F(ModuleSurfaceTest, BuiltExportsHaveTheSameAddressByNameAndByOrdinal)
{
    for (size_t i = 0; i < script::kExportSignatureCount; ++i) {
        const script::ExportSignature& row = script::kExportSignatures[i];
        win::FARPROC by_name = win::GetProcAddress(m_library, row.name);
        win::FARPROC by_ordinal = win::GetProcAddress(m_library, win::MAKEINTRESOURCE(row.ordinal));
        EXPECT_EQ(by_name, by_ordinal) << row.name;
        EXPECT_EQ(by_name != nullptr, row.built) << row.name;
    }
    EXPECT_EQ(win::GetProcAddress(m_library, "NOT_AN_EXPORT"), nullptr);
    EXPECT_EQ(win::GetProcAddress(m_library, win::MAKEINTRESOURCE(83)), nullptr);
}

TEST_F(ModuleSurfaceTest, LoadingAgainCountsAndFreeingUnloadsAtZero)
{
    EXPECT_EQ(win::LoadLibrary("c:\\windows\\system\\quillbox.dll"), m_library);
    EXPECT_EQ(win::module_usage(m_library), 2);
    win::FreeLibrary(m_library);
    EXPECT_EQ(win::module_usage(m_library), 1);
}

TEST_F(ModuleSurfaceTest, MissingModulesGiveFileNotFound)
{
    EXPECT_EQ(win::LoadLibrary("NOSUCHLIB.DLL"), 2);
    EXPECT_EQ(win::LoadLibrary(""), 2);
    EXPECT_EQ(win::LoadLibrary(nullptr), 2);
}

TEST_F(ModuleSurfaceTest, ThreeDLookLoadsItsModuleOnceAndTheLibraryEndReleasesIt)
{
    auto set_3d = export_named<exports::QBSET3D>();
    ASSERT_NE(set_3d, nullptr);
    set_3d();
    set_3d();
    win::HMODULE look = win::GetModuleHandle("CTL3DV2.DLL");
    ASSERT_NE(look, 0) << "the 3-D module was not loaded";
    EXPECT_EQ(win::module_usage(look), 1);
    auto enabled = reinterpret_cast<win::BOOL (*)()>(win::GetProcAddress(look, win::MAKEINTRESOURCE(5)));
    ASSERT_NE(enabled, nullptr);
    EXPECT_NE(enabled(), 0);

    win::FreeLibrary(m_library); // the last reference: WEP runs
    EXPECT_EQ(win::GetModuleHandle("CTL3DV2.DLL"), 0);
    m_library = win::LoadLibrary("QUILLBOX.DLL");
}

TEST_F(ModuleSurfaceTest, ScriptCallsExportsAndChecksResults)
{
    std::ostringstream transcript;
    script::ScriptRunner runner(transcript);
    ASSERT_TRUE(runner.run_text("QBSETSTRINGVAR \"A\" \"x\"\nQBGETSTRINGVAR \"A\"\nexpect result \"x\"\n"
                                "QBDEBUG 5\nexpect result 5\n",
                                "session"))
        << runner.failure();
    EXPECT_EQ(transcript.str(), "QBSETSTRINGVAR => void\nQBGETSTRINGVAR => \"x\"\nQBDEBUG => 5\n");
}

TEST_F(ModuleSurfaceTest, ScriptNamesTheLineOfAFailedExpectation)
{
    std::ostringstream transcript;
    script::ScriptRunner runner(transcript);
    EXPECT_FALSE(runner.run_text("QBDEBUG 5\n\nexpect result 6\nQBDEBUG 7\n", "session"));
    EXPECT_EQ(runner.failure(), "session:3: expected result 6, found 5");
    EXPECT_EQ(transcript.str(), "QBDEBUG => 5\n");
}

TEST_F(ModuleSurfaceTest, ScriptRejectsBadCalls)
{
    struct Case {
        const char* script;
        const char* failure;
    } cases[] = {
        {"NOSUCHEXPORT 1\n", "session:1: there is no export NOSUCHEXPORT (quillbox list-exports shows them)"},
        {"QBDEBUG\n", "session:1: QBDEBUG takes 1 argument(s), not 0"},
        {"QBDEBUG \"five\"\n", "session:1: QBDEBUG argument 1 (flag) must be an integer"},
        {"QBSETSTRINGVAR \"A\n", "session:1: unterminated string"},
        {"QBSETSTRINGVAR \"A\" \"\\q\"\n", "session:1: unknown escape \\q"},
    };
    for (const Case& c : cases) {
        std::ostringstream transcript;
        script::ScriptRunner runner(transcript);
        EXPECT_FALSE(runner.run_text(c.script, "session")) << c.script;
        EXPECT_EQ(runner.failure(), c.failure);
    }
}

} // namespace
