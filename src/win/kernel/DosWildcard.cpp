#include "win/kernel/DosWildcard.h"

#include "win/kernel/NameCase.h"

#include <vector>

namespace win {
namespace {

// True when the "?" at position i belongs to a run that ends at a "." or the end.
bool in_trailing_run(std::string_view pattern, size_t i)
{
    while (i < pattern.size() && pattern[i] == '?')
        ++i;
    return i == pattern.size() || pattern[i] == '.';
}

// Dynamic programming over (pattern position, name position), from the ends
// backwards, so that runs of "*" never cost more than pattern x name steps.
bool glob(std::string_view pattern, std::string_view name)
{
    const size_t m = name.size();
    std::vector<char> next(m + 1, 0); // row i + 1
    std::vector<char> row(m + 1, 0);  // row i
    next[m] = 1;                      // the empty pattern matches the empty rest
    for (size_t i = pattern.size(); i-- > 0;) {
        const char p = pattern[i];
        const bool optional = p == '?' && in_trailing_run(pattern, i);
        for (size_t j = m + 1; j-- > 0;) {
            bool match = false;
            if (p == '*')
                match = next[j] || (j < m && row[j + 1]);
            else if (p == '?')
                match = (j < m && name[j] != '.' && next[j + 1]) || (optional && (j == m || name[j] == '.') && next[j]);
            else
                match = j < m && ansi_fold_upper(p) == ansi_fold_upper(name[j]) && next[j + 1];
            row[j] = match;
        }
        std::swap(row, next);
    }
    return next[0];
}

} // namespace

bool match_dos_wildcard(std::string_view pattern, std::string_view name)
{
    const bool has_dot = name.find('.') != std::string_view::npos;
    if (pattern.size() >= 2 && pattern.ends_with(".*"))
        return glob(pattern, name) || (!has_dot && glob(pattern.substr(0, pattern.size() - 2), name));
    if (pattern.size() >= 2 && pattern.ends_with('.') && pattern != "..") {
        while (pattern.ends_with('.'))
            pattern.remove_suffix(1);
        return !has_dot && glob(pattern, name);
    }
    return glob(pattern, name);
}

} // namespace win
