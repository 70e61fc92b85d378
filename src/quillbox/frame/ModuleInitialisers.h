// The construct and destroy functions that the module-start sequence calls,
// one pair per part of the library. Each part defines its pair beside its
// module-wide objects.
#pragma once

namespace quillbox {

void construct_method_scanner();
void destroy_method_scanner();

void construct_variable_store();
void destroy_variable_store();

void construct_table_lookup();
void destroy_table_lookup();

void construct_string_functions();
void destroy_string_functions();

void construct_serial_port();
void destroy_serial_port();

void construct_string_functions();
void destroy_string_functions();

void construct_host_utilities();
void destroy_host_utilities();

void construct_text_file_readers();
void destroy_text_file_readers();

void construct_message_dialogs();
void destroy_message_dialogs();

void construct_common_dialogs();
void destroy_common_dialogs();

void construct_browser_state();
void destroy_browser_state();

void construct_login_dialog();
void destroy_login_dialog();

void construct_entry_dialogs();
void destroy_entry_dialogs();

void construct_separators();
void destroy_separators();

void construct_communication_dialog();
void destroy_communication_dialog();

void construct_search_dialog();
void destroy_search_dialog();

void construct_two_column_list();
void destroy_two_column_list();

void construct_check_boxes();
void destroy_check_boxes();

void construct_multi_selection_list();
void destroy_multi_selection_list();

void construct_single_choice_list();
void destroy_single_choice_list();

} // namespace quillbox
