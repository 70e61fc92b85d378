#include "quillbox/text/pattern/PatternProgram.h"

#include <cstring>


namespace quillbox {

PatternProgram::PatternProgram(std::string_view node_string)
{
    decode(node_string);
    find_guards();
    find_start_facts(node_string);
    m_direct_sensitive = direct_path_of(*this, true);
    m_direct_insensitive = direct_path_of(*this, false);
}

void PatternProgram::decode(std::string_view nodes)
{
    size_t at = 0;
    while (at < nodes.size()) {
        uint8_t code = uint8_t(nodes[at]);
        PatternStep step;
        if (is_closure_code(code)) {
            step.closure = code == node_code::kStar ? Closure::Star
                : code == node_code::kPlus          ? Closure::Plus
                                                    : Closure::Optional;
            if (++at >= nodes.size())
                break;
            code = uint8_t(nodes[at]);
        }
        if (code == node_code::kEnd || is_closure_code(code))
            break;
        switch (code) {
        case node_code::kAny: step.kind = StepKind::Any; break;
        case node_code::kBeginAnchor: step.kind = StepKind::BeginAnchor; break;
        case node_code::kEndAnchor: step.kind = StepKind::EndAnchor; break;
        case node_code::kTag: step.kind = StepKind::Tag; break;
        case node_code::kClass: {
            if (at + kClassNodeBytes > nodes.size())
                return;
            ClassSet set;
            for (int i = 0; i < kClassSetBytes; ++i)
                set.bytes[size_t(i)] = uint8_t(nodes[at + 1 + size_t(i)]);
            step.kind = StepKind::Class;
            CharTable table;
            for (int c = 0; c < 256; ++c)
                table.member[c] = set.has(uint8_t(c)) ? 1 : 0;
            step.class_index = uint16_t(m_class_tables.size());
            m_class_tables.push_back(table);
            m_class_stops.push_back(class_stop(table));
            at += kClassNodeBytes - 1;
            break;
        }
        default:
            step.kind = StepKind::Literal;
            step.literal = code;
            step.folded = fold_upper(code);
            break;
        }
        ++at;
        // A closure of something that consumes nothing repeats nothing.
        bool zero_width = step.kind == StepKind::BeginAnchor || step.kind == StepKind::EndAnchor
            || step.kind == StepKind::Tag;
        if (zero_width)
            step.closure = Closure::None;
        if (step.closure == Closure::Star || step.closure == Closure::Plus)
            step.closure_index = int16_t(m_closure_count++);
        if (step.kind == StepKind::BeginAnchor && !m_steps.empty())
            m_inner_begin_anchor = true;
        m_steps.push_back(step);
    }
}

// A star or plus directly followed (tag marks aside) by a literal that must
// match once can only stop where that literal stands.
void PatternProgram::find_guards()
{
    for (size_t i = m_steps.size(); i-- > 0;) {
        m_steps[i].only_tags_follow = true;
        if (m_steps[i].kind != StepKind::Tag)
            break;
    }
    for (size_t i = 0; i < m_steps.size(); ++i) {
        PatternStep& step = m_steps[i];
        if (step.closure != Closure::Star && step.closure != Closure::Plus)
            continue;
        size_t next = i + 1;
        while (next < m_steps.size() && m_steps[next].kind == StepKind::Tag)
            ++next;
        if (next < m_steps.size() && m_steps[next].kind == StepKind::Literal
            && (m_steps[next].closure == Closure::None || m_steps[next].closure == Closure::Plus))
            step.guard = m_steps[next].literal;
    }
}

void PatternProgram::find_start_facts(std::string_view nodes)
{
    auto code_at = [&](size_t i) { return i < nodes.size() ? uint8_t(nodes[i]) : node_code::kEnd; };
    m_matches_empty_remainder = code_at(0) == node_code::kEndAnchor
        || (code_at(0) == node_code::kBeginAnchor
            && (code_at(1) == node_code::kEndAnchor || code_at(1) == node_code::kEnd));
    m_anchored_at_start = !m_steps.empty() && m_steps[0].kind == StepKind::BeginAnchor;

    // The characters that can start a match: those of the leading optional
    // and star steps, up to and including the first step that must consume
    // (or a line feed for an end anchor, which needs one before the end).
    // Tag marks and begin anchors consume nothing and are looked through. A
    // pattern that can match without consuming has no start set.
    for (const PatternStep& step : m_steps) {
        if (step.kind == StepKind::Tag || step.kind == StepKind::BeginAnchor)
            continue;
        if (step.kind == StepKind::EndAnchor) {
            m_start_sensitive.add('\n');
            m_start_insensitive.add('\n');
            m_has_start_set = true;
            break;
        }
        add_start_characters(step);
        if (step.closure == Closure::None || step.closure == Closure::Plus) {
            m_has_start_set = true;
            break;
        }
    }
    find_required_literal();
    find_shortest_match();
    find_leading_closure();
    for (const PatternStep& step : m_steps) {
        if (step.kind != StepKind::Literal || step.closure != Closure::None)
            break;
        m_literal_prefix.push_back(char(step.literal));
    }
    if (m_has_start_set && !m_anchored_at_start) {
        find_filter_rows(true, m_filter_sensitive);
        find_filter_rows(false, m_filter_insensitive);
    }
}

// The start set, then, behind a first step of exactly one character, the
// steps at fixed offsets: single characters (a dot filters nothing and only
// moves the offset on) up to and including a plus closure's first character.
// Tag marks take no room.
void PatternProgram::find_filter_rows(bool case_sensitive, std::vector<FilterRow>& rows) const
{
    rows.push_back({0, char_rows::make_row_set(case_sensitive ? m_start_sensitive : m_start_insensitive)});
    size_t i = 0;
    while (i < m_steps.size() && m_steps[i].kind == StepKind::Tag)
        ++i;
    if (i == m_steps.size() || !consumes(m_steps[i]) || m_steps[i].closure != Closure::None)
        return;
    int32_t offset = 1;
    for (++i; i < m_steps.size() && int(rows.size()) < kFilterRows; ++i) {
        const PatternStep& step = m_steps[i];
        if (step.kind == StepKind::Tag)
            continue;
        if (!consumes(step) || (step.closure != Closure::None && step.closure != Closure::Plus))
            return;
        if (step.kind != StepKind::Any)
            rows.push_back({offset, char_rows::make_row_set(node_table(step, case_sensitive))});
        ++offset;
        if (step.closure == Closure::Plus)
            return;
    }
}

// Built directly rather than by testing 256 characters: the memo asks for
// one table per step each time it is built.
CharTable PatternProgram::node_table(const PatternStep& step, bool case_sensitive) const
{
    CharTable table;
    switch (step.kind) {
    case StepKind::Class:
        return m_class_tables[step.class_index];
    case StepKind::Any:
        std::memset(table.member, 1, sizeof table.member);
        table.member[uint8_t('\n')] = 0;
        return table;
    default:
        table.add(step.literal);
        if (!case_sensitive && step.folded >= 'A' && step.folded <= 'Z') {
            table.add(step.folded);
            table.add(uint8_t(step.folded + 32));
        }
        return table;
    }
}

void PatternProgram::find_leading_closure()
{
    for (const PatternStep& step : m_steps)
        if (step.kind == StepKind::BeginAnchor)
            return;
    for (size_t i = 0; i < m_steps.size(); ++i) {
        const PatternStep& step = m_steps[i];
        if (step.kind == StepKind::Tag)
            continue;
        if (step.closure == Closure::Star || step.closure == Closure::Plus)
            m_leading_closure = int(i);
        m_leading_plus = step.closure == Closure::Plus;
        return;
    }
}

// Every character step that is neither optional nor a star consumes one
// character of every match.
void PatternProgram::find_shortest_match()
{
    for (const PatternStep& step : m_steps) {
        if (consumes(step) && (step.closure == Closure::None || step.closure == Closure::Plus))
            ++m_shortest_match;
    }
}

// A literal that every match must consume: a literal step that is neither
// optional nor a star. The last one is taken, as it is the most telling.
void PatternProgram::find_required_literal()
{
    for (const PatternStep& step : m_steps) {
        if (step.kind == StepKind::Literal && (step.closure == Closure::None || step.closure == Closure::Plus))
            m_required_literal = step.literal;
    }
}

void PatternProgram::add_start_characters(const PatternStep& step)
{
    for (int c = 0; c < 256; ++c) {
        if (step_matches(step, m_class_tables.data(), uint8_t(c), true))
            m_start_sensitive.add(uint8_t(c));
        if (step_matches(step, m_class_tables.data(), uint8_t(c), false))
            m_start_insensitive.add(uint8_t(c));
    }
}

ClassStop class_stop(const CharTable& table)
{
    int outside[2];
    int count = 0;
    for (int c = 0; c < 256; ++c) {
        if (table.has(uint8_t(c)))
            continue;
        if (count == 2)
            return {};
        outside[count++] = c;
    }
    if (count == 1)
        return {true, {uint8_t(outside[0]), 0}};
    if (count == 2) {
        // (x | bit) == value holds exactly for the two when they differ in bit alone.
        const int bit = outside[0] ^ outside[1];
        if ((bit & (bit - 1)) == 0)
            return {true, {uint8_t(outside[0] | bit), uint8_t(bit)}};
    }
    return {};
}

} // namespace quillbox
