// The template of the table lookup, chosen from the configuration
// variables the caller set before the call:
//
//   "TableLookupUserButton4" set                 -> "TABLELOOKUPUSER4"
//   "TableLookupNoDetail" = "1", Button1 set     -> "TABLELOOKUPUSER"
//   "TableLookupNoDetail" = "1", Button1 empty   -> "TABLELOOKUP"
//   otherwise, Button1 and Button3 set           -> "TABLELOOKUPUSERDETAIL3"
//   otherwise, Button1 set                       -> "TABLELOOKUPUSERDETAIL"
//   otherwise                                    -> "TABLELOOKUPDETAIL"
#pragma once

namespace quillbox {

struct LookupConfiguration {
    const char* no_detail;    // "TableLookupNoDetail"
    const char* user_button1; // "TableLookupUserButton1"
    const char* user_button3;
    const char* user_button4;
};

// Null texts read as empty.
const char* lookup_template(const LookupConfiguration& configuration);

} // namespace quillbox
