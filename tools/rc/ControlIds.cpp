#include "ControlIds.h"

#include <algorithm>
#include <cctype>

namespace rc {
namespace {

std::string lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// What a person calls the control, from its class and the style bits that
// change what it is (a button class is a push button, check box, radio
// button or group box by its low style bits).
std::string kind_of(const ControlSpec& control)
{
    const std::string name = lower(control.class_name);
    const uint32_t kind = control.style & 0x0F;
    if (name == "button" || name == "runbtnii") {
        switch (kind) {
        case 2: case 3: case 5: case 6: return "check box";
        case 4: case 9: return "radio button";
        case 7: return "group box";
        default: return "button";
        }
    }
    if (name == "edit")
        return control.style & 0x20 ? "password edit" : control.style & 0x04 ? "multi-line edit" : "edit";
    if (name == "static")
        return "text";
    if (name == "listbox")
        return "list";
    if (name == "combobox")
        return "drop-down list";
    if (name == "scrollbar")
        return "scroll bar";
    if (name == "borbtn")
        return "icon";
    if (name == "borshade")
        return "separator";
    if (name == "qbprogressbar")
        return "progress bar";
    return control.class_name;
}

// A table cell's text: "|" would end the cell, a line end the row.
std::string cell(const std::string& text)
{
    std::string out;
    for (char c : text)
        out += c == '|' ? std::string("\\|") : c == '\n' ? std::string(" ") : std::string(1, c);
    return out;
}

std::string controls_of(const DialogSpec& dialog)
{
    std::vector<const ControlSpec*> controls;
    for (const ControlSpec& control : dialog.controls)
        if (control.id != 0xFFFF)
            controls.push_back(&control);
    std::stable_sort(controls.begin(), controls.end(),
                     [](const ControlSpec* a, const ControlSpec* b) { return a->id < b->id; });
    std::string text;
    for (const ControlSpec* control : controls) {
        text += text.empty() ? "" : ", ";
        text += "`" + std::to_string(control->id) + "` " + kind_of(*control);
        if (!control->text.empty())
            text += " \"" + cell(control->text) + "\"";
    }
    return text;
}

} // namespace

void write_control_ids(const std::vector<NamedScript>& scripts, std::ostream& out)
{
    for (const NamedScript& named : scripts) {
        out << "Templates of " << named.title << ":\n\n"
            << "| template | caption | controls |\n| --- | --- | --- |\n";
        std::vector<const DialogSpec*> dialogs;
        for (const DialogSpec& dialog : named.script.dialogs)
            dialogs.push_back(&dialog);
        std::sort(dialogs.begin(), dialogs.end(), [](const DialogSpec* a, const DialogSpec* b) { return a->name < b->name; });
        for (const DialogSpec* dialog : dialogs)
            out << "| `" << dialog->name << "` | " << cell(dialog->caption) << " | " << controls_of(*dialog) << " |\n";
        out << "\n";
    }
}

} // namespace rc
