// Writes compiled resources as a C++ source: one byte array and its size,
// NAME and NAMESize in a namespace, declared by a header the source includes
// (by default the library's: src/quillbox/resources/QuillboxResources.h).
#pragma once

#include "ResourceBuilder.h"

#include <ostream>
#include <string>
#include <string_view>

namespace rc {

struct CppNames {
    std::string header = "quillbox/resources/QuillboxResources.h";
    std::string name_space = "quillbox";
    std::string name = "kQuillboxResources";
};

void write_cpp_source(const Bytes& bytes, std::string_view script_name, std::ostream& out,
                      const CppNames& names = {});

} // namespace rc
