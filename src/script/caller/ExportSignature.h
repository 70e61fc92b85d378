// The signatures of all exports, as the generic caller needs them: generated
// from the export table (exports.tab) into ExportSignatures.cpp.
#pragma once

#include "win/windows.h"

#include <cstddef>
#include <cstdint>

namespace script {

enum class Kind : uint8_t { Void, I16, U16, I32, F64, Hwnd, Str, PI16, PI32, LParam };

// One argument as the invoker passes it; which member counts follows the kind.
union Argument {
    int64_t integer;
    double number;
    const char* text;
    int16_t* short_pointer;
    int32_t* long_pointer;
};

struct Result {
    Kind kind = Kind::Void;
    int64_t integer = 0;
    double number = 0;
    const char* text = nullptr;
};

using Invoker = Result (*)(win::FARPROC address, const Argument* arguments);

struct ExportSignature {
    const char* name;
    uint16_t ordinal;
    Kind result;
    const Kind* parameters;
    const char* const* parameter_names;
    size_t parameter_count;
    bool built;
    bool secret; // a transcript shows the result as asterisks
    Invoker invoke;
};

extern const ExportSignature kExportSignatures[];
extern const size_t kExportSignatureCount;

// The signature of an export by name, or null.
const ExportSignature* find_export_signature(const char* name);
const char* kind_name(Kind kind);

} // namespace script
