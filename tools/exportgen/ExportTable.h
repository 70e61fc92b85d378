// The export table: one row per export of the library, read from exports.tab.
//
// Each row gives the ordinal, the exported name, the result kind, the
// parameters (kind and name, in declaration order), whether the export is
// built yet and whether its result is a secret that transcripts mask. Everything that lists exports (the C header, the version script,
// the ordinal table and the command's generic caller) is generated from it.
#pragma once

#include <string>
#include <vector>

struct ExportParameter {
    std::string kind; // i16 u16 i32 f64 hwnd str pi16 pi32 lparam
    std::string name;
};

struct ExportRow {
    int ordinal = 0;
    std::string name;
    std::string result; // void i16 u16 i32 f64 str hwnd
    std::vector<ExportParameter> parameters;
    bool built = false;
    bool secret = false;
};

// Reads the table; on a malformed line returns false with a message naming it.
bool read_export_table(const std::string& path, std::vector<ExportRow>& rows, std::string& error);

// The C type of a kind, as the header and the caller declare it.
const char* c_type_of_kind(const std::string& kind);
