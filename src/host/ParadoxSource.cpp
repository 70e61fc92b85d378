// Paradox tables through pxlib: opened, read once in record order (the
// order pxlib reads fastest) into a MemoryTable, and closed again.
#include "host/MemoryTable.h"

// pxlib's header declares C functions without saying so.
extern "C" {
#include <paradox.h>
}

#include <cstdio>

namespace host {
namespace {

struct ParadoxDocument {
    pxdoc_t* doc = nullptr;
    ~ParadoxDocument()
    {
        if (doc) {
            PX_close(doc);
            PX_delete(doc);
        }
    }
};

bool is_number_type(int type)
{
    switch (type) {
    case pxfShort:
    case pxfLong:
    case pxfAutoInc:
    case pxfNumber:
    case pxfCurrency: return true;
    default: return false;
    }
}

// The types pxlib hands back as a long or a double; every other value is a
// string it allocated.
bool is_long_value(int type)
{
    return type == pxfShort || type == pxfLong || type == pxfDate || type == pxfTime || type == pxfLogical
        || type == pxfAutoInc;
}

bool is_double_value(int type)
{
    return type == pxfTimestamp || type == pxfNumber || type == pxfCurrency;
}

std::string format_double(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

std::string value_text(pxdoc_t* doc, const pxval_t& value)
{
    if (value.isnull)
        return {};
    switch (value.type) {
    case pxfLogical: return value.value.lval ? "True" : "False";
    case pxfDate: {
        char* text = PX_date2string(doc, value.value.lval, "Y-m-d");
        std::string result = text ? text : "";
        doc->free(doc, text);
        return result;
    }
    default: break;
    }
    if (is_long_value(value.type))
        return std::to_string(value.value.lval);
    if (is_double_value(value.type))
        return format_double(value.value.dval);
    // pxlib ends every string with a NUL; alpha fields are padded with NULs.
    return value.value.str.val ? std::string(value.value.str.val) : std::string();
}

void free_record(pxdoc_t* doc, pxval_t** values, int count)
{
    for (int i = 0; i < count; ++i) {
        if (!values[i])
            continue;
        if (!values[i]->isnull && !is_long_value(values[i]->type) && !is_double_value(values[i]->type))
            doc->free(doc, values[i]->value.str.val);
        doc->free(doc, values[i]);
    }
    doc->free(doc, values);
}

void quiet_errors(pxdoc_t*, int, const char*, void*)
{
}

} // namespace

std::unique_ptr<TableSource> open_paradox_table(const std::string& path, std::string& error)
{
    ParadoxDocument paradox;
    paradox.doc = PX_new3(quiet_errors, nullptr, nullptr, nullptr, nullptr);
    if (!paradox.doc || PX_open_file(paradox.doc, path.c_str()) < 0) {
        error = path + ": not a Paradox table that can be read";
        return nullptr;
    }
    const int field_count = PX_get_num_fields(paradox.doc);
    const int record_count = PX_get_num_records(paradox.doc);
    std::vector<TableField> fields;
    for (int i = 0; i < field_count; ++i) {
        const pxfield_t* field = PX_get_field(paradox.doc, i);
        fields.push_back({field && field->px_fname ? field->px_fname : "",
                          field && is_number_type(field->px_ftype) ? FieldKind::Number : FieldKind::Text});
    }
    auto table = std::make_unique<MemoryTable>(std::move(fields));
    std::vector<std::string> values(static_cast<size_t>(field_count));
    for (int r = 0; r < record_count; ++r) {
        pxval_t** record = PX_retrieve_record(paradox.doc, r);
        if (!record) {
            error = path + ": record " + std::to_string(r + 1) + " cannot be read";
            return nullptr;
        }
        for (int i = 0; i < field_count; ++i)
            values[static_cast<size_t>(i)] = record[i] ? value_text(paradox.doc, *record[i]) : "";
        free_record(paradox.doc, record, field_count);
        table->add_record(values);
    }
    return table;
}

} // namespace host
