#include "support/TestPrefix.h"

#include "win/windows.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace testing_support {

TestPrefix::TestPrefix()
{
    std::string pattern = (fs::temp_directory_path() / "quillbox-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    m_path = pattern;
    m_previous = win::prefix_directory();
    win::set_prefix_directory(m_path);
}

TestPrefix::~TestPrefix()
{
    win::set_prefix_directory(m_previous);
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

void TestPrefix::write_file(const std::string& relative, const std::string& contents) const
{
    fs::path target = fs::path(m_path) / relative;
    fs::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary) << contents;
}

std::string TestPrefix::read_file(const std::string& relative) const
{
    std::ifstream in(fs::path(m_path) / relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace testing_support
