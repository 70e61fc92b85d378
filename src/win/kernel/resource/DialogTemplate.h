// A dialog template as the dialog manager uses it, and the parser of the
// binary DIALOG resource (the Windows 3.x DLGTEMPLATE layout) into it.
//
// The binary layout, little-endian, no padding:
//   header: DWORD style, BYTE item count, WORD x, y, cx, cy,
//           menu name, class name, caption,
//           and when the style has DS_SETFONT: WORD point size, face name;
//   each item: WORD x, y, cx, cy, WORD id, DWORD style, class, text,
//           BYTE count of creation data, then that many bytes.
// Names and texts are NUL-terminated strings. The menu name may also be the
// byte 0xFF followed by a WORD ordinal (kept as "#n"); a single zero byte means
// "none". An item's class is one byte 0x80..0x85 naming a predefined class, or
// a NUL-terminated class name.
#pragma once

#include "win/types.h"
#include "win/user/api/dialogs.h" // DS_SETFONT

#include <span>
#include <string>
#include <vector>

namespace win {

// The atoms of the predefined control classes in an item's class field.
constexpr BYTE kClassAtomButton = 0x80;
constexpr BYTE kClassAtomEdit = 0x81;
constexpr BYTE kClassAtomStatic = 0x82;
constexpr BYTE kClassAtomListBox = 0x83;
constexpr BYTE kClassAtomScrollBar = 0x84;
constexpr BYTE kClassAtomComboBox = 0x85;

struct DialogItemTemplate {
    short x = 0, y = 0, cx = 0, cy = 0; // dialog units
    WORD id = 0;
    DWORD style = 0;                     // as stored; WS_CHILD is added by the dialog manager
    BYTE class_atom = 0;                 // kClassAtom..., or 0 when the class was given by name
    std::string class_name;              // always set: "BUTTON", "EDIT", "STATIC", "LISTBOX",
                                         // "SCROLLBAR", "COMBOBOX" for the atoms, else the name
    std::string text;
    std::vector<BYTE> extra;             // creation data (usually empty)
};

struct DialogTemplate {
    DWORD style = 0;
    short x = 0, y = 0, cx = 0, cy = 0; // dialog units
    std::string menu;                    // empty: none; "#n" for an ordinal
    std::string class_name;              // empty: the dialog class
    std::string caption;
    WORD point_size = 0;                 // only with DS_SETFONT; 0 otherwise
    std::string face;                    // only with DS_SETFONT; empty otherwise
    std::vector<DialogItemTemplate> items;
};

enum class TemplateError {
    None,
    NotFound,   // no such template in the module (load_dialog_template only)
    Truncated,  // the bytes end inside the header, an item or a string
    Malformed,  // an unknown class atom, or a negative width or height
};

// A short English description ("truncated template" ...), never null.
const char* template_error_text(TemplateError error);

// Parses bytes into out. Never reads outside bytes. On an error out is left
// in an unspecified but valid state. Bytes after the last item are ignored
// (resources may be padded).
TemplateError parse_dialog_template(std::span<const BYTE> bytes, DialogTemplate& out);

// Finds the DIALOG resource of instance by name (or MAKEINTRESOURCE number),
// as FindResource does, and parses it.
TemplateError load_dialog_template(HINSTANCE instance, LPCSTR name, DialogTemplate& out);

} // namespace win
