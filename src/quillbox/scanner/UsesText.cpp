#include "quillbox/scanner/UsesText.h"

#include "quillbox/scanner/MethodHeader.h"

#include <algorithm>

namespace quillbox {
namespace {

// The first identifier in the characters of a match.
TextString name_in(const TextString& text, PatternMatch match, const Pattern& identifier)
{
    TextString matched;
    matched.assign(text.characters(match.position), match.length);
    int16_t position = 0;
    TextString name;
    identifier.search_text(matched, &name, position);
    return name;
}

bool is_result_type(const TextString& text, PatternMatch word)
{
    static constexpr const char* kResultTypes[] = {"Logical", "Smallint", "Longint", "String"};
    TextString candidate;
    candidate.set_case_sensitive(false);
    candidate.assign(text.characters(word.position), word.length);
    for (const char* type : kResultTypes)
        if (candidate == type)
            return true;
    return false;
}

} // namespace

// Each pass either deletes text or moves the search on past a header, so
// the loop ends.
void remove_catalogued_headers(TextString& uses, const MethodCatalogue& catalogue, const ScannerPatterns& patterns)
{
    int16_t from = 0;
    while (from <= uses.length()) {
        const PatternMatch header = find_method_header(uses, from);
        if (!header.found())
            return;
        if (!catalogue.contains(name_in(uses, header, patterns.identifier).c_str())) {
            from = static_cast<int16_t>(header.position + header.length);
            continue;
        }
        uses.remove(header.position, header.length);
        const PatternMatch word = patterns.identifier.search(uses, header.position);
        if (word.found() && is_result_type(uses, word)) {
            // Through the character after the word; remove() stops at the end.
            const int32_t through = int32_t(word.position) + word.length + 1;
            const int32_t count = std::min<int32_t>(through - header.position, TextString::kMaxLength);
            uses.remove(header.position, static_cast<int16_t>(count));
        }
        from = header.position;
    }
}

// The same as replacing the first "\n\n" by "\n" until none is left.
void remove_empty_lines(TextString& text)
{
    if (!text.contains("\n\n"))
        return;
    TextString collapsed;
    const char* characters = text.c_str();
    int16_t run_start = 0;
    for (int16_t i = 0; i < text.length(); ++i) {
        if (characters[i] == '\n' && i > 0 && characters[i - 1] == '\n') {
            collapsed.append(characters + run_start, static_cast<int16_t>(i - run_start));
            run_start = static_cast<int16_t>(i + 1);
        }
    }
    collapsed.append(characters + run_start, static_cast<int16_t>(text.length() - run_start));
    text = collapsed;
}

TextString declaration_lines(const MethodCatalogue& methods)
{
    TextString lines;
    for (const auto& [name, declaration] : methods) {
        if (lines.length() == TextString::kMaxLength)
            break; // full: further lines would be cut away anyway
        lines += '\t';
        lines += declaration;
        lines += '\n';
    }
    return lines;
}

void put_declarations(TextString& uses, const TextString& lines, const ScannerPatterns& patterns)
{
    const TextString block = "Uses ObjectPAL\n" + lines;
    const PatternMatch found = patterns.uses_block.search(uses, 0);
    if (found.found()) {
        uses.assign_slice(found.position, found.length, block.c_str());
        return;
    }
    uses += block;
    uses += "\nendUses";
}

} // namespace quillbox
