#include "quillbox/text/pattern/PatternCompiler.h"

#include "quillbox/text/pattern/PatternClassParser.h"
#include "quillbox/text/pattern/PatternNodes.h"

namespace quillbox {

bool PatternCompiler::compile(const char* text, int32_t length, std::string& nodes)
{
    PatternCompiler compiler(text, length);
    bool ok = compiler.run();
    nodes = ok ? std::move(compiler.m_nodes) : std::string();
    return ok;
}

bool PatternCompiler::run()
{
    uint8_t first = m_reader.peek();
    if (m_reader.at_end() || first == '*' || first == '+' || first == '?')
        return false;
    while (!m_reader.at_end() && !m_failed && !m_stopped)
        step();
    // A closure code met as a character governs the next node; with none
    // left to govern, the pattern is malformed.
    if (m_pending_closure)
        fail();
    if (m_failed)
        return false;
    m_nodes.push_back(char(node_code::kEnd));
    return true;
}

void PatternCompiler::step()
{
    uint8_t c = m_reader.next();
    switch (c) {
    case '.':
        append_code(LastNode::Consuming, node_code::kAny);
        return;
    case '@':
        append_code(LastNode::Tag, node_code::kTag);
        return;
    case '^':
        if (m_last == LastNode::None && !m_pending_closure)
            append_code(LastNode::Anchor, node_code::kBeginAnchor);
        else
            append_character(c);
        return;
    case '$':
        if (m_reader.at_end() || m_reader.peek() == '\n')
            append_code(LastNode::Anchor, node_code::kEndAnchor);
        else
            append_character(c);
        return;
    case '[':
        append_class();
        return;
    case '*':
        apply_closure(node_code::kStar);
        return;
    case '+':
        apply_closure(node_code::kPlus);
        return;
    case '?':
        apply_closure(node_code::kOptional);
        return;
    case '\\':
        append_character(m_reader.read_escape());
        return;
    default:
        append_character(c);
        return;
    }
}

// A character becomes a literal node, except that the node codes share the
// byte range of characters:
//   NUL                      ends the pattern here (what came before stays)
//   any, tag, anchor codes   that node
//   class code               a class node; no set follows it, so it is empty
//   closure codes            a closure of the node that comes next
void PatternCompiler::append_character(uint8_t c)
{
    static const uint8_t kEmptyClass[kClassNodeBytes] = {node_code::kClass};
    switch (c) {
    case node_code::kEnd:
        m_stopped = true;
        return;
    case node_code::kAny:
        append_code(LastNode::Consuming, c);
        return;
    case node_code::kTag:
        append_code(LastNode::Tag, c);
        return;
    case node_code::kBeginAnchor:
    case node_code::kEndAnchor:
        append_code(LastNode::Anchor, c);
        return;
    case node_code::kClass:
        append_node(LastNode::Consuming, kEmptyClass, kClassNodeBytes);
        return;
    case node_code::kStar:
    case node_code::kPlus:
    case node_code::kOptional:
        if (m_pending_closure)
            fail();
        m_pending_closure = c;
        return;
    default:
        append_code(LastNode::Consuming, c);
        return;
    }
}

void PatternCompiler::append_class()
{
    ClassSet set = parse_class(m_reader);
    uint8_t node[kClassNodeBytes];
    node[0] = node_code::kClass;
    for (int i = 0; i < kClassSetBytes; ++i)
        node[1 + i] = set.bytes[size_t(i)];
    append_node(LastNode::Consuming, node, kClassNodeBytes);
}

// Appends a node; a pending closure code (met as a character) goes in front
// of it under the same rules as a written closure.
void PatternCompiler::append_node(LastNode kind, const uint8_t* bytes, int count)
{
    m_last_start = int32_t(m_nodes.size());
    m_nodes.append(reinterpret_cast<const char*>(bytes), size_t(count));
    m_last = kind;
    m_last_has_closure = false;
    if (m_pending_closure) {
        uint8_t code = m_pending_closure;
        m_pending_closure = 0;
        apply_closure(code);
    }
}

// Closures after each kind of node:
//   consuming node (literal, any, class)   code inserted in front of it
//   anchor, or a node with a closure       the compilation fails
//   tag mark                               accepted and ignored: a tag mark
//                                          consumes nothing, so repeating it
//                                          changes nothing ("@*" is "@")
//   no node yet                            the compilation fails
void PatternCompiler::apply_closure(uint8_t code)
{
    if (m_pending_closure || m_last == LastNode::None || m_last == LastNode::Anchor || m_last_has_closure) {
        fail();
        return;
    }
    m_last_has_closure = true;
    if (m_last == LastNode::Tag)
        return;
    m_nodes.insert(m_nodes.begin() + m_last_start, char(code));
}

} // namespace quillbox
