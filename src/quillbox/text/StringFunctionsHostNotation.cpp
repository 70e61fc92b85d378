#include "quillbox/text/StringFunctionsHostNotation.h"

namespace quillbox {
namespace {

struct RewriteStep {
    const char* replaced;
    const char* by;
    int16_t count;
};

// The order matters: "@" must become "." before "&" becomes "@".
constexpr RewriteStep kSteps[] = {
    {"^^", "^", 1},
    {"++", "+", TextString::kReplaceAllCount},
    {"..", ".*", TextString::kReplaceAllCount},
    {"@", ".", TextString::kReplaceAllCount},
    {"&", "@", TextString::kReplaceAllCount},
};

} // namespace

TextString rewrite_host_pattern(const TextString& host_pattern)
{
    // A new string: case-sensitive whatever the host text's flag, so the
    // replacements see the characters exactly.
    TextString rewritten(host_pattern);
    for (const RewriteStep& step : kSteps) {
        int16_t position = 0;
        rewritten.replace(step.replaced, step.by, position, step.count);
    }
    return rewritten;
}

} // namespace quillbox
