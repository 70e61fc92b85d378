// PatternProgram: a node string decoded once into steps the matcher can walk
// quickly, with the facts about its start that the search needs.
//
// A step is one node with its closure; class sets are kept apart. Built from
// any byte string: a node string that is cut short (a class without its 16
// bytes, a closure code at the end) simply ends there.
#pragma once

#include "quillbox/text/pattern/CharRows.h"
#include "quillbox/text/pattern/CharTable.h"
#include "quillbox/text/pattern/PatternDirectPath.h"
#include "quillbox/text/pattern/PatternNodes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox {

enum class StepKind : uint8_t { Literal, Any, Class, BeginAnchor, EndAnchor, Tag };
enum class Closure : uint8_t { None, Star, Plus, Optional };

struct PatternStep {
    StepKind kind = StepKind::Literal;
    Closure closure = Closure::None;
    uint8_t literal = 0;      // the character of a literal step
    uint8_t folded = 0;       // fold_upper(literal)
    uint16_t class_index = 0; // into PatternProgram::class_tables()
    int16_t closure_index = -1; // 0.. for star and plus steps (memo rows)
    int16_t guard = -1;         // star and plus: the literal that must stand
                                // where the closure stops (next step), or -1
    bool only_tags_follow = false; // nothing but tag marks after this step
};

// A character that a match starting at q must have at q + offset: the
// start filter tests a few of these for many starts at once.
struct FilterRow {
    int32_t offset;
    char_rows::RowSet set;
};

struct ClassStop {
    bool usable = false;
    text_scan::Probe probe {};
};

// The stop of a class: usable when every character outside it matches one
// probe, and no character inside does.
ClassStop class_stop(const CharTable& table);

class PatternProgram {
public:
    PatternProgram() = default;
    explicit PatternProgram(std::string_view node_string);

    const std::vector<PatternStep>& steps() const { return m_steps; }
    // One table per class node, high characters already mapped to their
    // low seven bits.
    const std::vector<CharTable>& class_tables() const { return m_class_tables; }
    int closure_count() const { return m_closure_count; }
    // Per class table: where the characters outside the class are one probe
    // (one character, or two that differ in one bit), that probe; a run of
    // the class then ends at its first match, which the vector kernels find.
    const std::vector<ClassStop>& class_stops() const { return m_class_stops; }

    // The empty-remainder rule: a search with no characters left matches
    // (at its start) only when the node string begins with an end anchor, or
    // with a begin anchor followed directly by an end anchor or by nothing.
    bool matches_empty_remainder() const { return m_matches_empty_remainder; }
    // The first step is a begin anchor: only the search start can match.
    bool anchored_at_start() const { return m_anchored_at_start; }
    // A begin anchor after the first step (from a character of its code):
    // failures then depend on the search start and must not be shared.
    bool has_inner_begin_anchor() const { return m_inner_begin_anchor; }
    // Characters that can start a match, when a match needs one; null when
    // any character (or none) can.
    const CharTable* start_set(bool case_sensitive) const
    {
        if (!m_has_start_set)
            return nullptr;
        return case_sensitive ? &m_start_sensitive : &m_start_insensitive;
    }
    // What a match starting at q needs at fixed offsets from q: the start
    // set at 0, then the characters of the steps that follow a first step of
    // exactly one character, up to the first closure (at most kFilterRows;
    // none for a pattern without a start set).
    static constexpr int kFilterRows = 3;
    const std::vector<FilterRow>& filter_rows(bool case_sensitive) const
    {
        return case_sensitive ? m_filter_sensitive : m_filter_insensitive;
    }
    // A character that every match consumes (a literal step that is neither
    // optional nor a star), or -1. A search can stop once no attempt can
    // still reach one.
    int required_literal() const { return m_required_literal; }
    // The fewest characters any match consumes.
    int shortest_match() const { return m_shortest_match; }
    // The step of a star or plus closure that every attempt begins with (tag
    // marks aside), or -1; none with a begin anchor anywhere. An attempt that
    // fails at q fails at every later start inside the closure's run from q,
    // since entering later offers a subset of the same candidates.
    int leading_closure() const { return m_leading_closure; }
    // The first step (tag marks aside) is a plus closure and the filter's
    // only row is its node's set: the filter's bits then hold the run ends.
    bool leading_run_in_filter(bool case_sensitive) const
    {
        return m_leading_plus && filter_rows(case_sensitive).size() == 1;
    }
    // The characters of the literal steps every match begins with (no
    // closure, nothing before them): an attempt compares them at once and
    // walks on from the step after them.
    const std::string& literal_prefix() const { return m_literal_prefix; }
    // The characters a literal, dot or class step's node matches.
    CharTable node_table(const PatternStep& step, bool case_sensitive) const;
    // Whether attempts can be answered without backtracking (see
    // PatternDirectPath.h), for a search of the given case.
    const DirectPath& direct_path(bool case_sensitive) const
    {
        return case_sensitive ? m_direct_sensitive : m_direct_insensitive;
    }

private:
    void decode(std::string_view nodes);
    void find_guards();
    void find_start_facts(std::string_view nodes);
    void add_start_characters(const PatternStep& step);
    void find_filter_rows(bool case_sensitive, std::vector<FilterRow>& rows) const;
    void find_required_literal();
    void find_shortest_match();
    void find_leading_closure();

    std::vector<PatternStep> m_steps;
    std::vector<CharTable> m_class_tables;
    std::vector<ClassStop> m_class_stops;
    int m_closure_count = 0;
    bool m_matches_empty_remainder = false;
    bool m_anchored_at_start = false;
    bool m_inner_begin_anchor = false;
    bool m_has_start_set = false;
    int m_required_literal = -1;
    int m_shortest_match = 0;
    int m_leading_closure = -1;
    std::string m_literal_prefix;
    bool m_leading_plus = false;
    CharTable m_start_sensitive;
    CharTable m_start_insensitive;
    std::vector<FilterRow> m_filter_sensitive;
    std::vector<FilterRow> m_filter_insensitive;
    DirectPath m_direct_sensitive;
    DirectPath m_direct_insensitive;
};

inline bool consumes(const PatternStep& step)
{
    return step.kind == StepKind::Literal || step.kind == StepKind::Any || step.kind == StepKind::Class;
}

// Does the step's node match character c? (Not for anchors and tags.)
inline bool step_matches(const PatternStep& step, const CharTable* classes, uint8_t c, bool case_sensitive)
{
    switch (step.kind) {
    case StepKind::Literal:
        return c == step.literal || (!case_sensitive && fold_upper(c) == step.folded);
    case StepKind::Any:
        return c != '\n';
    case StepKind::Class:
        return classes[step.class_index].has(c);
    default:
        return false;
    }
}

} // namespace quillbox
