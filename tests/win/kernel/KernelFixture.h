// A fresh prefix per test, with helpers to look at the host side of it.
#pragma once

#include "support/TestPrefix.h"
#include "win/windows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace kernel_tests {

class KernelTest : public ::testing::Test {
protected:
    testing_support::TestPrefix m_prefix;

    std::string host(const std::string& relative) const { return m_prefix.path() + "/" + relative; }
    std::string drive_c() const { return host("drive_c"); }

    // Writes system.ini, replacing the default one.
    void write_system_ini(const std::string& text) const { m_prefix.write_file("system.ini", text); }

    // The names in a host folder (for checking that no temporary file is left).
    std::set<std::string> names_in(const std::string& folder) const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }
};

// GetProfileString into a std::string (a generous buffer).
inline std::string profile_string(const char* section, const char* key, const char* fallback = "")
{
    char buffer[512];
    int16_t length = win::GetProfileString(section, key, fallback, buffer, sizeof buffer);
    return std::string(buffer, static_cast<size_t>(length));
}

inline std::string private_string(const char* section, const char* key, const char* file, const char* fallback = "")
{
    char buffer[512];
    int16_t length = win::GetPrivateProfileString(section, key, fallback, buffer, sizeof buffer, file);
    return std::string(buffer, static_cast<size_t>(length));
}

} // namespace kernel_tests
