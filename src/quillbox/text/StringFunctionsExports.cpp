// The QBSTRING exports: thin C entries into the module-wide StringFunctions.
#include "quillbox.h"
#include "quillbox/text/StringFunctions.h"

using quillbox::g_string_functions;

extern "C" {

// Mode picks the end: stripping blanks from " a " gives " a" with mode 1, "a " with mode 2 and "a"
// with mode 0.
const char* QBSTRINGSTRIP(const char* text, const char* chars, int16_t mode)
{
    return g_string_functions->strip(text, chars, mode);
}

const char* QBSTRINGSEARCHR(const char* text, const char* search, int16_t* position)
{
    return g_string_functions->reverse_search(text, search, position);
}

// The position is read and written through the same pointer, so searching on for the next
// occurrence means advancing it first; otherwise the same one is found again.
const char* QBSTRINGSEARCH(const char* text, const char* search, int16_t* position)
{
    return g_string_functions->search(text, search, position);
}

// Removing 3 characters from position 2 of "abcdef" leaves "aef".
const char* QBSTRINGREMOVE(const char* text, int16_t position, int16_t count)
{
    return g_string_functions->remove(text, position, count);
}

const char* QBSTRINGINSERT(const char* text, const char* insertion, int16_t position)
{
    return g_string_functions->insert(text, insertion, position);
}

// In literal mode, "abab" with search "b", position 3 and replacement "X" gives "abaX".
const char* QBSTRINGREPLACE(const char* text, const char* search, int16_t position, const char* replacement)
{
    return g_string_functions->replace(text, search, position, replacement);
}

const char* QBSTRINGREPLACEALL(const char* text, const char* search, const char* replacement)
{
    return g_string_functions->replace_all(text, search, replacement);
}

// Occurrences don't overlap: "aa" is counted twice in "aaaa".
int16_t QBSTRINGCOUNT(const char* text, const char* search)
{
    return g_string_functions->count(text, search);
}

int16_t QBSTRINGGETCOUNT(void)
{
    return g_string_functions->last_count();
}

void QBSTRINGSETCASESENSITIVE(int16_t flag)
{
    g_string_functions->set_case_sensitive(flag);
}

void QBSTRINGSETREGX(void)
{
    g_string_functions->set_pattern_mode();
}

} // extern "C"
