#include "text/pattern/ReferenceMatcher.h"

#include <algorithm>

namespace reference {

namespace {

constexpr uint8_t kAny = 0xAE, kClass = 0xDB, kBegin = 0xDE, kEndAnchor = 0xA4, kTag = 0xC0;
constexpr uint8_t kStar = 0xAA, kPlus = 0xAB, kOptional = 0xBF;

uint8_t upper(uint8_t c) { return (c >= 'a' && c <= 'z') ? uint8_t(c - 32) : c; }

} // namespace

Matcher::Matcher(std::string_view nodes, std::string_view subject, bool case_sensitive, Mutation mutation)
    : m_nodes(nodes), m_subject(subject), m_case_sensitive(case_sensitive), m_mutation(mutation)
{
}

size_t Matcher::after(size_t node) const
{
    return node + (code(node) == kClass ? 17 : 1);
}

bool Matcher::node_matches(size_t node, int pos) const
{
    if (pos >= m_length)
        return false;
    uint8_t c = uint8_t(m_subject[size_t(pos)]);
    uint8_t n = code(node);
    if (n == kAny)
        return c != '\n';
    if (n == kClass) {
        uint8_t low = c % 128;
        return (code(node + 1 + low / 8) >> (low % 8)) & 1;
    }
    if (c == n)
        return true;
    return !m_case_sensitive && upper(c) == upper(n);
}

bool Matcher::succeed(int pos, const Tags& tags) const
{
    m_end = pos;
    m_tags = tags;
    return true;
}

// One node at a time, the tag state passed down by value.
bool Matcher::match_here(size_t node, int pos, Tags tags) const
{
    uint8_t n = code(node);
    switch (n) {
    case 0:
        return succeed(pos, tags);
    case kTag:
        if (m_mutation == Mutation::SharedTags) {
            Tags& shared = m_shared_tags;
            if (!shared.open) {
                shared.open_start = pos;
                shared.open = true;
            } else {
                shared.pair_start = shared.open_start;
                shared.pair_end = pos - 1;
                shared.paired = true;
                shared.open = false;
            }
            return match_here(node + 1, pos, tags);
        }
        if (!tags.open) {
            tags.open_start = pos;
            tags.open = true;
        } else {
            tags.pair_start = tags.open_start;
            tags.pair_end = pos - 1;
            tags.paired = true;
            tags.open = false;
        }
        return match_here(node + 1, pos, tags);
    case kOptional: {
        size_t next = node + 1;
        if (m_mutation == Mutation::OptionalRevisited && node_matches(next, pos)
            && match_here(after(next), pos + 1, tags))
            return true;
        if (m_mutation != Mutation::OptionalRevisited && node_matches(next, pos))
            ++pos;
        return match_here(after(next), pos, tags);
    }
    case kPlus:
        if (!node_matches(node + 1, pos))
            return false;
        return closure(node, pos + 1, pos + 1, tags);
    case kStar:
        return closure(node, pos, pos, tags);
    case kBegin:
        return pos == m_start && match_here(node + 1, pos, tags);
    case kEndAnchor:
        return (pos == m_length || m_subject[size_t(pos)] == '\n') && match_here(node + 1, pos, tags);
    default:
        return node_matches(node, pos) && match_here(after(node), pos + 1, tags);
    }
}

// Consume all further matches, then back off one character at a time down to
// and including the remembered position.
bool Matcher::closure(size_t node, int pos, int lowest, Tags tags) const
{
    size_t next = node + 1;
    size_t rest = after(next);
    if (m_mutation == Mutation::LazyClosures) {
        for (;;) {
            if (match_here(rest, pos, tags))
                return true;
            if (!node_matches(next, pos))
                return false;
            ++pos;
        }
    }
    while (pos < m_length && node_matches(next, pos))
        ++pos;
    if (code(rest) == 0)
        return succeed(pos, tags);
    for (;;) {
        if (match_here(rest, pos, tags))
            return true;
        if (pos == lowest)
            return false;
        --pos;
    }
}

Match Matcher::search_in(int length, int from) const
{
    m_length = length;
    if (from < 0 || from > length)
        return {};
    m_start = from;
    if (from == length) {
        bool rule = code(0) == kEndAnchor || (code(0) == kBegin && (code(1) == kEndAnchor || code(1) == 0));
        return rule ? Match {from, 1, from} : Match {};
    }
    for (int q = from; q < length; ++q) {
        m_shared_tags = Tags {};
        if (!match_here(0, q, Tags {}))
            continue;
        Tags tags = m_mutation == Mutation::SharedTags ? m_shared_tags : m_tags;
        if (tags.paired)
            return {tags.pair_start, tags.pair_end - tags.pair_start + 1, q};
        int end = std::max(m_end - 1, from);
        return {q, end - q + 1, q};
    }
    return {};
}

Match Matcher::search(int from) const
{
    return search_in(int(m_subject.size()), from);
}

// For s = n + 1 down to 0, search P from s; then step back while a search from
// s - 1 finds a match starting exactly there.
Match Matcher::reverse_search(int last) const
{
    int size = int(m_subject.size());
    if (last < -1)
        return {};
    if (last == -1 || last >= size)
        last = size - 1;
    int length = last + 1;
    Match match;
    int s = length;
    for (; s >= 0; --s) {
        match = search_in(length, s);
        if (match.found())
            break;
    }
    if (!match.found())
        return {};
    while (s > 0) {
        Match before = search_in(length, s - 1);
        if (!before.found() || before.start != s - 1)
            break;
        --s;
        match = before;
    }
    return match;
}

int Matcher::count(int from) const
{
    int matches = 0;
    int at = from;
    while (matches < 32767) {
        Match match = search(at);
        if (!match.found())
            break;
        ++matches;
        at = match.position + std::max(match.length, 1);
    }
    return matches;
}

int Matcher::replace(std::string_view nodes, std::string& text, bool case_sensitive, const std::string& replacement,
                     int& position, int count)
{
    int replaced = 0;
    if (count <= 0)
        return 0;
    int from = position;
    while (count > 0) {
        Matcher matcher(nodes, text, case_sensitive);
        Match match = matcher.search(from);
        if (!match.found()) {
            position = -1;
            return replaced;
        }
        int old_length = int(text.size());
        int covered = std::min(match.length, old_length - match.position);
        if (old_length - covered + int(replacement.size()) > 32767) {
            position = -1;
            return replaced;
        }
        text.replace(size_t(match.position), size_t(covered), replacement);
        ++replaced;
        --count;
        from = std::min(match.position + int(replacement.size()) + (match.length == 0 ? 1 : 0), int(text.size()));
        position = from;
        if (count > 0 && match.position + match.length >= old_length) {
            position = -1;
            return replaced;
        }
    }
    return replaced;
}

} // namespace reference
