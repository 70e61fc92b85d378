#include "cli/doc/ManPage.h"

#include "cli/commands/Commands.h"
#include "cli/commands/Usage.h"

#include <cctype>
#include <cstdio>
#include <sstream>

namespace cli {
namespace {

// The UTF-8 sequence starting at text[at] as groff's \[uXXXX]; at moves past it.
std::string unicode_escape(const std::string& text, size_t& at)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    unsigned code = lead & (0x3F >> (length - 1));
    for (size_t i = 1; i < length && at + i < text.size(); ++i)
        code = (code << 6) | (byte(at + i) & 0x3F);
    at += length - 1;
    char name[16];
    std::snprintf(name, sizeof name, "\\[u%04X]", code);
    return name;
}

// One text line as man(7) reads it: a backslash is written \e, a minus \-,
// other than ASCII \[uXXXX], and a line that starts with "." or "'" would
// be a request, so it is guarded with \&.
std::string escaped(const std::string& line)
{
    std::string out;
    if (!line.empty() && (line[0] == '.' || line[0] == '\''))
        out = "\\&";
    for (size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        if (static_cast<unsigned char>(c) >= 0x80)
            out += unicode_escape(line, at);
        else
            out += c == '\\' ? std::string("\\e") : c == '-' ? std::string("\\-") : std::string(1, c);
    }
    return out;
}

// Text laid out by hand (help texts are), kept as it is.
void preformatted(std::ostream& out, const std::string& text)
{
    out << ".nf\n";
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        out << escaped(line) << "\n";
    out << ".fi\n";
}

std::string upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void notes(std::ostream& out, std::span<const UsageNote> list)
{
    for (const UsageNote& note : list) {
        out << ".SH " << upper(note.heading) << "\n";
        preformatted(out, note.text);
    }
}

} // namespace

void write_man_page(std::ostream& out, const std::string& version)
{
    out << ".\\\" Generated at build time from the command's tables; do not edit.\n"
        << ".TH QUILLBOX 1 \"\" \"quillbox " << version << "\" \"User Commands\"\n"
        << ".SH NAME\nquillbox \\- dialog boxes and text utilities from the shell\n"
        << ".SH SYNOPSIS\n.B quillbox\n[\\fB\\-\\-prefix\\fR \\fIDIR\\fR] [\\fB\\-\\-headless\\fR] "
           "\\fICOMMAND\\fR [\\fIARGS\\fR...]\n.br\n.B quillbox\n\\fICOMMAND\\fR \\fB\\-\\-help\\fR\n"
        << ".SH DESCRIPTION\n"
        << "quillbox shows the library's dialog boxes from the shell and prints the answer on standard "
           "output, calls any of its exports, serves the table lookup from a real table and runs scripted "
           "sessions in which a robot types and clicks like a person. Headless (no display, or "
           "\\fB\\-\\-headless\\fR) a dialog needs robot steps (\\fB\\-\\-script\\fR) or a "
           "\\fB\\-\\-timeout\\fR.\n"
        << ".SH OPTIONS\n"
        << ".TP\n.BI \\-\\-prefix \" DIR\"\nthe folder of all configuration (see THE PREFIX)\n"
        << ".TP\n.B \\-\\-headless\nno display, even when one is there\n"
        << ".TP\n.B \\-\\-help\nthe commands, or with a command its options\n"
        << ".TP\n.B \\-\\-version\nthe version of quillbox\n"
        << ".SH COMMANDS\n";
    for (const Command& command : commands()) {
        out << ".SS " << command.name << "\n" << escaped(command.summary) << ".\n";
        preformatted(out, command.help);
    }
    notes(out, usage_notes());
    notes(out, manual_notes());
}

} // namespace cli
