// The two-column list (GETTWOCOLUMNLIST) as the rest of the library sees it.
//
// The table lookup shows the fields of the current record through
// GETTWOCOLUMNLIST in the view-only template "VIEWTABLEFIELDS" (OK only; the
// result is the initial text unchanged). It asks for that by setting the
// view-record-fields flag just before the call; every call clears the flag
// again, so it applies to exactly one call. No export sets it.
#pragma once

#include <cstdint>

namespace quillbox {

void set_view_record_fields(int16_t flag);
int16_t view_record_fields();

} // namespace quillbox
