// ReferenceMatcher: a plain recursive backtracker over a node string, written
// straight from the matching rules with no optimisation at all (exponential on
// nested closures), to check the real matcher against. Search, reverse search,
// count and replace follow the rules one step at a time, including the
// engine's choices where the rules leave room (tags from the successful path,
// reverse search reporting the tagged part, empty matches in count and
// replace, the end matched once per replacement).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace reference {

struct Match {
    int position = -1; // the reported part (tagged part with tag marks)
    int length = 0;
    int start = -1;    // where the whole match began
    bool found() const { return position >= 0; }
};

// Deliberate faults, to prove that a comparison with this reference fails.
enum class Mutation {
    None,
    LazyClosures,      // closures take as few characters as they can
    OptionalRevisited, // an optional that failed later is tried without its node
    SharedTags,        // tag marks toggle one state that backtracking never restores
};

class Matcher {
public:
    Matcher(std::string_view nodes, std::string_view subject, bool case_sensitive,
            Mutation mutation = Mutation::None);

    Match search(int from) const;
    Match reverse_search(int last) const;
    int count(int from) const;
    // Replaces in text (its own copy of the subject is not used).
    static int replace(std::string_view nodes, std::string& text, bool case_sensitive, const std::string& replacement,
                       int& position, int count);

private:
    struct Tags {
        int open_start = 0;
        int pair_start = 0;
        int pair_end = 0;
        bool open = false;
        bool paired = false;
    };
    Match search_in(int length, int from) const;
    bool match_here(size_t node, int pos, Tags tags) const;
    bool closure(size_t node, int pos, int lowest, Tags tags) const;
    bool succeed(int pos, const Tags& tags) const;
    bool node_matches(size_t node, int pos) const;
    uint8_t code(size_t node) const { return node < m_nodes.size() ? uint8_t(m_nodes[node]) : 0; }
    size_t after(size_t node) const;

    std::string_view m_nodes;
    std::string_view m_subject;
    bool m_case_sensitive;
    Mutation m_mutation;
    // The state of one search (the reference is not reentrant).
    mutable int m_length = 0;
    mutable int m_start = 0;
    mutable int m_end = 0;
    mutable Tags m_tags;
    mutable Tags m_shared_tags;
};

} // namespace reference
