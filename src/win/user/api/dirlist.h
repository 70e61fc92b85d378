// Directory listing into list boxes and combo boxes of a dialog.
#pragma once

#include "win/user/api/messages.h"

namespace win {

// ---- Directory listing -----------------------------------------------------------------------
constexpr UINT DDL_READWRITE = 0x0000;
constexpr UINT DDL_READONLY = 0x0001;
constexpr UINT DDL_HIDDEN = 0x0002;
constexpr UINT DDL_SYSTEM = 0x0004;
constexpr UINT DDL_DIRECTORY = 0x0010;
constexpr UINT DDL_ARCHIVE = 0x0020;
constexpr UINT DDL_POSTMSGS = 0x2000;
constexpr UINT DDL_DRIVES = 0x4000;
constexpr UINT DDL_EXCLUSIVE = 0x8000;

// ---- Directory listing ------------------------------------------------------------------------
// DlgDirList fills a list box (LB_RESETCONTENT, then LB_DIR) from a path with a
// file pattern ("C:\\DATA\\*.DB", "..", "C:", "*.TXT", empty for *.*): a
// drive or directory in it becomes the current drive and directory (a last
// component naming a directory is entered, listing *.*). The static control
// shows the current directory in lower case. path_spec is rewritten to its
// file pattern when that fits in it. 0 (nothing changed) for a path that
// does not exist. list_id or static_id 0: that part is left out.
// LB_DIR entries: files as found ("NAME.TXT"), directories "[NAME]" (with
// "[..]" below the root), drives "[-c-]".
int DlgDirList(HWND dialog, LPSTR path_spec, int list_id, int static_id, UINT file_type);
int DlgDirListComboBox(HWND dialog, LPSTR path_spec, int combo_id, int static_id, UINT file_type);
// The selected entry in the form a path takes: "NAME\\" for a directory,
// "c:" for a drive (TRUE), "NAME.EXT" for a file, "NAME." for a file without
// extension (FALSE). DlgDirSelect assumes a buffer of 128 bytes; the Ex forms
// take its size. No selection: an empty text and FALSE.
BOOL DlgDirSelect(HWND dialog, LPSTR buffer, int list_id);
BOOL DlgDirSelectEx(HWND dialog, LPSTR buffer, int size, int list_id);
BOOL DlgDirSelectComboBox(HWND dialog, LPSTR buffer, int combo_id);
BOOL DlgDirSelectComboBoxEx(HWND dialog, LPSTR buffer, int size, int combo_id);

} // namespace win
