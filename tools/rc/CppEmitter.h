// Writes compiled resources as a C++ source: one byte array and its size,
// by default quillbox::kQuillboxResources and kQuillboxResourcesSize (see
// src/quillbox/resources/QuillboxResources.h). Another module names its own
// namespace, array and the header that declares them.
#pragma once

#include "ResourceBuilder.h"

#include <ostream>
#include <string_view>

namespace rc {

struct CppNames {
    std::string_view header = "quillbox/resources/QuillboxResources.h";
    std::string_view name_space = "quillbox";
    std::string_view array = "kQuillboxResources"; // the size is ARRAY + "Size"
};

void write_cpp_source(const Bytes& bytes, std::string_view script_name, std::ostream& out,
                      const CppNames& names = {});

} // namespace rc
