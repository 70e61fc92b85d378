// A fresh, empty prefix for one test (or one test program), removed afterwards.
// Nothing a test does may touch the user's own prefix.
#pragma once

#include <string>

namespace testing_support {

class TestPrefix {
public:
    TestPrefix();
    ~TestPrefix();
    TestPrefix(const TestPrefix&) = delete;
    TestPrefix& operator=(const TestPrefix&) = delete;

    const std::string& path() const { return m_path; }
    // Writes a file below the prefix (creating folders), e.g. "drive_c/DATA/A.TXT".
    void write_file(const std::string& relative, const std::string& contents) const;
    std::string read_file(const std::string& relative) const;

private:
    std::string m_path;
    std::string m_previous;
};

} // namespace testing_support
