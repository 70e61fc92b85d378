// The three common dialog wrappers: texts and small integers from the host
// turned into the common dialog's record, the dialog run between
// Begin3DCommonDialog and End3DCommonDialog, the outcome handed back as a
// text and through the caller's variables. Cancel leaves the variables as
// they were and gives the empty text. Null pointers read as 0 or empty and
// are not written.
#include "quillbox/browser/CommonDialogWrappers.h"

#include "quillbox.h"
#include "quillbox/frame/DialogServices.h"
#include "quillbox/frame/ModuleInitialisers.h"
#include "quillbox/text/TextTokenizer.h"
#include "win/windows.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

namespace quillbox {

constinit ModuleObject<CommonDialogResults> g_common_dialogs;

void construct_common_dialogs()
{
    g_common_dialogs.construct();
}

void destroy_common_dialogs()
{
    g_common_dialogs.destroy();
}

int16_t font_height_for_points(int16_t points)
{
    int32_t height = static_cast<int32_t>(points) * 1334 / 1000;
    return static_cast<int16_t>(-height);
}

win::LOGFONT wrapper_logfont(const char* face, int16_t bold, int16_t italic, int16_t underline, int16_t strike_out,
                             int16_t points)
{
    win::LOGFONT logfont {};
    logfont.lfHeight = font_height_for_points(points);
    logfont.lfWeight = bold ? win::FW_BOLD : 0;
    logfont.lfItalic = static_cast<win::BYTE>(italic & 0xFF);
    logfont.lfUnderline = static_cast<win::BYTE>(underline & 0xFF);
    logfont.lfStrikeOut = static_cast<win::BYTE>(strike_out & 0xFF);
    if (face)
        std::strncpy(logfont.lfFaceName, face, win::LF_FACESIZE - 1);
    return logfont;
}

namespace {

constexpr size_t kFileBufferSize = 256;

// The common dialog's filter list: every line feed a NUL, the list ending in two NULs.
std::string filter_list(const char* filter)
{
    std::string list = filter ? filter : "";
    list += '\n';
    for (char& c : list)
        if (c == '\n')
            c = '\0';
    return list; // std::string adds the second NUL
}

int16_t read(const int16_t* value) { return value ? *value : 0; }

void write(int16_t* target, int16_t value)
{
    if (target)
        *target = value;
}

} // namespace
} // namespace quillbox

using namespace quillbox;

extern "C" {

const char* COMMDLG_GETOPENFILENAME(uint16_t owner, const char* title, const char* filter, const char* initial_path)
{
    std::string path = initial_path ? initial_path : "";
    size_t cut = path.find_last_of('\\');
    std::string directory = cut == std::string::npos ? "" : path.substr(0, cut);
    std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    std::array<char, kFileBufferSize> file {};
    std::strncpy(file.data(), name.c_str(), kFileBufferSize - 1);
    std::string filters = filter_list(filter);
    std::string caption = title ? title : "";

    win::OPENFILENAME record;
    record.lStructSize = win::kOpenFileNameSize;
    record.hwndOwner = owner;
    record.lpstrFilter = filters.c_str();
    record.nFilterIndex = 1;
    record.lpstrFile = file.data();
    record.nMaxFile = kFileBufferSize;
    record.lpstrInitialDir = directory.c_str();
    record.lpstrTitle = caption.c_str();
    record.Flags = win::OFN_HIDEREADONLY | win::OFN_PATHMUSTEXIST | win::OFN_FILEMUSTEXIST;

    TextString& result = g_common_dialogs->open_file_name;
    Begin3DCommonDialog();
    bool chosen = win::GetOpenFileName(&record);
    End3DCommonDialog();
    result = chosen ? file.data() : "";
    return result.c_str();
}

const char* COMMDLG_CHOOSECOLOR(uint16_t owner, int32_t, int32_t* colour, const char* custom_colours)
{
    std::array<win::COLORREF, 16> custom;
    custom.fill(0x00FFFFFF);
    bool given = custom_colours && *custom_colours;
    if (given) {
        TextTokenizer tokens(custom_colours, "\n");
        TextString token;
        for (size_t i = 0; i < custom.size() && tokens.next(token); ++i)
            custom[i] = static_cast<win::COLORREF>(std::atol(token.c_str()));
    }
    win::CHOOSECOLOR record;
    record.lStructSize = win::kChooseColorSize;
    record.hwndOwner = owner;
    record.rgbResult = static_cast<win::COLORREF>(colour ? *colour : 0);
    record.lpCustColors = custom.data();
    record.Flags = win::CC_RGBINIT | (given ? 0 : win::CC_PREVENTFULLOPEN);

    TextString& result = g_common_dialogs->color;
    result.clear();
    Begin3DCommonDialog();
    bool chosen = win::ChooseColor(&record);
    End3DCommonDialog();
    if (!chosen)
        return result.c_str();
    if (colour)
        *colour = static_cast<int32_t>(record.rgbResult);
    if (!given) {
        result = " ";
        return result.c_str();
    }
    std::string joined;
    for (size_t i = 0; i < custom.size(); ++i)
        joined += (i ? "\n" : "") + std::to_string(custom[i]);
    result = joined.c_str();
    return result.c_str();
}

const char* COMMDLG_CHOOSEFONT(uint16_t owner, int32_t, const char* face, int16_t* bold, int16_t* italic,
                               int16_t* underline, int16_t* strike_out, int16_t* point_size, int32_t* colour)
{
    win::LOGFONT logfont = wrapper_logfont(face, read(bold), read(italic), read(underline), read(strike_out), read(point_size));
    win::CHOOSEFONT record;
    record.lStructSize = win::kChooseFontSize;
    record.hwndOwner = owner;
    record.lpLogFont = &logfont;
    record.Flags = win::CF_SCREENFONTS | win::CF_EFFECTS | win::CF_FORCEFONTEXIST
                   | (face && *face ? win::CF_INITTOLOGFONTSTRUCT : 0);
    record.rgbColors = static_cast<win::COLORREF>(colour ? *colour : 0);
    record.nFontType = win::SCREEN_FONTTYPE;

    TextString& result = g_common_dialogs->font;
    result.clear();
    Begin3DCommonDialog();
    bool chosen = win::ChooseFont(&record);
    End3DCommonDialog();
    if (!chosen)
        return result.c_str();
    write(point_size, static_cast<int16_t>(record.iPointSize / 10));
    write(bold, logfont.lfWeight == win::FW_BOLD ? 1 : 0);
    write(italic, logfont.lfItalic);
    write(underline, logfont.lfUnderline);
    write(strike_out, logfont.lfStrikeOut);
    if (colour)
        *colour = static_cast<int32_t>(record.rgbColors);
    char chosen_face[win::LF_FACESIZE] = {};
    std::memcpy(chosen_face, logfont.lfFaceName, win::LF_FACESIZE - 1);
    result = chosen_face;
    return result.c_str();
}

} // extern "C"
