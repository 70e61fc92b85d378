/*
 * Decides whether a program's steps form one path that never backtracks, and records that path for
 * the matcher. One index moves forward through the steps, past the literal prefix, an optional
 * closure and an optional closing literal, taking the tag marks after each part. A step that
 * doesn't fit gives a default DirectPath, so usable has to be tested before the other fields.
 */
#include "quillbox/text/pattern/PatternDirectPath.h"

#include "quillbox/text/pattern/PatternProgram.h"

#include <vector>

namespace quillbox {

namespace {

bool is_closure(const PatternStep& step)
{
    return step.closure == Closure::Star || step.closure == Closure::Plus;
}

bool disjoint(const CharTable& a, const CharTable& b)
{
    for (int c = 0; c < 256; ++c) {
        if (a.has(uint8_t(c)) && b.has(uint8_t(c)))
            return false;
    }
    return true;
}

// Passes the tag marks from step i on, standing at place, as the walk would.
void take_tags(const std::vector<PatternStep>& steps, size_t& i, TagPlace place, DirectTags& tags)
{
    // The state carries over between calls, so a pair can open after the prefix and close after
    // the run. A later pair replaces an earlier one; three marks leave both paired and open set.
    for (; i < steps.size() && steps[i].kind == StepKind::Tag; ++i) {
        if (!tags.open) {
            tags.open_start = place;
            tags.open = true;
        } else {
            tags.pair_start = tags.open_start;
            tags.pair_end = place;
            tags.paired = true;
            tags.open = false;
        }
    }
}

// The closing literal's characters under the case of the search.
void set_closing(const PatternStep& step, bool case_sensitive, DirectPath& path)
{
    path.has_closing = true;
    path.closing[0] = step.literal;
    path.closing[1] = step.literal;
    const bool letter = step.folded >= 'A' && step.folded <= 'Z';
    // With folded 'B' (66) the entries become 66 and 98; otherwise both stay equal, so the matcher
    // can always compare against two.
    if (!case_sensitive && letter) {
        path.closing[0] = step.folded;
        path.closing[1] = uint8_t(step.folded + 32);
    }
}

} // namespace

DirectPath direct_path_of(const PatternProgram& program, bool case_sensitive)
{
    const std::vector<PatternStep>& steps = program.steps();
    DirectPath path;
    size_t i = program.literal_prefix().size();
    // count_direct relies on each match consuming at least its prefix.
    if (i == 0)
        return {};
    take_tags(steps, i, TagPlace::AfterPrefix, path.tags);
    if (i < steps.size()) {
        const PatternStep& run = steps[i];
        if (!consumes(run) || !is_closure(run))
            return {};
        path.has_run = true;
        path.plus = run.closure == Closure::Plus;
        path.run_members = program.node_table(run, case_sensitive);
        const ClassStop stop = class_stop(path.run_members);
        path.stop_usable = stop.usable;
        path.run_stop = stop.probe;
        take_tags(steps, ++i, TagPlace::AfterRun, path.tags);
    }
    if (i < steps.size()) {
        const PatternStep& closing = steps[i];
        // A run of letters before a closing 'b' is refused: over "aab" it would swallow the 'b'
        // and have to back off.
        if (!path.has_run || closing.kind != StepKind::Literal || closing.closure != Closure::None
            || !disjoint(path.run_members, program.node_table(closing, case_sensitive)))
            return {};
        set_closing(closing, case_sensitive, path);
        take_tags(steps, ++i, TagPlace::AfterClosing, path.tags);
    }
    // Steps left over, such as an end anchor, make the path unusable.
    path.usable = i == steps.size();
    return path.usable ? path : DirectPath {};
}

} // namespace quillbox
