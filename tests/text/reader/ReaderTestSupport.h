// Shared helpers of the line reader tests: a prefix per test, fixture files
// on drive C, and reading a whole file through a LineReader.
#pragma once

#include "quillbox/text/LineReader.h"
#include "support/TestPrefix.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace reader_test {

class ReaderTest : public ::testing::Test {
protected:
    // Writes contents to C:\<name> and returns that DOS path.
    std::string put_file(const std::string& name, const std::string& contents)
    {
        m_prefix.write_file("drive_c/" + name, contents);
        return "C:\\" + name;
    }

    // Every line the reader gives while it is not at its end, as at_end()
    // and read_line() are meant to be used together.
    static std::vector<std::string> read_all(quillbox::LineReader& reader)
    {
        std::vector<std::string> lines;
        quillbox::TextString line;
        while (!reader.at_end()) {
            reader.read_line(line);
            lines.emplace_back(line.c_str(), static_cast<size_t>(line.length()));
        }
        return lines;
    }

    std::vector<std::string> read_file(const std::string& contents)
    {
        quillbox::LineReader reader(put_file("T.TXT", contents).c_str());
        return read_all(reader);
    }

    testing_support::TestPrefix m_prefix;
};

} // namespace reader_test
