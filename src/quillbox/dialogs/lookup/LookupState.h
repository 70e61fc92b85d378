// The module-wide state of the table lookup (QBTABLELOOKUP and its dialog
// procedure TABLELOOKUPLISTDLG).
//
// The texts, the font settings and the page lines live from module start to
// module end; the column table, the fonts, the hook and the dialog's
// handles exist only while a call runs. The dialog is modal and all of its
// state is here, so one lookup can be open at a time.
#pragma once

#include "quillbox/dialogs/lookup/ColumnTable.h"
#include "quillbox/frame/ModuleObject.h"
#include "quillbox/text/TextString.h"
#include "win/windows.h"

#include <cstdint>
#include <optional>

namespace quillbox {

// Control ids of the lookup templates.
constexpr int16_t kSearchBox = 101;
constexpr int16_t kKeyFieldCombo = 102;
constexpr int16_t kScrollBar = 103;
constexpr int16_t kPageList = 105;
constexpr int16_t kFindPrevButton = 111;
constexpr int16_t kFindNextButton = 112;
constexpr int16_t kRecordCounter = 113;
constexpr int16_t kRecordViewButton = 114;
constexpr int16_t kFirstUserButton = 115; // 115 to 118

inline constexpr const char* kDefaultLookupFace = "MS Sans Serif";

struct LookupState {
    LookupState();

    TextString title;
    TextString page_text;        // the last page the host sent (command 991)
    TextString key_field;        // field name of the search-and-sort column
    TextString key_label;        // its label, as the combo box shows it
    TextString last_search_text; // the search box after its last change
    int16_t selected_line = -1;  // index on the page; the call's result
    int32_t record_count = 0;    // the dialog's copies of "NumRecords"
    int32_t record_number = 0;   // and "RecordNo"
    int16_t page_lines = 12;     // list lines that fit; kept between calls
    win::HFONT heading_font = 0;
    win::HFONT list_font = 0;
    win::HWND host = 0;
    win::HWND dialog = 0;
    win::HWND scroll_bar = 0;
    win::HHOOK keyboard_hook = 0;
    int16_t control_key_down = 0;
    int16_t moved_down_by_key = 0; // which line command 994 selects
    TextString font_face;
    int16_t font_size = 8;         // points
    int16_t font_bold = 1;
    std::optional<ColumnTable> columns; // only during a call
};

extern ModuleObject<LookupState> g_lookup;

} // namespace quillbox
