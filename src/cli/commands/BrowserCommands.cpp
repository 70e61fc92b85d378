// quillbox open, color and font: the file browser and the common dialogs for
// a colour and a font.
#include "cli/commands/Commands.h"
#include "cli/commands/DialogCommand.h"
#include "cli/commands/LinuxPaths.h"
#include "script/OutsideText.h"

#include "win/windows.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace cli {
namespace {

// zenity's "--file-filter 'Tables | *.db *.px'" (or the patterns alone) as
// "Tables=*.db,*.px".
bool filter_from_zenity(const std::string& given, std::string& filter, std::string& error)
{
    const size_t bar = given.find('|');
    auto trimmed = [](std::string text) {
        text.erase(0, text.find_first_not_of(' '));
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    };
    const std::string patterns = trimmed(bar == std::string::npos ? given : given.substr(bar + 1));
    const std::string name = bar == std::string::npos ? patterns : trimmed(given.substr(0, bar));
    std::string joined;
    for (char c : patterns)
        if (c != ' ' || (!joined.empty() && joined.back() != ','))
            joined += c == ' ' ? ',' : c;
    if (name.empty() || joined.empty()) {
        error = "--file-filter takes \"NAME | PATTERN...\", as \"Tables | *.db *.px\", not \"" + given + "\"";
        return false;
    }
    filter = name + "=" + joined;
    return true;
}

// "--filter 'Tables=*.db'" options as the browser takes them: name, patterns, one a line.
std::string filters_of(const DialogRequest& request, std::string& error)
{
    std::vector<std::string> filters = request.all("--filter");
    for (const std::string& given : request.all("--file-filter")) {
        std::string filter;
        if (!filter_from_zenity(given, filter, error))
            return {};
        filters.push_back(filter);
    }
    std::string text;
    for (const std::string& filter : filters) {
        auto equals = filter.find('=');
        if (equals == std::string::npos || equals == 0 || equals + 1 == filter.size()) {
            error = "--filter takes NAME=PATTERNS, as \"Tables=*.db\", not \"" + filter + "\"";
            return {};
        }
        text += (text.empty() ? "" : "\n") + filter.substr(0, equals) + "\n" + filter.substr(equals + 1);
    }
    return text;
}

// The same filters as the layer's dialogs take them: description, then the
// patterns separated by ";", each ended by a NUL, and a NUL after the last.
std::string layer_filters_of(const DialogRequest& request, std::string& error)
{
    const std::vector<std::string> lines = split_lines(filters_of(request, error));
    std::string list;
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        std::string patterns = lines[i + 1];
        for (char& c : patterns)
            if (c == ',')
                c = ';';
        list += lines[i] + '\0' + patterns + '\0';
    }
    return list;
}

// Where the save and folder forms start: --filename's directory (its name,
// for save, goes into the File Name box). A name that does not exist yet is
// fine for save; its directory must exist.
bool start_of_form(const DialogRequest& request, bool saving, std::string& directory, std::string& name,
                   std::string& error)
{
    if (!request.has("--filename"))
        return true;
    const std::string given = request.value("--filename");
    std::error_code ignored;
    if (std::filesystem::is_directory(given, ignored))
        return start_path_for(given, directory, error);
    const std::filesystem::path path(given);
    if (!start_path_for(path.has_parent_path() ? path.parent_path().string() : ".", directory, error))
        return false;
    return !saving || script::ansi_from_outside(path.filename().string(), "--filename", name, error);
}

// The layer's own save and folder forms of the open-file dialog, their
// answer a Linux path.
bool show_save_or_folder(const DialogLibrary& library, const DialogRequest& request, DialogAnswer& answer,
                         std::string& error)
{
    const bool saving = request.has("--save");
    for (const char* alone : {"--multiple", "--selected"})
        if (request.has(alone)) {
            error = std::string(alone) + " does not go with " + (saving ? "--save" : "--directory");
            return false;
        }
    if (request.has("--confirm-overwrite") && !saving) {
        error = "--confirm-overwrite goes with --save";
        return false;
    }
    const std::string filters = layer_filters_of(request, error);
    std::string directory, name;
    if (!error.empty() || !start_of_form(request, saving, directory, name, error))
        return false;
    char file[260] = {};
    name.copy(file, sizeof file - 1);
    const std::string title = request.value("--title");
    win::OPENFILENAME record;
    record.lStructSize = win::kOpenFileNameSize;
    record.hwndOwner = library.host();
    record.lpstrFilter = filters.empty() ? nullptr : filters.c_str();
    record.lpstrFile = file;
    record.nMaxFile = sizeof file;
    record.lpstrInitialDir = directory.c_str();
    record.lpstrTitle = title.empty() ? nullptr : title.c_str();
    record.Flags = win::OFN_HIDEREADONLY | win::OFN_PATHMUSTEXIST | win::OFN_NOCHANGEDIR
        | (request.has("--confirm-overwrite") ? win::OFN_OVERWRITEPROMPT : 0);
    answer.confirmed = saving ? win::GetSaveFileName(&record) : win::get_folder_name(&record);
    if (!answer.confirmed)
        return true;
    answer.lines = {file};
    if (request.has("--dos-paths"))
        return true;
    answer.outside_text = true;
    return linux_paths_of(answer.lines, error, saving ? PathMustExist::No : PathMustExist::Yes);
}

// A COLORREF (0x00BBGGRR) as #RRGGBB, and back.
std::string hex_colour(int32_t colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    return text;
}

// zenity's answer: rgb(R,G,B) in decimal.
std::string rgb_colour(int32_t colour)
{
    return "rgb(" + std::to_string(colour & 0xFF) + "," + std::to_string((colour >> 8) & 0xFF) + ","
        + std::to_string((colour >> 16) & 0xFF) + ")";
}

bool parse_rgb_colour(const std::string& text, int32_t& colour)
{
    int red = 0, green = 0, blue = 0, used = 0;
    if (std::sscanf(text.c_str(), "rgb(%d,%d,%d)%n", &red, &green, &blue, &used) != 3
        || used != static_cast<int>(text.size()) || red < 0 || red > 255 || green < 0 || green > 255 || blue < 0
        || blue > 255)
        return false;
    colour = red | (green << 8) | (blue << 16);
    return true;
}

// #RRGGBB, or rgb(R,G,B) as zenity writes colours.
bool parse_colour(const std::string& text, int32_t& colour)
{
    if (text.compare(0, 4, "rgb(") == 0)
        return parse_rgb_colour(text, colour);
    if (text.size() != 7 || text[0] != '#')
        return false;
    char* end = nullptr;
    long rgb = std::strtol(text.c_str() + 1, &end, 16);
    if (*end)
        return false;
    colour = static_cast<int32_t>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
    return true;
}

} // namespace

int run_open(const GlobalOptions& options, const std::vector<std::string>& arguments)
{
    DialogCommandSpec spec {"open", {{"--text", true}, {"--filename", true, OptionValue::AsGiven}, {"--selected", true}, {"--filter", true},
                                     {"--file-filter", true}, {"--separator", true}, {"--multiple", false}, {"--no-aliases", false},
                                     {"--dos-paths", false}, {"--save", false}, {"--confirm-overwrite", false},
                                     {"--directory", false}},
        false, [](const DialogLibrary& library, const DialogRequest& request, DialogAnswer& answer, std::string& error) {
            if (request.has("--save") && request.has("--directory")) {
                error = "--save and --directory do not go together";
                return false;
            }
            if (request.has("--save") || request.has("--directory") || request.has("--confirm-overwrite"))
                return show_save_or_folder(library, request, answer, error);
            const std::string filters = filters_of(request, error);
            if (!error.empty())
                return false;
            std::string start = request.value("--text");
            if (request.has("--filename") && !start_path_for(request.value("--filename"), start, error))
                return false;
            const bool multiple = request.has("--multiple"), plain = request.has("--no-aliases");
            const auto browse = multiple ? (plain ? library.function<exports::QBGETOPENFILENAMESW>()
                                                  : library.function<exports::QBGETOPENFILENAMES>())
                                         : (plain ? library.function<exports::QBGETOPENFILENAMEW>()
                                                  : library.function<exports::QBGETOPENFILENAME>());
            if (request.has("--title"))
                library.function<exports::QBGETOPENFILENAME_SETTITLE>()(request.value("--title").c_str());
            const char* chosen = browse(library.parent(), start.c_str(), request.value("--selected").c_str(),
                                        filters.c_str());
            answer.confirmed = chosen && *chosen;
            if (!answer.confirmed)
                return true;
            answer.lines = split_lines(chosen);
            if (request.has("--dos-paths"))
                return true;
            // Linux paths are the file system's own bytes, printed as they are.
            answer.outside_text = true;
            return linux_paths_of(answer.lines, error);
        }};
    return run_dialog_command(spec, options, arguments);
}

int run_color(const GlobalOptions& options, const std::vector<std::string>& arguments)
{
    DialogCommandSpec spec {"color", {{"--color", true}, {"--custom", true}, {"--format", true}},
        false, [](const DialogLibrary& library, const DialogRequest& request, DialogAnswer& answer, std::string& error) {
            int32_t colour = 0;
            if (request.has("--color") && !parse_colour(request.value("--color"), colour)) {
                error = "--color takes #RRGGBB or rgb(R,G,B), not \"" + request.value("--color") + "\"";
                return false;
            }
            const std::string format = request.value("--format", "hex");
            if (format != "hex" && format != "rgb") {
                error = "--format takes hex or rgb, not \"" + format + "\"";
                return false;
            }
            std::string custom;
            for (const std::string& each : request.all("--custom")) {
                int32_t value = 0;
                if (!parse_colour(each, value)) {
                    error = "--custom takes #RRGGBB, not \"" + each + "\"";
                    return false;
                }
                custom += (custom.empty() ? "" : "\n") + std::to_string(value);
            }
            const char* customs = library.function<exports::COMMDLG_CHOOSECOLOR>()(library.parent(), 0, &colour,
                                                                                       custom.c_str());
            answer.confirmed = customs && *customs;
            if (answer.confirmed)
                answer.lines = {format == "rgb" ? rgb_colour(colour) : hex_colour(colour)};
            return true;
        }};
    spec.common_dialog = true;
    return run_dialog_command(spec, options, arguments);
}

int run_font(const GlobalOptions& options, const std::vector<std::string>& arguments)
{
    DialogCommandSpec spec {"font", {{"--face", true}, {"--size", true}, {"--bold", false}, {"--italic", false}},
        false, [](const DialogLibrary& library, const DialogRequest& request, DialogAnswer& answer, std::string& error) {
            long size = 0;
            if (!integer_option(request, "--size", 10, 1, 127, size, error))
                return false;
            int16_t bold = request.has("--bold"), italic = request.has("--italic"), underline = 0, strike = 0;
            int16_t points = static_cast<int16_t>(size);
            int32_t colour = 0;
            const char* face = library.function<exports::COMMDLG_CHOOSEFONT>()(
                library.parent(), 0, request.value("--face", "MS Sans Serif").c_str(), &bold, &italic, &underline,
                &strike, &points, &colour);
            answer.confirmed = face && *face;
            if (!answer.confirmed)
                return true;
            std::string style = std::string(bold ? " bold" : "") + (italic ? " italic" : "") + (underline ? " underline" : "")
                + (strike ? " strike-out" : "");
            answer.lines = {std::string(face), std::to_string(points) + style, hex_colour(colour)};
            return true;
        }};
    spec.common_dialog = true;
    return run_dialog_command(spec, options, arguments);
}

} // namespace cli
