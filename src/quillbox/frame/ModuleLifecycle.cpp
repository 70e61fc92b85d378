#include "quillbox/frame/ModuleLifecycle.h"

#include "quillbox/frame/ModuleInitialisers.h"

namespace quillbox {
namespace {

// The order matters: later parts may read what earlier ones established, and
// destruction runs backwards through the same table.
constexpr ModuleInitialiser kInitialisers[] = {
    {"method scanner", construct_method_scanner, destroy_method_scanner},
    {"variable store", construct_variable_store, destroy_variable_store},
    {"table lookup", construct_table_lookup, destroy_table_lookup},
    {"host utilities", construct_host_utilities, destroy_host_utilities},
    {"two-column list", construct_two_column_list, destroy_two_column_list},
    {"check boxes", construct_check_boxes, destroy_check_boxes},
    {"serial port", construct_serial_port, destroy_serial_port},
    {"common dialog wrappers", construct_common_dialogs, destroy_common_dialogs},
    {"string functions", construct_string_functions, destroy_string_functions},
    {"text file reader", construct_text_file_readers, destroy_text_file_readers},
    {"message dialogs", construct_message_dialogs, destroy_message_dialogs},
    {"file browser", construct_browser_state, destroy_browser_state},
    {"multi-selection list", construct_multi_selection_list, destroy_multi_selection_list},
    {"login dialog", construct_login_dialog, destroy_login_dialog},
    {"value entry dialogs", construct_entry_dialogs, destroy_entry_dialogs},
    {"single-choice list", construct_single_choice_list, destroy_single_choice_list},
    {"separators", construct_separators, destroy_separators},
    {"communications settings dialog", construct_communication_dialog, destroy_communication_dialog},
    {"search dialog", construct_search_dialog, destroy_search_dialog},
};

LifecycleObserver g_observer = nullptr;
bool g_live = false;

} // namespace

const ModuleInitialiser* module_initialisers(size_t& count)
{
    count = sizeof kInitialisers / sizeof kInitialisers[0];
    return kInitialisers;
}

void set_lifecycle_observer(LifecycleObserver observer)
{
    g_observer = observer;
}

void construct_module_objects()
{
    if (g_live)
        return;
    for (const ModuleInitialiser& initialiser : kInitialisers) {
        initialiser.construct();
        if (g_observer)
            g_observer(initialiser.module, LifecycleStep::Constructed);
    }
    g_live = true;
}

void destroy_module_objects()
{
    if (!g_live)
        return;
    g_live = false;
    for (size_t i = sizeof kInitialisers / sizeof kInitialisers[0]; i-- > 0;) {
        kInitialisers[i].destroy();
        if (g_observer)
            g_observer(kInitialisers[i].module, LifecycleStep::Destroyed);
    }
}

bool module_objects_live()
{
    return g_live;
}

} // namespace quillbox
