// COMMDLG: the layer's own common dialogs for opening a file, choosing a
// colour and choosing a font, with the records and flags of Windows 3.1.
//
// The records keep the field order and types of the 16-bit records; their
// pointers are the platform's, so sizeof differs from the 16-bit size. A
// caller puts the 16-bit size into lStructSize (72, 32 and 46), as a Windows
// 3.1 program does; any other value fails with CDERR_STRUCTSIZE. Hooks and
// custom templates are not offered: ENABLEHOOK and ENABLETEMPLATE flags fail
// with CDERR_NOHOOK / CDERR_NOTEMPLATE.
//
// Each dialog is modal, owned by hwndOwner, built from an in-memory template
// and driven like any dialog of the layer (the robot reaches its controls by
// the ids below). Results are written only after OK; Cancel, the close box
// and Escape leave the caller's record as it was and return FALSE with
// CommDlgExtendedError() 0.
#pragma once

#include "win/gdi/gdi.h"
#include "win/types.h"
#include "win/user/api/dialogs.h"

#include <string>

namespace win {

// ---- Errors (CommDlgExtendedError) -------------------------------------------------
constexpr DWORD CDERR_DIALOGFAILURE = 0xFFFF;
constexpr DWORD CDERR_STRUCTSIZE = 0x0001;
constexpr DWORD CDERR_INITIALIZATION = 0x0002;
constexpr DWORD CDERR_NOTEMPLATE = 0x0003;
constexpr DWORD CDERR_NOHOOK = 0x000B;
constexpr DWORD FNERR_SUBCLASSFAILURE = 0x3001;
constexpr DWORD FNERR_INVALIDFILENAME = 0x3002;
constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;
constexpr DWORD CFERR_NOFONTS = 0x2001;
constexpr DWORD CFERR_MAXLESSTHANMIN = 0x2002;

// The error of the last common dialog call: 0 after success or Cancel.
DWORD CommDlgExtendedError();

// ---- Open file -----------------------------------------------------------------------
constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_SHOWHELP = 0x00000010;
constexpr DWORD OFN_ENABLEHOOK = 0x00000020;
constexpr DWORD OFN_ENABLETEMPLATE = 0x00000040;
constexpr DWORD OFN_ENABLETEMPLATEHANDLE = 0x00000080;
constexpr DWORD OFN_NOVALIDATE = 0x00000100;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_EXTENSIONDIFFERENT = 0x00000400;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_SHAREAWARE = 0x00004000;
constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000;
constexpr DWORD OFN_NOTESTFILECREATE = 0x00010000;

constexpr DWORD kOpenFileNameSize = 72; // the 16-bit record's size

struct OPENFILENAME {
    DWORD lStructSize = 0;           // kOpenFileNameSize
    HWND hwndOwner = 0;
    HINSTANCE hInstance = 0;
    LPCSTR lpstrFilter = nullptr;    // pairs of NUL-terminated description, patterns (";"-separated); two NULs end it
    LPSTR lpstrCustomFilter = nullptr;
    DWORD nMaxCustFilter = 0;
    DWORD nFilterIndex = 0;          // 1-based; 0 reads as 1; set to the type chosen
    LPSTR lpstrFile = nullptr;       // in: the initial file name; out: the full path chosen
    DWORD nMaxFile = 0;              // its size, NUL included
    LPSTR lpstrFileTitle = nullptr;  // out: the file name alone (may be null)
    DWORD nMaxFileTitle = 0;
    LPCSTR lpstrInitialDir = nullptr; // null or empty: the current directory
    LPCSTR lpstrTitle = nullptr;      // null: "Open"
    DWORD Flags = 0;
    UINT nFileOffset = 0;            // out: where the name begins in lpstrFile
    UINT nFileExtension = 0;         // out: where the extension begins (the length when there is none)
    LPCSTR lpstrDefExt = nullptr;    // added to a name typed without extension
    LPARAM lCustData = 0;
    void* lpfnHook = nullptr;
    LPCSTR lpTemplateName = nullptr;
};

// TRUE when the user chose a file with OK. A path that does not fit
// nMaxFile fails with FNERR_BUFFERTOOSMALL, the needed size in the first two
// bytes of lpstrFile. The chosen path is lower-cased, as the dialog shows it.
BOOL GetOpenFileName(OPENFILENAME* record);
// The same dialog for a name to save under ("Save As"): the file need not
// exist, its directory must; with OFN_OVERWRITEPROMPT an existing file is
// chosen only after Yes in a message box. A new name keeps the case it was
// typed in (an existing file's path is lower-cased as for open).
BOOL GetSaveFileName(OPENFILENAME* record);
// The layer's own folder form of the dialog ("Choose Directory"): the file
// list and the file types are hidden; OK chooses the directory that the File
// Name box names, or the one listed when the box is empty. The path ends in
// "\\" and is lower-cased; nFileOffset is its length.
BOOL get_folder_name(OPENFILENAME* record);

// Control ids of the open-file dialog.
constexpr int kOpenFileNameEdit = 0x480;   // edt1 "File Name"
constexpr int kOpenFileList = 0x460;       // lst1 the files
constexpr int kOpenDirectoryList = 0x461;  // lst2 the directories
constexpr int kOpenDirectoryText = 0x440;  // stc1 the current directory
constexpr int kOpenFileTypeList = 0x470;   // cmb1 "List Files of Type"
constexpr int kOpenDriveList = 0x471;      // cmb2 "Drives"
constexpr int kOpenReadOnlyCheck = 0x410;  // chx1 "Read Only" (hidden with OFN_HIDEREADONLY)

// ---- Colour -------------------------------------------------------------------------
constexpr DWORD CC_RGBINIT = 0x00000001;
constexpr DWORD CC_FULLOPEN = 0x00000002;
constexpr DWORD CC_PREVENTFULLOPEN = 0x00000004;
constexpr DWORD CC_SHOWHELP = 0x00000008;
constexpr DWORD CC_ENABLEHOOK = 0x00000010;
constexpr DWORD CC_ENABLETEMPLATE = 0x00000020;
constexpr DWORD CC_ENABLETEMPLATEHANDLE = 0x00000040;

constexpr DWORD kChooseColorSize = 32; // the 16-bit record's size

struct CHOOSECOLOR {
    DWORD lStructSize = 0;          // kChooseColorSize
    HWND hwndOwner = 0;
    HWND hInstance = 0;
    COLORREF rgbResult = 0;         // in with CC_RGBINIT: the initial colour; out: the colour chosen
    COLORREF* lpCustColors = nullptr; // 16 custom colours, in and out (after OK); required
    DWORD Flags = 0;
    LPARAM lCustData = 0;
    void* lpfnHook = nullptr;
    LPCSTR lpTemplateName = nullptr;
};

BOOL ChooseColor(CHOOSECOLOR* record);

// Control ids of the colour dialog.
constexpr int kColorBasicFirst = 0x300;  // the 48 basic colours, 8 columns of 6 rows, row by row
constexpr int kColorBasicCount = 48;
constexpr int kColorCustomFirst = 0x340; // the 16 custom colours, 8 columns of 2 rows
constexpr int kColorCustomCount = 16;
constexpr int kColorDefine = 0x2CF;      // "Define Custom Colors >>" (disabled with CC_PREVENTFULLOPEN)
constexpr int kColorHue = 0x2BF;         // edits of the full part: hue 0..239, saturation and
constexpr int kColorSaturation = 0x2C0;  // luminosity 0..240, red, green and blue 0..255
constexpr int kColorLuminosity = 0x2C1;
constexpr int kColorRed = 0x2C2;
constexpr int kColorGreen = 0x2C3;
constexpr int kColorBlue = 0x2C4;
constexpr int kColorSample = 0x2C5;      // static: the current colour
constexpr int kColorAdd = 0x2C8;         // "Add to Custom Colors"

// Hue, saturation and luminosity on the scales of the colour dialog
// (hue 0..239, the others 0..240).
struct HlsColor {
    int hue = 0;
    int saturation = 0;
    int luminosity = 0;
};
HlsColor rgb_to_hls(COLORREF color);
COLORREF hls_to_rgb(HlsColor hls);

// ---- Font -----------------------------------------------------------------------------
constexpr DWORD CF_SCREENFONTS = 0x00000001;
constexpr DWORD CF_PRINTERFONTS = 0x00000002;
constexpr DWORD CF_BOTH = CF_SCREENFONTS | CF_PRINTERFONTS;
constexpr DWORD CF_SHOWHELP = 0x00000004;
constexpr DWORD CF_ENABLEHOOK = 0x00000008;
constexpr DWORD CF_ENABLETEMPLATE = 0x00000010;
constexpr DWORD CF_ENABLETEMPLATEHANDLE = 0x00000020;
constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
constexpr DWORD CF_USESTYLE = 0x00000080;
constexpr DWORD CF_EFFECTS = 0x00000100;
constexpr DWORD CF_APPLY = 0x00000200;
constexpr DWORD CF_ANSIONLY = 0x00000400;
constexpr DWORD CF_NOVECTORFONTS = 0x00000800;
constexpr DWORD CF_NOSIMULATIONS = 0x00001000;
constexpr DWORD CF_LIMITSIZE = 0x00002000;
constexpr DWORD CF_FIXEDPITCHONLY = 0x00004000;
constexpr DWORD CF_WYSIWYG = 0x00008000;
constexpr DWORD CF_FORCEFONTEXIST = 0x00010000;
constexpr DWORD CF_SCALABLEONLY = 0x00020000;
constexpr DWORD CF_TTONLY = 0x00040000;
constexpr DWORD CF_NOFACESEL = 0x00080000;
constexpr DWORD CF_NOSTYLESEL = 0x00100000;
constexpr DWORD CF_NOSIZESEL = 0x00200000;

constexpr UINT SIMULATED_FONTTYPE = 0x8000;
constexpr UINT PRINTER_FONTTYPE = 0x4000;
constexpr UINT SCREEN_FONTTYPE = 0x2000;
constexpr UINT BOLD_FONTTYPE = 0x0100;
constexpr UINT ITALIC_FONTTYPE = 0x0200;
constexpr UINT REGULAR_FONTTYPE = 0x0400;

constexpr DWORD kChooseFontSize = 46; // the 16-bit record's size

struct CHOOSEFONT {
    DWORD lStructSize = 0;         // kChooseFontSize
    HWND hwndOwner = 0;
    HDC hDC = 0;
    LOGFONT* lpLogFont = nullptr;  // in with CF_INITTOLOGFONTSTRUCT; out: the font chosen; required
    int16_t iPointSize = 0;        // out: tenths of a point
    DWORD Flags = 0;
    COLORREF rgbColors = 0;        // in and out with CF_EFFECTS
    LPARAM lCustData = 0;
    void* lpfnHook = nullptr;
    LPCSTR lpTemplateName = nullptr;
    HINSTANCE hInstance = 0;
    LPSTR lpszStyle = nullptr;     // with CF_USESTYLE: in and out, at least LF_FACESIZE bytes
    UINT nFontType = 0;            // out: *_FONTTYPE
    int16_t nSizeMin = 0;          // with CF_LIMITSIZE
    int16_t nSizeMax = 0;
};

// On OK the LOGFONT holds the face, a negative em height for the size at
// 96 dpi, the style's weight and italic flag, and (with CF_EFFECTS) the
// underline and strike-out flags. An initial positive lfHeight is a cell
// height, a negative one an em height, as CreateFont reads them.
BOOL ChooseFont(CHOOSEFONT* record);

// Control ids of the font dialog.
constexpr int kFontFaceList = 0x470;   // cmb1 the families (a sorted list box)
constexpr int kFontStyleList = 0x471;  // cmb2 the styles
constexpr int kFontSizeEdit = 0x472;   // cmb3 the size in points (an edit)
constexpr int kFontSizeList = 0x473;   // the common sizes
constexpr int kFontColorList = 0x474;  // cmb4 the 16 colours (with CF_EFFECTS)
constexpr int kFontStrikeOut = 0x410;  // chx1 (with CF_EFFECTS)
constexpr int kFontUnderline = 0x411;  // chx2 (with CF_EFFECTS)
constexpr int kFontSample = 0x444;     // stc5 "AaBbYyZz" in the font chosen

// ---- Placement ------------------------------------------------------------------------
// The colour and font dialogs open centred on their owner when it is shown,
// else on the screen. A host that places them (a caption and a screen
// position of its choosing) says so for the next one of them; the request is
// used up by that dialog. An empty caption keeps the dialog's own.
struct CommonDialogPlacement {
    std::string caption;
    bool positioned = false;
    POINT position{0, 0}; // screen coordinates of the top-left corner, when positioned
};
void set_next_common_dialog_placement(const CommonDialogPlacement& placement);

} // namespace win
