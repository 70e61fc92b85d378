#include "quillbox/dialogs/lookup/LookupState.h"

#include "quillbox/frame/ModuleInitialisers.h"

namespace quillbox {

constinit ModuleObject<LookupState> g_lookup;

LookupState::LookupState()
    : font_face(kDefaultLookupFace)
{
}

void construct_table_lookup()
{
    g_lookup.construct();
}

void destroy_table_lookup()
{
    g_lookup.destroy();
}

} // namespace quillbox
