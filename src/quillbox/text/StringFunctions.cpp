#include "quillbox/text/StringFunctions.h"

#include "quillbox/frame/ModuleInitialisers.h"

#include <algorithm>

namespace quillbox {

constinit ModuleObject<StringFunctions> g_string_functions;

void construct_string_functions()
{
    g_string_functions.construct();
}

void destroy_string_functions()
{
    g_string_functions.destroy();
}

namespace {

// The result of the early returns: not the working text, which they leave
// as it was.
constexpr char kEmptyText[] = "";

// A host position (from 1) as a library position (from 0); only for
// positions of 1 or more, so the result never underflows.
int16_t library_position(int16_t host_position)
{
    return int16_t(host_position - 1);
}

int16_t host_position(int16_t library_position)
{
    return int16_t(library_position + 1);
}

// The host's strip modes as the strip modes of TextString.
int16_t strip_mode(int16_t host_mode)
{
    switch (host_mode) {
    case 0:
        return TextString::kStripBoth;
    case 1:
        return TextString::kStripEnd;
    default:
        return TextString::kStripStart;
    }
}

// How many of the given occurrences can be replaced before the text would
// pass the text limit. Stopping there keeps every character not yet replaced
// and an exact count, where a cut would drop the end of the text (and half a
// replacement); the pattern engine stops at the same point.
int16_t replacements_that_fit(const TextString& text, int16_t occurrences, int16_t sought_length,
                              int16_t replacement_length)
{
    int32_t growth = int32_t(replacement_length) - sought_length;
    if (growth <= 0)
        return occurrences;
    int32_t room = TextString::kMaxLength - text.length();
    return int16_t(std::min<int32_t>(occurrences, room / growth));
}

} // namespace

void StringFunctions::take_arguments(const char* text, const char* other)
{
    // Any argument may point into the working text (a result of an earlier
    // call): the search text is copied already, other is copied here, and
    // assign copies text correctly even from the working text itself.
    m_argument.assign(other);
    m_working.assign(text);
}

bool StringFunctions::take_pattern_mode()
{
    bool patterns = m_pattern_mode;
    m_pattern_mode = false;
    return patterns;
}

const Pattern& StringFunctions::pattern()
{
    return m_cache.pattern_for(m_search);
}

const char* StringFunctions::found_indicator(bool found)
{
    if (found)
        m_working.assign("Y");
    else
        m_working.clear();
    return m_working.c_str();
}

int16_t StringFunctions::count(const char* text, const char* search)
{
    m_search.assign(search);
    if (m_search.empty())
        return 0;
    take_arguments(text, nullptr);
    m_last_count = take_pattern_mode() ? pattern().count(m_working, 0) : m_working.count(m_search.c_str(), 0);
    return m_last_count;
}

const char* StringFunctions::replace_all(const char* text, const char* search, const char* replacement)
{
    m_search.assign(search);
    if (m_search.empty())
        return kEmptyText;
    take_arguments(text, replacement);
    int16_t position = 0;
    if (take_pattern_mode()) {
        m_last_count = pattern().replace_all(m_working, m_argument.c_str(), position);
    } else {
        // Leftmost occurrences without overlap are exactly those that
        // replacing one by one, resuming after each insertion, would reach.
        int16_t fitting = replacements_that_fit(m_working, m_working.count(m_search.c_str(), 0), m_search.length(),
                                                m_argument.length());
        m_last_count = m_working.replace(m_search.c_str(), m_argument.c_str(), position, fitting);
    }
    return m_working.c_str();
}

const char* StringFunctions::replace(const char* text, const char* search, int16_t position, const char* replacement)
{
    m_search.assign(search);
    if (m_search.empty())
        return kEmptyText;
    take_arguments(text, replacement);
    bool patterns = take_pattern_mode();
    if (position <= 0)
        return m_working.c_str();
    int16_t from = library_position(position);
    if (patterns)
        pattern().replace(m_working, m_argument.c_str(), from, 1);
    else
        m_working.replace(m_search.c_str(), m_argument.c_str(), from,
                          replacements_that_fit(m_working, 1, m_search.length(), m_argument.length()));
    return m_working.c_str();
}

const char* StringFunctions::insert(const char* text, const char* insertion, int16_t position)
{
    take_arguments(text, insertion);
    take_pattern_mode();
    // TextString::insert accepts 0..length and ignores every other position.
    if (position >= 1)
        m_working.insert(library_position(position), m_argument.c_str());
    return m_working.c_str();
}

const char* StringFunctions::remove(const char* text, int16_t position, int16_t count)
{
    take_arguments(text, nullptr);
    take_pattern_mode();
    if (position >= 1)
        m_working.remove(library_position(position), count);
    return m_working.c_str();
}

const char* StringFunctions::search(const char* text, const char* search, int16_t* position)
{
    m_search.assign(search);
    if (m_search.empty())
        return kEmptyText;
    take_arguments(text, nullptr);
    bool patterns = take_pattern_mode();
    if (!position || *position <= 0)
        return found_indicator(false);
    int16_t at = library_position(*position);
    if (patterns) {
        // The matched text replaces the working text (emptied on a miss).
        if (pattern().search_text(m_working, &m_working, at))
            *position = host_position(at);
        return m_working.c_str();
    }
    at = m_working.find(m_search, at);
    if (at >= 0)
        *position = host_position(at);
    return found_indicator(at >= 0);
}

const char* StringFunctions::reverse_search(const char* text, const char* search, int16_t* position)
{
    m_search.assign(search);
    if (m_search.empty())
        return kEmptyText;
    take_arguments(text, nullptr);
    bool patterns = take_pattern_mode();
    if (!position || *position < 0)
        return found_indicator(false);
    // The last character a match may use; -1 for the whole text.
    int16_t last = *position == 0 ? int16_t(-1) : library_position(*position);
    if (patterns) {
        if (pattern().reverse_search_text(m_working, &m_working, last))
            *position = host_position(last);
        return m_working.c_str();
    }
    int16_t at = m_working.find_last(m_search.c_str(), last);
    if (at >= 0)
        *position = host_position(at);
    return found_indicator(at >= 0);
}

const char* StringFunctions::strip(const char* text, const char* set, int16_t mode)
{
    take_arguments(text, set);
    m_working.strip_set(strip_mode(mode), m_argument.c_str());
    return m_working.c_str();
}

} // namespace quillbox
