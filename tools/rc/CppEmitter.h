// Writes compiled resources as a C++ source: one byte array and its size in
// namespace quillbox (see src/quillbox/resources/QuillboxResources.h).
#pragma once

#include "ResourceBuilder.h"

#include <ostream>
#include <string_view>

namespace rc {

void write_cpp_source(const Bytes& bytes, std::string_view script_name, std::ostream& out);

} // namespace rc
