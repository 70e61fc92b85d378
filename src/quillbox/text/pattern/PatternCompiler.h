// PatternCompiler: turns a pattern text into a node string (see PatternNodes.h).
//
// Dialect: "." any character but a line feed, "[...]" a class, "@" a tag
// mark, "^" first a begin anchor, "$" last or before a line feed an end
// anchor, "*" "+" "?" closures of the node before them, "\" escapes; every
// other character (parentheses, braces and "|" included) is a literal.
#pragma once

#include "quillbox/text/pattern/PatternReader.h"

#include <cstdint>
#include <string>

namespace quillbox {

class PatternCompiler {
public:
    // Compiles text (up to length characters or its first NUL; length < 0:
    // up to the NUL; null: empty). On success, nodes holds the node string,
    // its terminating NUL node included, and the result is true. On failure
    // nodes is empty and the result is false.
    static bool compile(const char* text, int32_t length, std::string& nodes);

private:
    enum class LastNode { None, Consuming, Anchor, Tag };

    PatternCompiler(const char* text, int32_t length) : m_reader(text, length) {}
    bool run();
    void step();
    void append_character(uint8_t c);
    void append_node(LastNode kind, const uint8_t* bytes, int count);
    void append_code(LastNode kind, uint8_t code) { append_node(kind, &code, 1); }
    void append_class();
    void apply_closure(uint8_t code);
    void fail() { m_failed = true; }

    PatternReader m_reader;
    std::string m_nodes;
    int32_t m_last_start = -1;     // where the last node begins in m_nodes
    LastNode m_last = LastNode::None;
    bool m_last_has_closure = false;
    uint8_t m_pending_closure = 0; // a closure code met as a character
    bool m_failed = false;
    bool m_stopped = false;        // a NUL character ended the pattern
};

} // namespace quillbox
