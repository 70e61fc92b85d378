#include "cli/commands/StandardStreams.h"

#include <cstdio>
#include <streambuf>

namespace cli {
namespace {

// A stream buffer that hands every character to a stdio stream at once.
class StdioBuffer : public std::streambuf {
public:
    explicit StdioBuffer(FILE* file) : m_file(file) { }

protected:
    int overflow(int c) override
    {
        return c == traits_type::eof() ? traits_type::not_eof(c) : std::fputc(c, m_file);
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        return static_cast<std::streamsize>(std::fwrite(text, 1, static_cast<size_t>(count), m_file));
    }
    int sync() override { return std::fflush(m_file) == 0 ? 0 : -1; }

private:
    FILE* m_file;
};

} // namespace

std::ostream& standard_output()
{
    static StdioBuffer buffer(stdout);
    static std::ostream stream(&buffer);
    return stream;
}

std::string read_standard_input()
{
    std::string all;
    char block[65536];
    for (size_t got; (got = std::fread(block, 1, sizeof block, stdin)) > 0;)
        all.append(block, got);
    return all;
}

} // namespace cli
