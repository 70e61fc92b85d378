// The gallery: renders every dialog template of the library, filled with
// sample content, into one PNG file each, plus a few in the 3-D look and
// with a combo box dropped down or the system menu open, and the pictures of colours: the colour
// dialog's cells and a dialog coloured by its procedure. docs/gallery holds
// the committed pictures.
//
//   quillbox-gallery SCRIPT.rcs OUTPUT_FOLDER
#include "ColorSamples.h"
#include "SampleContent.h"

#include "host/HostClasses.h"
#include "win/windows.h"
#include "win/user/LayerControl.h"
#include "win/user/SystemMenu.h"
#include "win/render/render.h"
#include "win/user/controls/controls.h"

#include <cctype>
#include <filesystem>
#include <iostream>

namespace {

using namespace win;

std::string file_name(std::string name)
{
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name + ".png";
}

using SubclassFunction = BOOL (*)(HWND, DWORD);

struct Variant {
    const char* suffix;
    bool three_d;
    bool drop_first_combo;
    bool system_menu = false; // open, as Alt+Space opens it
};

bool snapshot(HINSTANCE instance, const std::string& name, const Variant& variant, SubclassFunction subclass,
              const std::string& folder)
{
    HWND dialog = CreateDialogParam(instance, name.c_str(), 0, gallery::sample_dialog_proc, 0);
    if (!dialog) {
        std::cerr << name << ": " << user_last_error() << '\n';
        return false;
    }
    gallery::fill_with_samples(dialog);
    if (variant.three_d && subclass)
        subclass(dialog, 0xFFFF);
    ShowWindow(dialog, SW_SHOWNORMAL);
    if (variant.drop_first_combo)
        for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if (controls::control_kind(child) == controls::ControlKind::ComboBox) {
                SetFocus(child);
                SendMessage(child, CB_SHOWDROPDOWN, TRUE, 0);
                break;
            }
    if (variant.system_menu)
        user::open_system_menu(dialog, 0);
    std::string error;
    std::string base = file_name(name);
    base.insert(base.size() - 4, variant.suffix);
    const bool written = render::write_snapshot(folder + "/" + base, dialog, error);
    if (!written)
        std::cerr << name << ": " << error << '\n';
    user::close_system_menu();
    DestroyWindow(dialog);
    return written;
}

// The colour dialog small (a basic colour chosen, some custom colours given)
// and opened full, and the dialog that colours its controls itself.
int snapshot_colors(const std::string& folder)
{
    const COLORREF custom[16] = {RGB(255, 0, 0),     RGB(0, 160, 0),     RGB(0, 0, 255),     RGB(255, 200, 0),
                                 RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(96, 96, 96),    RGB(255, 128, 192),
                                 RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
                                 RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)};
    int failures = 0;
    std::string error;
    for (const auto& [name, flags] : {std::pair{"choosecolor.png", DWORD{0}}, std::pair{"choosecolor-full.png", CC_FULLOPEN}})
        if (!gallery::snapshot_color_dialog(folder + "/" + name, flags, RGB(0, 128, 128), custom, error)) {
            std::cerr << name << ": " << error << '\n';
            ++failures;
        }
    const HWND colored = gallery::open_colored_dialog();
    if (!colored || !render::write_snapshot(folder + "/ctlcolor.png", colored, error)) {
        std::cerr << "ctlcolor.png: " << (colored ? error : user_last_error()) << '\n';
        ++failures;
    }
    DestroyWindow(colored);
    return failures;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: quillbox-gallery SCRIPT.rcs OUTPUT_FOLDER\n";
        return 2;
    }
    const std::vector<std::string> names = gallery::template_names(argv[1]);
    if (names.empty()) {
        std::cerr << argv[1] << ": no dialog templates found\n";
        return 1;
    }
    std::error_code ignored;
    std::filesystem::create_directories(argv[2], ignored);
    if (!host::register_host_classes()) {
        std::cerr << "the host's window classes could not be registered\n";
        return 1;
    }
    const HINSTANCE instance = LoadLibrary("QUILLBOX.DLL");
    if (instance <= 32) {
        std::cerr << "QUILLBOX.DLL could not be loaded\n";
        return 1;
    }
    const HINSTANCE look = LoadLibrary("CTL3DV2.DLL");
    SubclassFunction subclass = nullptr;
    if (look > 32) {
        reinterpret_cast<BOOL (*)(HINSTANCE)>(GetProcAddress(look, "Ctl3dRegister"))(instance);
        subclass = reinterpret_cast<SubclassFunction>(GetProcAddress(look, "Ctl3dSubclassDlgEx"));
    }
    int failures = 0;
    for (const std::string& name : names)
        failures += snapshot(instance, name, {"", false, false}, subclass, argv[2]) ? 0 : 1;
    for (const char* name : {"GETSTR", "LOGIN", "CHECKBOXES", "TABLELOOKUP", "GETOPEN_FILENAME", "COMMUNICATION"})
        failures += snapshot(instance, name, {"-3d", true, false}, subclass, argv[2]) ? 0 : 1;
    for (const char* name : {"DROPDOWN_LIST", "SEARCH"})
        failures += snapshot(instance, name, {"-dropped", false, true}, subclass, argv[2]) ? 0 : 1;
    failures += snapshot(instance, "GETSTR", {"-sysmenu", false, false, true}, subclass, argv[2]) ? 0 : 1;
    failures += snapshot_colors(argv[2]);
    std::cout << names.size() << " templates rendered into " << argv[2] << '\n';
    return failures == 0 ? 0 : 1;
}
