#include "quillbox/dialogs/entry/EntryState.h"

#include "quillbox/dialogs/entry/SecretText.h"
#include "quillbox/frame/ModuleInitialisers.h"

namespace quillbox {

constinit ModuleObject<EntryState> g_entry;

EntryState::EntryState()
    : number_pattern("-?[0-9].*")
{
}

void construct_entry_dialogs()
{
    g_entry.construct();
}

// The last entry may have been a password: its characters do not outlive
// the module in freed memory.
void destroy_entry_dialogs()
{
    if (!g_entry.is_live())
        return;
    wipe_text(g_entry->result);
    wipe_text(g_entry->initial_text);
    g_entry.destroy();
}

} // namespace quillbox
