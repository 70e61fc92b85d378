// The entry of the table sources' object: the table of its functions, with
// what it was built for (TableSources.h).
#include "host/TableSources.h"

namespace {

constexpr host::TableSourceFunctions kFunctions {
    host::kTableSourcesVersion,
    sizeof(host::TableSourceFunctions),
    QUILLBOX_RELEASE,
    &host::open_paradox_table,
    &host::open_sqlite_table,
    &host::open_postgresql_table,
    &host::write_sample_paradox,
    &host::write_sqlite_table,
    &host::write_postgresql_table,
};

} // namespace

extern "C" const host::TableSourceFunctions* quillbox_table_sources()
{
    return &kFunctions;
}
