#include "script/caller/ExportSignature.h"

#include <cstring>

namespace script {

const ExportSignature* find_export_signature(const char* name)
{
    for (size_t i = 0; i < kExportSignatureCount; ++i)
        if (std::strcmp(kExportSignatures[i].name, name) == 0)
            return &kExportSignatures[i];
    return nullptr;
}

const char* kind_name(Kind kind)
{
    switch (kind) {
    case Kind::Void: return "void";
    case Kind::I16: return "i16";
    case Kind::U16: return "u16";
    case Kind::I32: return "i32";
    case Kind::F64: return "f64";
    case Kind::Hwnd: return "hwnd";
    case Kind::Str: return "str";
    case Kind::PI16: return "pi16";
    case Kind::PI32: return "pi32";
    case Kind::LParam: return "lparam";
    }
    return "?";
}

} // namespace script
