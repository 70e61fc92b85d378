#include "quillbox/scanner/MethodScanner.h"

#include "quillbox/scanner/MethodCatalogue.h"
#include "quillbox/scanner/ScannerPatterns.h"
#include "quillbox/scanner/TypeText.h"
#include "quillbox/scanner/UsesText.h"
#include "quillbox/text/LineReader.h"
#include "quillbox/text/TextTokenizer.h"

namespace quillbox {
namespace {

const char* text_or_empty(const char* text)
{
    return text ? text : "";
}

// The state of one scan while the file is read.
class SourceScan {
public:
    SourceScan(ScannerState& state, const ScanRequest& request)
        : m_state(state)
        , m_catalogue(parse_method_catalogue(request.catalogue))
        , m_reader(text_or_empty(request.file_name))
    {
        m_object.set_case_sensitive(false);
        m_object = text_or_empty(request.object_name);
    }

    void read_file()
    {
        TextString line;
        while (!m_reader.at_end()) {
            m_reader.read_line(line);
            if (starts_with(line, m_state.begin_marker))
                begin_method(line);
            else
                note_call(line);
        }
        m_reader.close();
    }

    const MethodCatalogue& catalogue() const { return m_catalogue; }
    const MethodCatalogue& referenced() const { return m_referenced; }
    const ScannerPatterns& patterns() const { return m_patterns; }
    bool type_section_found() const { return m_type_section_found; }

private:
    static bool starts_with(const TextString& line, const TextString& marker)
    {
        return line.compare_first(marker.c_str(), marker.length()) == 0;
    }

    // A begin line: the Type or Uses section of a wanted object is collected;
    // every other begin line is dropped.
    void begin_method(const TextString& line)
    {
        TextTokenizer fields(line.characters(m_state.begin_marker.length()), "|");
        TextString owner;
        TextString method;
        owner.set_case_sensitive(false);
        method.set_case_sensitive(false);
        fields.next(owner);
        fields.next(method);
        if (!m_object.empty() && m_object != owner)
            return;
        if (method == "type") {
            m_type_section_found = true;
            collect_section(m_state.type_text);
        } else if (method == "uses") {
            collect_section(m_state.uses_text);
            remove_catalogued_headers(m_state.uses_text, m_catalogue, m_patterns);
        }
    }

    // The lines up to the next end line (dropped), or to the end of the file.
    void collect_section(TextString& into)
    {
        TextString line;
        while (!m_reader.at_end()) {
            m_reader.read_line(line);
            if (starts_with(line, m_state.end_marker))
                return;
            into += line;
            into += '\n';
        }
    }

    // Only the first "tq" of a line counts, from there the identifier it
    // begins (also inside a longer word).
    void note_call(TextString& line)
    {
        line.to_lower();
        int16_t position = line.find("tq");
        if (position < 0)
            return;
        TextString name;
        if (!m_patterns.identifier.search_text(line, &name, position))
            return;
        const TextString* declaration = m_catalogue.lookup(name.c_str());
        if (declaration && !m_referenced.contains(name.c_str()))
            m_referenced.set(name, *declaration);
    }

    ScannerState& m_state;
    MethodCatalogue m_catalogue;
    MethodCatalogue m_referenced;
    ScannerPatterns m_patterns;
    LineReader m_reader;
    TextString m_object;
    bool m_type_section_found = false;
};

} // namespace

void scan_for_methods(ScannerState& state, const ScanRequest& request)
{
    state.uses_text.clear();
    state.type_text.clear();
    state.uses_text.set_case_sensitive(false);
    state.type_text.set_case_sensitive(false);

    SourceScan scan(state, request);
    scan.read_file();

    TextString& uses = state.uses_text;
    remove_empty_lines(uses);
    put_declarations(uses, declaration_lines(request.whole_catalogue ? scan.catalogue() : scan.referenced()), scan.patterns());
    if (request.whole_catalogue || names_array_type(uses))
        update_type_text(state.type_text, uses, scan.type_section_found(), scan.patterns());

    int16_t position = 0;
    uses.replace_all("\n", "\r\n", position);
    position = 0;
    state.type_text.replace_all("\n", "\r\n", position);
}

} // namespace quillbox
