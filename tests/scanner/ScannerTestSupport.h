// Shared fixture of the method scanner tests: a prefix per test, the
// scanner's module-wide state, and method source written line by line.
#pragma once

#include "quillbox.h"
#include "quillbox/scanner/ScannerState.h"
#include "support/TestPrefix.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scanner_test {

using Lines = std::vector<std::string>;

// Joins lines, each followed by end (the scanner's results use "\r\n").
inline std::string joined(const Lines& lines, const char* end = "\r\n")
{
    std::string text;
    for (const std::string& line : lines)
        text += line + end;
    return text;
}

class ScannerTest : public ::testing::Test {
protected:
    void SetUp() override { quillbox::construct_method_scanner(); }
    void TearDown() override { quillbox::destroy_method_scanner(); }

    // Writes the lines (each ending in "\r\n", as exported source does) to
    // C:\FORM.TXT.
    void put_source(const Lines& lines) { m_prefix.write_file("drive_c/FORM.TXT", joined(lines)); }

    std::string scan(const Lines& source, const Lines& catalogue, const char* object = "Main", int16_t whole = 0)
    {
        put_source(source);
        const std::string catalogue_text = joined(catalogue, "\n");
        return SCANFORMETHODS("C:\\FORM.TXT", catalogue_text.c_str(), object, whole);
    }

    static std::string type_text() { return GETTYPEMETHOD(); }

    testing_support::TestPrefix m_prefix;
};

// A source with one Uses section of the given lines, for object Main.
inline Lines uses_section(const Lines& body, const Lines& after = {})
{
    Lines source {";|BeginMethod|Main|uses|"};
    source.insert(source.end(), body.begin(), body.end());
    source.push_back(";|EndMethod|Main|uses|");
    source.insert(source.end(), after.begin(), after.end());
    return source;
}

// A method whose body is the given lines.
inline Lines method(const std::string& name, const Lines& body)
{
    Lines source {";|BeginMethod|Main|" + name + "|", "method " + name + "()"};
    source.insert(source.end(), body.begin(), body.end());
    source.push_back("endMethod");
    source.push_back(";|EndMethod|Main|" + name + "|");
    return source;
}

inline Lines operator+(Lines left, const Lines& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

} // namespace scanner_test
