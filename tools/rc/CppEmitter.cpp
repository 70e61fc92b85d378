#include "CppEmitter.h"

#include <cstdio>

namespace rc {

void write_cpp_source(const Bytes& bytes, std::string_view script_name, std::ostream& out, const CppNames& names)
{
    const size_t slash = script_name.find_last_of('/');
    if (slash != std::string_view::npos)
        script_name.remove_prefix(slash + 1);
    out << "// Generated from " << script_name << " by tools/rc; do not edit.\n"
        << "#include \"" << names.header << "\"\n\n"
        << "namespace " << names.name_space << " {\n\n"
        << "alignas(4) const unsigned char " << names.name << "[] = {";
    char number[8];
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % 16 == 0)
            out << "\n   ";
        std::snprintf(number, sizeof number, " 0x%02x,", bytes[i]);
        out << number;
    }
    out << "\n};\n\nconst size_t " << names.name << "Size = sizeof(" << names.name << ");\n\n"
        << "} // namespace " << names.name_space << "\n";
}

} // namespace rc
