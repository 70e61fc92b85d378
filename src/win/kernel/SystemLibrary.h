// A system library opened the first time the layer needs it, not when the
// layer is loaded: a program that never draws text or writes a picture then
// never maps FreeType, fontconfig or libpng and the libraries beneath them.
//
// A library's functions are gathered in a table whose members are named and
// typed after the functions themselves, from a list macro:
//
//     #define FREETYPE_FUNCTIONS(F) F(FT_Init_FreeType) F(FT_New_Face)
//     struct FreeTypeFunctions { FREETYPE_FUNCTIONS(QUILLBOX_LIBRARY_MEMBER) };
//     bool bind(void* library, FreeTypeFunctions& table)
//     { return FREETYPE_FUNCTIONS(QUILLBOX_LIBRARY_BIND) true; }
//
// and open_system_library("libfreetype.so.6") gives the handle to bind.
#pragma once

#include <dlfcn.h>

// A member of a function table: a pointer of the function's own type.
#define QUILLBOX_LIBRARY_MEMBER(name) decltype(&::name) name = nullptr;
// Looks a member up in the handle `library` into `table`; one term of an && chain.
#define QUILLBOX_LIBRARY_BIND(name) \
    (table.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name))) != nullptr &&

namespace win {

// The library by its file name (its soname), opened on the loader's search
// path and kept for the rest of the process; null when it is not there.
inline void* open_system_library(const char* soname)
{
    return dlopen(soname, RTLD_NOW | RTLD_LOCAL);
}

} // namespace win
