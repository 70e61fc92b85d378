// TextStreamBuffer: the output stream of one TextString.
//
// A stream buffer without a put area: every character or block written goes
// straight to TextString::append, so the string's length follows the writes
// and the usual cuts (capacity, 32767) apply. Writes that are cut are still
// reported as consumed, so the stream never turns bad and later writes
// behave alike. The std::ostream it carries keeps its formatting state
// between writes. Internal to the text engine.
#pragma once

#include <ostream>
#include <streambuf>

namespace quillbox {

class TextString;

class TextStreamBuffer final : public std::streambuf {
public:
    explicit TextStreamBuffer(TextString& owner);
    TextStreamBuffer(const TextStreamBuffer&) = delete;
    TextStreamBuffer& operator=(const TextStreamBuffer&) = delete;

    std::ostream& stream() { return m_stream; }

protected:
    int_type overflow(int_type character) override;
    std::streamsize xsputn(const char_type* characters, std::streamsize count) override;

private:
    TextString& m_owner;
    std::ostream m_stream;
};

} // namespace quillbox
