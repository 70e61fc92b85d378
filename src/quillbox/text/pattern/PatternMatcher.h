// PatternMatcher: runs a PatternProgram over one subject.
//
// The matcher is the backtracking matcher of the dialect, run on an explicit
// stack instead of recursion: one frame per star or plus closure on the
// current path, so its depth is bounded by the pattern's closures and never
// by the subject's length, and a pattern of thousands of closures cannot
// overflow the machine stack. Each frame remembers the tag state at its
// entry, so what a match reports comes only from the path that succeeded.
//
// Greedy closures back off one character at a time, which is exponential on
// patterns like "a*a*a*b". Once a search has done more work than a small
// budget, the matcher switches on a PatternMemo of live (step, position)
// pairs, built in one pass of O(steps x length / 64) word operations; from
// then on attempts start only where a match is possible and each closure
// takes at once the candidate its backtracking would end on, so a search
// costs O(steps + length) more. Many failed attempts switch it on as well.
// The memo only prunes paths that are known to
// fail, so the first successful path, and what it reports, is the same with
// or without it. Up to then nothing is allocated (patterns of more than
// kInlineFrames closures allocate their frame stack once).
//
// Shortcuts that never change a result: attempts are made only where a match
// can start (the program's filter rows, PatternStartFilter), none after the last occurrence of a
// literal every match consumes, none inside the run of a leading closure that
// has just failed, closures followed by a literal stop only where it stands,
// and each closure remembers the last run of matches it measured. A program
// of the direct shape (PatternDirectPath.h) has its attempts answered
// without the walk, its starts found by the filter (a short prefix) or by
// the literal search (a longer one), and its searches and counts in loops of
// their own until the memo is on.
//
// One matcher serves any number of searches over the same, unchanged subject.
#pragma once

#include "quillbox/text/TextSearch.h"
#include "quillbox/text/pattern/PatternMatch.h"
#include "quillbox/text/pattern/PatternMemo.h"
#include "quillbox/text/pattern/PatternProgram.h"
#include "quillbox/text/pattern/PatternStartFilter.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quillbox {

class PatternMatcher {
public:
    // budget: the work allowed before the memo is switched on; negative for
    // the default, which grows with the subject's length (tests pass 0 to run
    // with the memo from the first step).
    PatternMatcher(const PatternProgram& program, PatternSubject subject, int64_t budget = -1);
    PatternMatcher(const PatternMatcher&) = delete;
    PatternMatcher& operator=(const PatternMatcher&) = delete;

    // The leftmost match that starts at or after from; not found for a from
    // outside 0..length.
    PatternMatch search(int32_t from);
    // The same, filling match only when one is found.
    bool find(int32_t from, PatternMatch& match);
    // How many matches from from on, each search resuming after the last
    // match (one character further on after an empty one), up to limit.
    int32_t count(int32_t from, int32_t limit);
    // The reverse search over the whole subject: the leftmost of the last run
    // of adjacent or overlapping match starts.
    PatternMatch reverse_search();

    // Whether the memo was switched on (for tests of the budget).
    bool memo_active() const { return m_memo.active(); }

private:
    // Trivial types: frames are not initialised until they are pushed.
    struct TagState {
        int32_t open_start;
        int32_t pair_start;
        int32_t pair_end;
        bool open;
        bool paired;
    };
    struct Frame {
        int32_t step;     // the closure's step index
        int32_t lowest;   // its last candidate position
        int32_t current;  // the candidate being tried
        int32_t guard;    // the literal every candidate needs, or -1
        TagState tags;    // tag state at entry
    };
    // The last run of matches each closure measured: entering it again, or
    // the same run earlier, costs no rescan (the subject never changes).
    struct Run {
        int32_t start; // positions start..end all have the run end `end`
        int32_t end;
    };
    static constexpr int kInlineFrames = 32;

    bool can_start_at(int32_t q) const;
    int32_t last_useful_start()
    {
        return m_last_useful_start != kNotComputed ? m_last_useful_start : find_last_useful_start();
    }
    int32_t find_last_useful_start();
    void begin_search(int32_t start);
    void switch_memo_on(int32_t start);
    // The state of the path being walked in one attempt.
    struct Walk {
        int32_t step;
        int32_t position;
        int32_t depth; // frames in use
        TagState tags;
    };
    bool attempt(int32_t q, int32_t start);
    bool find_direct(int32_t from, PatternMatch& match);
    int32_t count_direct(int32_t from, int32_t limit);
    int32_t next_prefix(int32_t from, int32_t last);
    bool direct_attempt(int32_t q);
    int32_t direct_run_end(int32_t from);
    bool advance(Walk& w, int32_t start);
    bool enter_closure(const PatternStep& step, Walk& w);
    bool backtrack(Walk& w);
    int32_t run_end(const PatternStep& step, int32_t from);
    int32_t scan_run(const PatternStep& step, int32_t from, int32_t limit) const;
    int guard_of(const PatternStep& step) const;
    int32_t last_guard_at_or_before(int guard, int32_t lowest, int32_t highest) const;
    void spend(int32_t work);
    void spend_retry();
    void note_failure();
    void report(int32_t q, int32_t start, PatternMatch& match) const;

    const PatternProgram& m_program;
    const PatternStep* m_steps;
    int32_t m_step_count;
    const CharTable* m_classes;
    const ClassStop* m_class_stops;
    const uint8_t* m_text;
    int32_t m_length;
    bool m_case_sensitive;
    bool m_anchored = false;              // only the search start can match
    const CharTable* m_start_set = nullptr; // characters a match can start with
    int m_leading_closure = -1;           // see PatternProgram::leading_closure
    PatternStartFilter m_filter;          // the starts worth an attempt
    const PatternStep* m_leading_run_step = nullptr; // its runs end where the filter's bits do
    const char* m_prefix;                 // see PatternProgram::literal_prefix
    int32_t m_prefix_length;
    const DirectPath* m_direct = nullptr;    // when the program has the direct shape
    std::optional<text_search::Finder> m_prefix_finder; // its starts, unless the filter finds them

    // Where the last successful attempt ended, and its tag state.
    int32_t m_position = 0;
    TagState m_tags {};

    Frame* m_frames;
    Frame m_inline_frames[kInlineFrames];
    std::vector<Frame> m_heap_frames;
    Run* m_runs;
    Run m_inline_runs[kInlineFrames];
    std::vector<Run> m_heap_runs;

    PatternMemo m_memo;
    int64_t m_work = 0;        // by every search of this matcher
    int64_t m_budget;
    int64_t m_search_retries = 0; // by the search under way
    int64_t m_search_budget;
    int64_t m_failures = 0;     // failed attempts, by every search
    int64_t m_matches = 0;      // matches found, by every search
    int64_t m_failure_budget;
    int32_t m_search_start = -1; // the start of the search under way
    static constexpr int32_t kNotComputed = -2;
    int32_t m_last_useful_start = kNotComputed;
};

} // namespace quillbox
