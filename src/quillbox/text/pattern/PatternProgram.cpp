#include "quillbox/text/pattern/PatternProgram.h"

namespace quillbox {

PatternProgram::PatternProgram(std::string_view node_string)
{
    decode(node_string);
    find_start_facts(node_string);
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
            step.class_index = uint16_t(m_classes.size());
            m_classes.push_back(set);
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

void PatternProgram::find_start_facts(std::string_view nodes)
{
    auto code_at = [&](size_t i) { return i < nodes.size() ? uint8_t(nodes[i]) : node_code::kEnd; };
    m_matches_empty_remainder = code_at(0) == node_code::kEndAnchor
        || (code_at(0) == node_code::kBeginAnchor
            && (code_at(1) == node_code::kEndAnchor || code_at(1) == node_code::kEnd));
    m_anchored_at_start = !m_steps.empty() && m_steps[0].kind == StepKind::BeginAnchor;

    // The first step that decides the first character: tag marks consume
    // nothing, so they are looked through.
    for (const PatternStep& step : m_steps) {
        if (step.kind == StepKind::Tag)
            continue;
        if (step.kind == StepKind::EndAnchor) {
            // A match tried before the end of the text needs a line feed here.
            m_has_start_set = true;
            m_start_sensitive.add('\n');
            m_start_insensitive.add('\n');
        } else if (step.kind != StepKind::BeginAnchor
                   && (step.closure == Closure::None || step.closure == Closure::Plus)) {
            m_has_start_set = true;
            add_start_characters(step);
        }
        break;
    }
}

void PatternProgram::add_start_characters(const PatternStep& step)
{
    int count = 0;
    int only = -1;
    for (int c = 0; c < 256; ++c) {
        if (step_matches(step, m_classes.data(), uint8_t(c), true)) {
            m_start_sensitive.add(uint8_t(c));
            only = c;
            ++count;
        }
        if (step_matches(step, m_classes.data(), uint8_t(c), false))
            m_start_insensitive.add(uint8_t(c));
    }
    m_start_character = count == 1 ? only : -1;
}

} // namespace quillbox
