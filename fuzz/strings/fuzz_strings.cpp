// libFuzzer target: sequences of QBSTRING calls, with pattern mode, the
// case flag and the last count carried from call to call as a host would.
//
// Input: byte 0 holds the settings (bit 0: start case-insensitive). Then
// operations follow until the input ends (at most kMaxOperations): one byte
// picks the export, its arguments come after it. A text argument is a length
// byte and that many bytes, except for four lengths that stand for: the last
// string result (a pointer into the library's own working text), a null
// pointer, and a text of 40000 or 100000 copies of the next byte. Positions
// and counts are two bytes, little-endian.
//
// Checks, besides the sanitizers: every string result stays within the text
// limit; literal calls agree with a plain std::string reference, which also
// follows the model of the case flag and of pattern mode (so a call that
// kept or dropped pattern mode wrongly shows up as a literal mismatch);
// pattern calls agree with a Pattern compiled afresh from the rewritten
// search text (which also catches a stale pattern cache), and report
// positions and matched texts within the text.
//
// Search texts of pattern-mode calls are cut to kMaxPatternLength: the
// engine matches a long run of literal nodes in time proportional to the
// pattern's length times the text's, which would slow every run down to a
// few executions a second. The unit tests cover patterns of 100,000
// characters.
#include "quillbox.h"
#include "quillbox/text/StringFunctions.h"
#include "quillbox/text/StringFunctionsHostNotation.h"
#include "quillbox/text/TextString.h"
#include "quillbox/text/pattern/Pattern.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr size_t kLimit = 32767;
constexpr int kMaxOperations = 64;
constexpr size_t kMaxPatternLength = 256;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The reader of the fuzzer's bytes; past the end it reads zeros.
class Input {
public:
    Input(const uint8_t* data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    bool done() const { return m_at >= m_size; }
    uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    int16_t number()
    {
        uint16_t low = byte();
        return int16_t(low | uint16_t(byte()) << 8);
    }
    std::string bytes(size_t count)
    {
        count = std::min(count, m_size - std::min(m_at, m_size));
        std::string text(reinterpret_cast<const char*>(m_data + m_at), count);
        m_at += count;
        return text;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// One text argument: what is passed, and what the library sees (cut at the
// first NUL and at the text limit).
struct Argument {
    const char* pointer = nullptr;
    std::string seen;
};

struct Model {
    bool case_sensitive = true;
    bool pattern_mode = false;
    int16_t last_count = 0;
    const char* last_result = nullptr;
};

std::string seen_text(const char* pointer)
{
    return pointer ? std::string(pointer, strnlen(pointer, kLimit)) : std::string();
}

std::string fold(std::string text, bool case_sensitive)
{
    if (!case_sensitive)
        for (char& c : text)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
    return text;
}

class Session {
public:
    Session(Input& input, bool case_sensitive)
        : m_input(input)
    {
        m_model.case_sensitive = case_sensitive;
    }

    void run_one();

private:
    Argument text_argument(std::string& storage);
    // The search text: in pattern mode, cut to kMaxPatternLength.
    Argument search_argument(std::string& storage);
    const char* result(const char* text);
    // Reads and clears the model's pattern mode, as a call that uses it up.
    bool take_mode();

    void count();
    void replace_all();
    void replace();
    void insert();
    void remove();
    void search(bool backwards);
    void strip();

    // The reference for pattern mode: compiled afresh, never cached.
    quillbox::Pattern fresh_pattern(const std::string& sought) const
    {
        return quillbox::Pattern(quillbox::rewrite_host_pattern(quillbox::TextString(sought.c_str())));
    }
    quillbox::TextString subject(const std::string& text) const
    {
        quillbox::TextString result(text.c_str());
        result.set_case_sensitive(m_model.case_sensitive);
        return result;
    }

    // Occurrences of sought in text from 0, without overlap (reference).
    std::vector<size_t> occurrences(const std::string& text, const std::string& sought) const;

    Input& m_input;
    Model m_model;
    std::string m_storage[3];
};

Argument Session::text_argument(std::string& storage)
{
    uint8_t length = m_input.byte();
    switch (length) {
    case 255:
        return {m_model.last_result, seen_text(m_model.last_result)};
    case 254:
        return {nullptr, ""};
    case 253:
    case 252:
        storage.assign(length == 253 ? 40000 : 100000, char(m_input.byte() | 1));
        break;
    default:
        storage = m_input.bytes(length);
        break;
    }
    return {storage.c_str(), seen_text(storage.c_str())};
}

Argument Session::search_argument(std::string& storage)
{
    Argument argument = text_argument(storage);
    if (!m_model.pattern_mode || argument.seen.size() <= kMaxPatternLength)
        return argument;
    storage = argument.seen.substr(0, kMaxPatternLength);
    return {storage.c_str(), storage};
}

const char* Session::result(const char* text)
{
    check(text != nullptr);
    check(strnlen(text, kLimit + 1) <= kLimit);
    m_model.last_result = text;
    return text;
}

bool Session::take_mode()
{
    bool patterns = m_model.pattern_mode;
    m_model.pattern_mode = false;
    return patterns;
}

std::vector<size_t> Session::occurrences(const std::string& text, const std::string& sought) const
{
    std::string folded = fold(text, m_model.case_sensitive);
    std::string needle = fold(sought, m_model.case_sensitive);
    std::vector<size_t> found;
    for (size_t at = folded.find(needle); at != std::string::npos; at = folded.find(needle, at + needle.size()))
        found.push_back(at);
    return found;
}

void Session::count()
{
    Argument text = text_argument(m_storage[0]);
    Argument sought = search_argument(m_storage[1]);
    int16_t counted = QBSTRINGCOUNT(text.pointer, sought.pointer);
    m_model.last_result = nullptr;
    if (sought.seen.empty()) {
        check(counted == 0);
        return;
    }
    if (take_mode())
        check(counted == fresh_pattern(sought.seen).count(subject(text.seen), 0));
    else
        check(size_t(counted) == occurrences(text.seen, sought.seen).size());
    m_model.last_count = counted;
}

void Session::replace_all()
{
    Argument text = text_argument(m_storage[0]);
    Argument sought = search_argument(m_storage[1]);
    Argument replacement = text_argument(m_storage[2]);
    std::string got = result(QBSTRINGREPLACEALL(text.pointer, sought.pointer, replacement.pointer));
    if (sought.seen.empty()) {
        check(got.empty());
        return;
    }
    m_model.last_count = QBSTRINGGETCOUNT();
    if (take_mode()) {
        quillbox::TextString expected = subject(text.seen);
        int16_t position = 0;
        check(m_model.last_count == fresh_pattern(sought.seen).replace_all(expected, replacement.seen.c_str(), position));
        check(got == expected.c_str());
        return;
    }
    std::vector<size_t> found = occurrences(text.seen, sought.seen);
    long growth = long(replacement.seen.size()) - long(sought.seen.size());
    size_t fitting = found.size();
    if (growth > 0)
        fitting = std::min(fitting, size_t((long(kLimit) - long(text.seen.size())) / growth));
    std::string expected = text.seen;
    for (size_t i = fitting; i-- > 0;)
        expected.replace(found[i], sought.seen.size(), replacement.seen);
    check(size_t(m_model.last_count) == fitting);
    check(got == expected);
}

void Session::replace()
{
    Argument text = text_argument(m_storage[0]);
    Argument sought = search_argument(m_storage[1]);
    int16_t position = m_input.number();
    Argument replacement = text_argument(m_storage[2]);
    std::string got = result(QBSTRINGREPLACE(text.pointer, sought.pointer, position, replacement.pointer));
    if (sought.seen.empty()) {
        check(got.empty());
        return;
    }
    check(QBSTRINGGETCOUNT() == m_model.last_count);
    if (take_mode()) {
        quillbox::TextString expected = subject(text.seen);
        int16_t from = int16_t(position - 1);
        if (position >= 1)
            fresh_pattern(sought.seen).replace(expected, replacement.seen.c_str(), from, 1);
        check(got == expected.c_str());
        return;
    }
    std::string expected = text.seen;
    if (position >= 1 && size_t(position - 1) <= text.seen.size()) {
        size_t at = fold(text.seen, m_model.case_sensitive)
                        .find(fold(sought.seen, m_model.case_sensitive), size_t(position - 1));
        bool fits = text.seen.size() - sought.seen.size() + replacement.seen.size() <= kLimit;
        if (at != std::string::npos && fits)
            expected.replace(at, sought.seen.size(), replacement.seen);
    }
    check(got == expected);
}

void Session::insert()
{
    Argument text = text_argument(m_storage[0]);
    Argument insertion = text_argument(m_storage[1]);
    int16_t position = m_input.number();
    std::string got = result(QBSTRINGINSERT(text.pointer, insertion.pointer, position));
    take_mode();
    std::string expected = text.seen;
    if (position >= 1 && size_t(position - 1) <= text.seen.size()) {
        expected.insert(size_t(position - 1), insertion.seen);
        expected.resize(std::min(expected.size(), kLimit));
    }
    check(got == expected);
}

void Session::remove()
{
    Argument text = text_argument(m_storage[0]);
    int16_t position = m_input.number();
    int16_t removed = m_input.number();
    std::string got = result(QBSTRINGREMOVE(text.pointer, position, removed));
    take_mode();
    std::string expected = text.seen;
    if (position >= 1 && size_t(position - 1) < text.seen.size() && removed > 0)
        expected.erase(size_t(position - 1), size_t(removed));
    check(got == expected);
}

void Session::search(bool backwards)
{
    Argument text = text_argument(m_storage[0]);
    Argument sought = search_argument(m_storage[1]);
    int16_t given = m_input.number();
    int16_t position = given;
    bool null_position = (given & 0x7ff0) == 0x7ff0;
    int16_t* pointer = null_position ? nullptr : &position;
    std::string got = result(backwards ? QBSTRINGSEARCHR(text.pointer, sought.pointer, pointer)
                                       : QBSTRINGSEARCH(text.pointer, sought.pointer, pointer));
    if (sought.seen.empty()) {
        check(got.empty() && position == given);
        return;
    }
    bool patterns = take_mode();
    if (position != given)
        check(position >= 1 && size_t(position) <= text.seen.size() + 1);
    if (patterns) {
        if (position != given || !got.empty())
            check(got.size() <= text.seen.size() + 1 - size_t(position));
        quillbox::TextString matched;
        bool found = false;
        int16_t at = 0;
        if (!null_position && !backwards && given >= 1) {
            at = int16_t(given - 1);
            found = fresh_pattern(sought.seen).search_text(subject(text.seen), &matched, at);
        }
        if (!null_position && backwards && given >= 0) {
            at = given == 0 ? int16_t(-1) : int16_t(given - 1);
            found = fresh_pattern(sought.seen).reverse_search_text(subject(text.seen), &matched, at);
        }
        check(got == (found ? matched.c_str() : ""));
        check(position == (found ? int16_t(at + 1) : given));
        return;
    }
    // The literal reference.
    size_t at = std::string::npos;
    std::string folded = fold(text.seen, m_model.case_sensitive);
    std::string needle = fold(sought.seen, m_model.case_sensitive);
    if (!null_position && !backwards && given >= 1 && size_t(given - 1) <= folded.size())
        at = folded.find(needle, size_t(given - 1));
    if (!null_position && backwards && given >= 0)
        at = folded.rfind(needle, given == 0 ? std::string::npos : size_t(given - 1));
    check(got == (at == std::string::npos ? "" : "Y"));
    check(position == (at == std::string::npos ? given : int16_t(at + 1)));
}

void Session::strip()
{
    Argument text = text_argument(m_storage[0]);
    Argument set = text_argument(m_storage[1]);
    int16_t mode = int16_t(int8_t(m_input.byte()));
    std::string got = result(QBSTRINGSTRIP(text.pointer, set.pointer, mode));
    std::string expected = text.seen;
    size_t begin = 0;
    size_t end = expected.size();
    auto in_set = [&](char c) { return set.seen.find(c) != std::string::npos; };
    if (mode != 1)
        while (begin < end && in_set(expected[begin]))
            ++begin;
    if (mode == 0 || mode == 1)
        while (end > begin && in_set(expected[end - 1]))
            --end;
    check(got == expected.substr(begin, end - begin));
}

void Session::run_one()
{
    switch (m_input.byte() % 12) {
    case 0:
        QBSTRINGSETREGX();
        m_model.pattern_mode = true;
        break;
    case 1: {
        int16_t flag = int16_t(m_input.byte() & 1);
        QBSTRINGSETCASESENSITIVE(flag);
        m_model.case_sensitive = flag != 0;
        break;
    }
    case 2:
        check(QBSTRINGGETCOUNT() == m_model.last_count);
        break;
    case 3:
        count();
        break;
    case 4:
        replace_all();
        break;
    case 5:
        replace();
        break;
    case 6:
        insert();
        break;
    case 7:
        remove();
        break;
    case 8:
        search(false);
        break;
    case 9:
        search(true);
        break;
    case 10:
        strip();
        break;
    default:
        // A pattern-mode call whose result is checked only for bounds.
        QBSTRINGSETREGX();
        m_model.pattern_mode = true;
        search(m_input.byte() & 1);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A fresh module state for every input, so each input replays alone.
    quillbox::g_string_functions.destroy();
    quillbox::g_string_functions.construct();
    Input input(data, size);
    bool case_sensitive = (input.byte() & 1) == 0;
    if (!case_sensitive)
        QBSTRINGSETCASESENSITIVE(0);
    Session session(input, case_sensitive);
    for (int i = 0; i < kMaxOperations && !input.done(); ++i)
        session.run_one();
    return 0;
}
