// An INI file held as its lines, for reading and for rewriting in place.
//
// Representation: every line of the file with its own line ending, exactly as
// read. Edits touch only the lines they must, so a rewrite keeps comments,
// blank lines, damaged lines, order and line endings byte for byte; the text is
// never re-encoded.
//
// Reading rules (Windows profile semantics):
// - "[name]" starts a section; text after the "]" is ignored. Names ignore case.
// - "key=value": key and value are trimmed of blanks; a value enclosed in a
//   matching pair of double or single quotes loses them. Keys ignore case.
// - A line starting with ";" is a comment. A line without "=", with an empty
//   key, or with a NUL byte is damaged and skipped.
// - An unterminated header ("[name") is damaged too; the keys below it belong
//   to no section until the next good header, so they never leak into the
//   section above.
// - A section that occurs twice reads as one; the first occurrence of a key wins.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win {

class IniFile {
public:
    static IniFile parse(std::string_view bytes);

    // The value of a key, or nothing when the section or key is missing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Section names, each once, in file order, spelled as at their first occurrence.
    std::vector<std::string> section_names() const;
    // Key names of a section, each once, in file order.
    std::vector<std::string> key_names(std::string_view section) const;

    // Replaces the value of the first occurrence of the key (keeping the line's
    // spelling of the key and the blanks around "="), else adds "key=value" after
    // the section's last key, else appends a new section at the end.
    void set_value(std::string_view section, std::string_view key, std::string_view value);
    // Remove every occurrence; true when something was removed.
    bool remove_key(std::string_view section, std::string_view key);
    bool remove_section(std::string_view section);

    // The file's bytes.
    std::string text() const;

private:
    enum class Kind { Other, Section, BrokenSection, Key };
    struct Line {
        std::string text;   // without the line ending
        std::string ending; // "\n", "\r\n", or empty for a last line without one
        Kind kind = Kind::Other;
        std::string name;   // section name or key, trimmed
        size_t value_start = 0; // Key: where the value begins, after "=" and blanks
    };

    static Line make_line(std::string text, std::string ending, bool first);
    // Calls visit(index, section of the line or null) for every line; stops when it returns true.
    template<typename Visit> void for_each_line(Visit visit) const;
    void insert_line(size_t index, std::string text);

    std::vector<Line> m_lines;
    std::string m_newline = "\n"; // for new lines: the ending of the file's first line
};

} // namespace win
