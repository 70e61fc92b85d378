#include "quillbox/text/pattern/PatternMatcher.h"

#include "quillbox/text/TextScan.h"
#include "quillbox/text/TextSearch.h"

#include <algorithm>
#include <cstring>

namespace quillbox {

namespace {

// Work the searches of a matcher may spend together before the memo is
// switched on (characters scanned plus candidates retried), and the
// candidates one search alone may retry: enough for every ordinary search to
// run without it, small enough that a pathological one is caught in time. A
// count makes many searches of little work each; a pathological search
// retries its candidates over and over.
constexpr int64_t kBaseBudget = 1024;
constexpr int64_t kBaseRetries = 256;
constexpr int64_t kLengthsPerSearch = 32; // one search: kBaseRetries + length / 32
// Failed attempts the searches of a matcher may make before the memo, which
// then lets only the starts of real matches through: a count over a text
// where most starts fail (a run followed by an end anchor) pays for the memo
// within a small part of the text. Failures that do not outnumber the
// matches found many times over waste little, and leave it off.
constexpr int64_t kBaseFailures = 32;
constexpr int64_t kLengthsPerFailure = 128; // kBaseFailures + length / 128
constexpr int64_t kFailuresPerMatch = 8;
// Class runs longer than this are scanned for their stop by the vector kernels.
constexpr int32_t kShortRun = 16;

} // namespace

PatternMatcher::PatternMatcher(const PatternProgram& program, PatternSubject subject, int64_t budget)
    : m_program(program),
      m_steps(program.steps().data()),
      m_step_count(int32_t(program.steps().size())),
      m_classes(program.class_tables().data()),
      m_class_stops(program.class_stops().data()),
      m_text(reinterpret_cast<const uint8_t*>(subject.text ? subject.text : "")),
      m_length(subject.text && subject.length > 0 ? subject.length : 0),
      m_case_sensitive(subject.case_sensitive),
      m_frames(m_inline_frames),
      m_runs(m_inline_runs),
      m_budget(budget >= 0 ? budget : kBaseBudget + 2 * int64_t(m_length)),
      m_search_budget(budget >= 0 ? budget : kBaseRetries + m_length / kLengthsPerSearch),
      m_failure_budget(budget >= 0 ? budget : kBaseFailures + m_length / kLengthsPerFailure)
{
    if (program.closure_count() > kInlineFrames) {
        m_heap_frames.resize(size_t(program.closure_count()));
        m_frames = m_heap_frames.data();
        m_heap_runs.resize(size_t(program.closure_count()));
        m_runs = m_heap_runs.data();
    }
    for (int i = 0; i < program.closure_count(); ++i)
        m_runs[i] = Run {-1, -1};
    m_anchored = program.anchored_at_start();
    m_start_set = program.start_set(m_case_sensitive);
    m_filter.reset(program.filter_rows(m_case_sensitive), m_text, m_length);
    m_leading_closure = program.leading_closure();
    if (m_leading_closure >= 0 && program.leading_run_in_filter(m_case_sensitive))
        m_leading_run_step = &m_steps[m_leading_closure];
    m_prefix = program.literal_prefix().data();
    m_prefix_length = int32_t(program.literal_prefix().size());
    if (const DirectPath& direct = program.direct_path(m_case_sensitive); direct.usable) {
        // The filter's rows test a short prefix whole (and what follows it);
        // a longer one the literal search finds faster.
        m_direct = &direct;
        if (!m_filter.active() || int32_t(program.filter_rows(m_case_sensitive).size()) < m_prefix_length)
            m_prefix_finder.emplace(m_prefix, m_prefix_length,
                                    m_case_sensitive ? text_search::Case::Sensitive : text_search::Case::Insensitive);
    }
    if (m_budget == 0 && program.closure_count() > 0)
        switch_memo_on(0);
}

void PatternMatcher::switch_memo_on(int32_t start)
{
    m_memo.build(m_program, m_text, m_length, m_case_sensitive, start);
}

bool PatternMatcher::can_start_at(int32_t q) const
{
    return !m_start_set || m_start_set->has(m_text[q]);
}

// The memo holds for every search start, except when a begin anchor stands
// after the first step.
inline void PatternMatcher::begin_search(int32_t start)
{
    if (m_memo.active() && m_program.has_inner_begin_anchor() && start != m_memo.start())
        switch_memo_on(start);
    m_search_start = start;
    m_search_retries = 0;
}


inline void PatternMatcher::spend(int32_t work)
{
    m_work += work;
    if (m_work >= m_budget && !m_memo.active() && m_program.closure_count() > 0)
        switch_memo_on(m_search_start);
}

// Not for a begin anchor after the first step: the memo would be rebuilt for
// every search start.
inline void PatternMatcher::note_failure()
{
    if (++m_failures >= m_failure_budget && m_failures >= kFailuresPerMatch * (m_matches + 1) && !m_memo.active()
        && m_program.closure_count() > 0 && !m_program.has_inner_begin_anchor())
        switch_memo_on(m_search_start);
}

inline void PatternMatcher::spend_retry()
{
    spend(1);
    if (++m_search_retries >= m_search_budget && !m_memo.active())
        switch_memo_on(m_search_start);
}

// The first position in from..limit-1 where the node does not match, or
// limit. One tight loop per kind of node: runs of matches are where a search
// spends its time.
inline int32_t PatternMatcher::scan_run(const PatternStep& step, int32_t from, int32_t limit) const
{
    const uint8_t* text = m_text;
    int32_t p = from;
    switch (step.kind) {
    case StepKind::Any: {
        const void* line_feed = std::memchr(text + p, '\n', size_t(limit - p));
        return line_feed ? int32_t(static_cast<const uint8_t*>(line_feed) - text) : limit;
    }
    case StepKind::Class: {
        const uint8_t* member = m_classes[step.class_index].member;
        // Short runs are the common case, where a call costs more than the loop.
        const int32_t short_end = std::min(limit, p + kShortRun);
        while (p < short_end && member[text[p]])
            ++p;
        const ClassStop& stop = m_class_stops[step.class_index];
        if (p < short_end || p == limit || !stop.usable) {
            while (p < limit && member[text[p]])
                ++p;
            return p;
        }
        const int32_t end = text_scan::find_probe(text, p, limit, stop.probe);
        return end < 0 ? limit : end;
    }
    case StepKind::Literal: {
        bool letter = step.folded >= 'A' && step.folded <= 'Z';
        if (m_case_sensitive || !letter) {
            while (p < limit && text[p] == step.literal)
                ++p;
        } else {
            while (p < limit && fold_upper(text[p]) == step.folded)
                ++p;
        }
        return p;
    }
    default:
        return p;
    }
}

// The first position at or after from where the step's node does not match
// (or the end of the text).
inline int32_t PatternMatcher::run_end(const PatternStep& step, int32_t from)
{
    if (m_leading_run_step == &step) {
        const int32_t end = m_filter.first_failing(from);
        if (end >= 0)
            return end;
    }
    Run& run = m_runs[step.closure_index];
    if (from >= run.start && from <= run.end)
        return run.end;
    // Before the cached run: scan only up to it; reaching it means the same run.
    int32_t limit = from < run.start ? run.start : m_length;
    int32_t end = scan_run(step, from, limit);
    spend(end - from);
    if (from < run.start && end == run.start)
        run.start = from;
    else
        run = {from, end};
    return run.end;
}

// A closure followed by a plain literal can only succeed at candidates where
// that literal stands; the others are skipped without trying them. Letters
// are only used this way in a case-sensitive search.
inline int PatternMatcher::guard_of(const PatternStep& step) const
{
    if (step.guard < 0)
        return -1;
    uint8_t folded = fold_upper(uint8_t(step.guard));
    bool letter = folded >= 'A' && folded <= 'Z';
    return m_case_sensitive || !letter ? step.guard : -1;
}

// The last position in lowest..highest (and before the end) holding the
// guard character, or lowest - 1.
inline int32_t PatternMatcher::last_guard_at_or_before(int guard, int32_t lowest, int32_t highest) const
{
    highest = std::min(highest, m_length - 1);
    if (highest < lowest)
        return lowest - 1;
    // Short runs are the common case, where a call costs more than the loop.
    if (highest - lowest < 16) {
        for (int32_t p = highest; p >= lowest; --p)
            if (m_text[p] == guard)
                return p;
        return lowest - 1;
    }
    const void* hit = memrchr(m_text + lowest, guard, size_t(highest - lowest + 1));
    return hit ? int32_t(static_cast<const uint8_t*>(hit) - m_text) : lowest - 1;
}

// Ends are inclusive: a match that consumed nothing ends at the position
// before it, but never before the search start, so it has length 1 at the
// search start (covering the character there) and length 0 elsewhere. A
// closed pair of tag marks reports the part between them instead.
inline void PatternMatcher::report(int32_t q, int32_t start, PatternMatch& match) const
{
    match.start = int16_t(q);
    if (m_tags.paired) {
        match.position = int16_t(m_tags.pair_start);
        match.length = int16_t(m_tags.pair_end - m_tags.pair_start + 1);
    } else {
        int32_t end = std::max(m_position - 1, start);
        match.position = int16_t(q);
        match.length = int16_t(end - q + 1);
    }
}

// Enters a star or plus closure at the current position. Its candidates are
// the positions from the end of the run of matches back to the entry (star)
// or one past it (plus); with the memo on, only those whose continuation is
// live, so the greatest of them is the one backtracking would end on.
[[gnu::always_inline]] inline bool PatternMatcher::enter_closure(const PatternStep& step, Walk& w)
{
    int32_t pos = w.position;
    bool plus = step.closure == Closure::Plus;
    if (step.only_tags_follow) {
        // Nothing that can fail follows: the greediest candidate succeeds at
        // once (a plus needs one match). Such a closure never backs off: no
        // frame, no memo.
        int32_t end = run_end(step, pos);
        if (plus && end == pos)
            return false;
        w.position = end;
        ++w.step;
        return true;
    }
    int32_t end = run_end(step, pos);
    if (plus && end == pos)
        return false;
    int32_t lowest = pos + (plus ? 1 : 0);
    int32_t highest = end;
    int guard = guard_of(step);
    if (m_memo.active())
        highest = m_memo.last_live(1 + step.closure_index, lowest, highest);
    else if (guard >= 0)
        highest = last_guard_at_or_before(guard, lowest, highest);
    if (highest < lowest)
        return false;
    m_frames[w.depth++] = Frame {w.step, lowest, highest, guard, w.tags};
    w.position = highest;
    ++w.step;
    return true;
}

// Walks forward from the current step until the nodes are exhausted (true)
// or a node fails (false). Closures push a frame and go on with their
// greediest candidate.
[[gnu::always_inline]] inline bool PatternMatcher::advance(Walk& w, int32_t start)
{
    while (w.step < m_step_count) {
        const PatternStep& step = m_steps[w.step];
        int32_t pos = w.position;
        switch (step.closure) {
        case Closure::Star:
        case Closure::Plus:
            if (!enter_closure(step, w))
                return false;
            continue;
        case Closure::Optional:
            // Taken when it matches; the choice is never revisited.
            if (pos < m_length && step_matches(step, m_classes, m_text[pos], m_case_sensitive))
                ++w.position;
            ++w.step;
            continue;
        case Closure::None:
            break;
        }
        switch (step.kind) {
        case StepKind::Tag:
            // Odd marks open the reported part, even marks close it.
            if (!w.tags.open) {
                w.tags.open_start = pos;
                w.tags.open = true;
            } else {
                w.tags.pair_start = w.tags.open_start;
                w.tags.pair_end = pos - 1;
                w.tags.paired = true;
                w.tags.open = false;
            }
            break;
        case StepKind::BeginAnchor:
            if (pos != start)
                return false;
            break;
        case StepKind::EndAnchor:
            if (pos != m_length && m_text[pos] != '\n')
                return false;
            break;
        default:
            if (pos >= m_length || !step_matches(step, m_classes, m_text[pos], m_case_sensitive))
                return false;
            ++w.position;
            break;
        }
        ++w.step;
    }
    return true;
}

// Goes back to the most recent closure with a candidate left; false when
// there is none (the attempt fails).
[[gnu::always_inline]] inline bool PatternMatcher::backtrack(Walk& w)
{
    while (w.depth > 0) {
        Frame& frame = m_frames[w.depth - 1];
        spend_retry();
        int32_t next = frame.current - 1;
        if (next >= frame.lowest && m_memo.active())
            next = m_memo.last_live(1 + m_steps[frame.step].closure_index, frame.lowest, next);
        else if (next >= frame.lowest && frame.guard >= 0)
            next = last_guard_at_or_before(frame.guard, frame.lowest, next);
        if (next >= frame.lowest) {
            frame.current = next;
            w.position = next;
            w.step = frame.step + 1;
            w.tags = frame.tags;
            return true;
        }
        --w.depth;
    }
    return false;
}


[[gnu::always_inline]] inline bool PatternMatcher::attempt(int32_t q, int32_t start)
{
    if (m_memo.active() && !m_memo.live(0, q))
        return false;
    // The leading literals are compared at once; the walk begins after them.
    const int32_t prefix = m_prefix_length;
    if (prefix > 0) {
        if (prefix > m_length - q)
            return false;
        // A call costs more than a short loop.
        const bool equal = m_case_sensitive
            ? (prefix < 8 ? text_search::equal_characters(reinterpret_cast<const char*>(m_text) + q, m_prefix, prefix,
                                                          text_search::Case::Sensitive)
                          : std::memcmp(m_text + q, m_prefix, size_t(prefix)) == 0)
            : text_search::equal_characters(reinterpret_cast<const char*>(m_text) + q, m_prefix, prefix,
                                            text_search::Case::Insensitive);
        if (!equal)
            return false;
    }
    if (m_direct)
        return direct_attempt(q);
    // The path's state lives in locals, which the compiler keeps in registers.
    Walk w {prefix, q + prefix, 0, TagState {}};
    for (;;) {
        if (advance(w, start)) {
            m_position = w.position;
            m_tags = w.tags;
            return true;
        }
        if (!backtrack(w))
            return false;
    }
}

// The end of the direct shape's run from from on. Runs are remembered as
// the closures' are (the direct shape has one closure, number 0), so that a
// start inside a run already measured costs no rescan.
[[gnu::always_inline]] inline int32_t PatternMatcher::direct_run_end(int32_t from)
{
    Run& run = m_runs[0];
    if (from >= run.start && from <= run.end)
        return run.end;
    const int32_t limit = from < run.start ? run.start : m_length;
    const uint8_t* member = m_direct->run_members.member;
    int32_t p = from;
    // Short runs are the common case, where a call costs more than the loop.
    const int32_t short_end = std::min(limit, p + kShortRun);
    while (p < short_end && member[m_text[p]])
        ++p;
    if (p == short_end && p < limit) {
        if (m_direct->stop_usable) {
            p = text_scan::find_probe(m_text, p, limit, m_direct->run_stop);
            p = p < 0 ? limit : p;
        } else {
            while (p < limit && member[m_text[p]])
                ++p;
        }
    }
    if (from < run.start && p == run.start)
        run.start = from;
    else
        run = {from, p};
    return run.end;
}

// The one path of an attempt of the direct shape at q, whose prefix has
// matched: the run to its first non-member, then the closing literal there.
[[gnu::always_inline]] inline bool PatternMatcher::direct_attempt(int32_t q)
{
    const DirectPath& direct = *m_direct;
    const int32_t after_prefix = q + m_prefix_length;
    int32_t position = after_prefix;
    if (direct.has_run) {
        position = direct_run_end(after_prefix);
        if (direct.plus && position == after_prefix)
            return false;
    }
    const int32_t after_run = position;
    if (direct.has_closing) {
        if (position >= m_length || (m_text[position] != direct.closing[0] && m_text[position] != direct.closing[1]))
            return false;
        ++position;
    }
    const int32_t places[] = {after_prefix, after_run, position};
    const DirectTags& tags = direct.tags;
    m_tags = TagState {places[int(tags.open_start)], places[int(tags.pair_start)], places[int(tags.pair_end)] - 1,
                       tags.open, tags.paired};
    m_position = position;
    return true;
}

// The next occurrence of the prefix that starts in from..last, or -1.
[[gnu::always_inline]] inline int32_t PatternMatcher::next_prefix(int32_t from, int32_t last)
{
    if (!m_prefix_finder) {
        const int32_t q = m_filter.next(from, last);
        return q <= last ? q : -1;
    }
    const int32_t at = m_prefix_finder->next(reinterpret_cast<const char*>(m_text), m_length, from);
    return at <= last ? at : -1;
}

// The search of the direct shape: from one occurrence of the prefix to the
// next, each answered by its one path.
bool PatternMatcher::find_direct(int32_t from, PatternMatch& match)
{
    const int32_t last = std::min(m_length - 1, last_useful_start());
    for (int32_t q = from; q <= last; ++q) {
        q = next_prefix(q, last);
        if (q < 0)
            return false;
        if (direct_attempt(q)) {
            report(q, from, match);
            ++m_matches;
            return true;
        }
    }
    return false;
}

// count for the direct shape, in one loop: each match is reported as
// report() would and the next search resumes where count() resumes it. A
// match consumes its prefix, so its end is never before its search's start.
int32_t PatternMatcher::count_direct(int32_t from, int32_t limit)
{
    const int32_t last = std::min(m_length - 1, last_useful_start());
    int32_t matches = 0;
    for (int32_t q = from; matches < limit && q <= last;) {
        q = next_prefix(q, last);
        if (q < 0)
            break;
        if (!direct_attempt(q)) {
            ++q;
            continue;
        }
        ++matches;
        ++m_matches;
        q = m_tags.paired ? m_tags.pair_start + std::max(m_tags.pair_end - m_tags.pair_start + 1, 1)
                          : std::max(m_position, q + 1);
    }
    return matches;
}

// Search (from a start position s):
//   s outside 0..length        not found
//   s == length (nothing left)  a match of length 1 at s when the node string
//                               begins with "$", "^$" or is just "^"
//   otherwise                   the first q in s..length-1 where an attempt
//                               succeeds; no attempt at the end of the text
PatternMatch PatternMatcher::search(int32_t from)
{
    PatternMatch match;
    find(from, match);
    return match;
}

bool PatternMatcher::find(int32_t from, PatternMatch& match)
{
    if (from < 0 || from > m_length)
        return false;
    begin_search(from);
    if (from == m_length) {
        if (!m_program.matches_empty_remainder())
            return false;
        match = {int16_t(from), 1, int16_t(from)};
        return true;
    }
    if (m_direct && !m_memo.active())
        return find_direct(from, match);
    int32_t last = std::min(m_anchored ? from : m_length - 1, last_useful_start());
    const bool filtered = m_filter.active() && !m_anchored;
    for (int32_t q = from; q <= last; ++q) {
        if (filtered) {
            q = m_filter.next(q, last);
            if (q > last)
                return false;
        } else if (m_start_set && !m_start_set->has(m_text[q])) {
            continue;
        }
        if (m_memo.active()) {
            q = m_memo.first_live(0, q, last);
            if (q > last)
                return false;
        }
        if (attempt(q, from)) {
            report(q, from, match);
            ++m_matches;
            return true;
        }
        note_failure();
        // Every start inside the leading closure's run offers a subset of
        // the candidates that have just failed.
        if (m_leading_closure >= 0)
            q = std::max(q, run_end(m_steps[m_leading_closure], q));
    }
    return false;
}

// Counting resumes after each match. A match of length 0 (an empty match away
// from the search start, or an empty tagged part) resumes one character
// further on: resuming at the match itself would find the same empty match
// again, with length 1 or, for tags, without end.
int32_t PatternMatcher::count(int32_t from, int32_t limit)
{
    if (m_direct && !m_memo.active() && from >= 0 && from <= m_length)
        return count_direct(from, limit);
    int32_t matches = 0;
    PatternMatch match;
    while (matches < limit && find(from, match)) {
        ++matches;
        from = int32_t(match.position) + std::max<int32_t>(match.length, 1);
    }
    return matches;
}

// Every match consumes the program's required literal and at least its
// shortest match of characters, so no attempt after the literal's last
// occurrence, or too near the end, can succeed. Found once per subject.
int32_t PatternMatcher::find_last_useful_start()
{
    const int32_t room = m_program.shortest_match() > 0 ? m_length - m_program.shortest_match() : m_length - 1;
    int literal = m_program.required_literal();
    if (literal < 0) {
        m_last_useful_start = room;
        return m_last_useful_start;
    }
    auto last_of = [&](int c) -> int32_t {
        const void* hit = memrchr(m_text, c, size_t(m_length));
        return hit ? int32_t(static_cast<const uint8_t*>(hit) - m_text) : -1;
    };
    int32_t last = last_of(literal);
    if (!m_case_sensitive) {
        uint8_t upper = fold_upper(uint8_t(literal));
        uint8_t lower = (upper >= 'A' && upper <= 'Z') ? uint8_t(upper + 32) : upper;
        last = std::max(last_of(upper), last_of(lower));
    }
    m_last_useful_start = std::min(last, room);
    return m_last_useful_start;
}

// Reverse search over the subject P (the caller cuts it to the characters a
// match may use):
//   1. for s = length, length-1, ..., 0 take the first s where a search
//      from s matches. A search from s that finds a match finds it at s:
//      the search from s + 1 failed, and a later start only fails more
//      begin anchors. So one attempt at s (started at s) decides.
//   2. while s > 0 and a match starts exactly at s - 1, step back.
PatternMatch PatternMatcher::reverse_search()
{
    int32_t s = m_length;
    PatternMatch match;
    if (m_program.matches_empty_remainder()) {
        match = {int16_t(s), 1, int16_t(s)};
    } else {
        for (s = std::min(m_length - 1, last_useful_start()); s >= 0; --s) {
            begin_search(s);
            if (can_start_at(s) && attempt(s, s)) {
                report(s, s, match);
                break;
            }
        }
        if (!match.found())
            return {};
    }
    while (s > 0) {
        begin_search(s - 1);
        if (!can_start_at(s - 1) || !attempt(s - 1, s - 1))
            break;
        --s;
        report(s, s, match);
    }
    return match;
}

} // namespace quillbox
