// Table sources' objects that the host must refuse, one per way of being
// stale, chosen at build time: an object of another interface
// (STALE_INTERFACE), of another release (STALE_RELEASE), or without the
// entry (STALE_NO_ENTRY). Their tables hold no functions: the host must
// never get as far as calling one.
#include "host/TableSources.h"

#ifndef STALE_NO_ENTRY
namespace {

#ifdef STALE_INTERFACE
constexpr host::TableSourceFunctions kStale {host::kTableSourcesVersion + 1, sizeof(host::TableSourceFunctions) + 8,
                                             nullptr};
#else
constexpr host::TableSourceFunctions kStale {host::kTableSourcesVersion, sizeof(host::TableSourceFunctions), "0.0.0"};
#endif

} // namespace

extern "C" const host::TableSourceFunctions* quillbox_table_sources()
{
    return &kStale;
}
#else
extern "C" int quillbox_no_table_sources()
{
    return 0;
}
#endif
