#include "ResourceBuilder.h"

#include "win/kernel/resource/ResourceFormat.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace rc {
namespace {

namespace format = win::resource_format;

constexpr uint32_t kSetFont = 0x40; // DS_SETFONT

void put_byte(Bytes& out, uint8_t value) { out.push_back(value); }
void put_word(Bytes& out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>(value >> 8));
}
void put_dword(Bytes& out, uint32_t value)
{
    put_word(out, static_cast<uint16_t>(value & 0xFFFF));
    put_word(out, static_cast<uint16_t>(value >> 16));
}
void put_string(Bytes& out, const std::string& text)
{
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

std::string lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The one-byte atom of a predefined class, or 0 for a class known by name.
uint8_t class_atom(const std::string& class_name)
{
    static const char* const kNames[] = {"button", "edit", "static", "listbox", "scrollbar", "combobox"};
    const std::string name = lower(class_name);
    for (uint8_t i = 0; i < 6; ++i)
        if (name == kNames[i])
            return static_cast<uint8_t>(0x80 + i);
    return 0;
}

void put_control(Bytes& out, const ControlSpec& control)
{
    put_word(out, static_cast<uint16_t>(control.x));
    put_word(out, static_cast<uint16_t>(control.y));
    put_word(out, static_cast<uint16_t>(control.cx));
    put_word(out, static_cast<uint16_t>(control.cy));
    put_word(out, control.id);
    put_dword(out, control.style);
    if (uint8_t atom = class_atom(control.class_name))
        put_byte(out, atom);
    else
        put_string(out, control.class_name);
    put_string(out, control.text);
    put_byte(out, 0); // no creation data
}

} // namespace

Bytes dialog_template_bytes(const DialogSpec& dialog)
{
    Bytes out;
    const bool has_font = !dialog.face.empty();
    put_dword(out, has_font ? (dialog.style | kSetFont) : dialog.style);
    put_byte(out, static_cast<uint8_t>(dialog.controls.size()));
    put_word(out, static_cast<uint16_t>(dialog.x));
    put_word(out, static_cast<uint16_t>(dialog.y));
    put_word(out, static_cast<uint16_t>(dialog.cx));
    put_word(out, static_cast<uint16_t>(dialog.cy));
    put_string(out, dialog.menu);
    put_string(out, dialog.class_name);
    put_string(out, dialog.caption);
    if (has_font) {
        put_word(out, dialog.point_size);
        put_string(out, dialog.face);
    }
    for (const ControlSpec& control : dialog.controls)
        put_control(out, control);
    return out;
}

std::vector<const DialogSpec*> numbered_dialogs(const Script& script)
{
    std::vector<const DialogSpec*> numbered;
    for (const DialogSpec& dialog : script.dialogs)
        numbered.push_back(&dialog);
    // std::string compares its characters as unsigned bytes.
    std::sort(numbered.begin(), numbered.end(),
              [](const DialogSpec* a, const DialogSpec* b) { return upper(a->name) < upper(b->name); });
    return numbered;
}

Bytes name_table_bytes(const std::vector<const DialogSpec*>& numbered)
{
    Bytes out;
    for (size_t i = 0; i < numbered.size(); ++i) {
        const std::string name = upper(numbered[i]->name);
        // length word, type word, number word, empty type name, name and its NUL
        put_word(out, static_cast<uint16_t>(2 + 2 + 2 + 1 + name.size() + 1));
        put_word(out, format::kTypeDialog);
        put_word(out, static_cast<uint16_t>((i + 1) | format::kNumberedFlag));
        put_byte(out, 0);
        put_string(out, name);
    }
    put_word(out, 0);
    return out;
}

Bytes resource_directory_bytes(const Script& script)
{
    struct Resource {
        uint16_t type;
        uint16_t id;
        Bytes bytes;
    };
    std::vector<Resource> resources;
    const auto numbered = numbered_dialogs(script);
    for (size_t i = 0; i < numbered.size(); ++i)
        resources.push_back({format::kTypeDialog, static_cast<uint16_t>(i + 1), dialog_template_bytes(*numbered[i])});
    resources.push_back({format::kTypeNameTable, format::kNameTableId, name_table_bytes(numbered)});

    Bytes out(format::kMagic, format::kMagic + 4);
    put_word(out, format::kVersion);
    put_word(out, static_cast<uint16_t>(resources.size()));
    uint32_t offset = static_cast<uint32_t>(format::kHeaderSize + resources.size() * format::kEntrySize);
    for (const Resource& resource : resources) {
        put_word(out, resource.type);
        put_word(out, resource.id);
        put_dword(out, offset);
        put_dword(out, static_cast<uint32_t>(resource.bytes.size()));
        offset += static_cast<uint32_t>(resource.bytes.size());
    }
    for (const Resource& resource : resources)
        out.insert(out.end(), resource.bytes.begin(), resource.bytes.end());
    return out;
}

} // namespace rc
