// The parser of binary DIALOG resources (layout in DialogTemplate.h).
#include "win/kernel/resource/DialogTemplate.h"

#include "win/kernel/resource/ByteReader.h"
#include "win/kernel/resource/resource.h"

namespace win {
namespace {

const char* predefined_class_name(BYTE atom)
{
    switch (atom) {
    case kClassAtomButton: return "BUTTON";
    case kClassAtomEdit: return "EDIT";
    case kClassAtomStatic: return "STATIC";
    case kClassAtomListBox: return "LISTBOX";
    case kClassAtomScrollBar: return "SCROLLBAR";
    case kClassAtomComboBox: return "COMBOBOX";
    default: return nullptr;
    }
}

// The menu field: 0 = none, 0xFF + WORD = an ordinal, else a string.
std::string read_menu_name(ByteReader& reader)
{
    if (reader.peek() == 0xFF) {
        reader.byte();
        return "#" + std::to_string(reader.word());
    }
    return reader.string();
}

TemplateError read_item(ByteReader& reader, DialogItemTemplate& item)
{
    item.x = reader.signed_word();
    item.y = reader.signed_word();
    item.cx = reader.signed_word();
    item.cy = reader.signed_word();
    item.id = reader.word();
    item.style = reader.dword();
    const BYTE first = reader.peek();
    if (reader.failed())
        return TemplateError::Truncated;
    if (first & 0x80) {
        // A byte with the high bit set is a class atom, never a name's first
        // character: only the six predefined atoms exist.
        reader.byte();
        const char* name = predefined_class_name(first);
        if (!name)
            return TemplateError::Malformed;
        item.class_atom = first;
        item.class_name = name;
    } else {
        item.class_atom = 0;
        item.class_name = reader.string();
    }
    item.text = reader.string();
    const BYTE extra = reader.byte();
    if (reader.failed() || extra > reader.remaining())
        return TemplateError::Truncated;
    item.extra.resize(extra);
    for (BYTE& b : item.extra)
        b = reader.byte();
    if (item.cx < 0 || item.cy < 0)
        return TemplateError::Malformed;
    return TemplateError::None;
}

} // namespace

const char* template_error_text(TemplateError error)
{
    switch (error) {
    case TemplateError::None: return "no error";
    case TemplateError::NotFound: return "template not found";
    case TemplateError::Truncated: return "truncated template";
    case TemplateError::Malformed: return "malformed template";
    }
    return "unknown template error";
}

TemplateError parse_dialog_template(std::span<const BYTE> bytes, DialogTemplate& out)
{
    ByteReader reader(bytes);
    out = DialogTemplate {};
    out.style = reader.dword();
    const BYTE count = reader.byte();
    out.x = reader.signed_word();
    out.y = reader.signed_word();
    out.cx = reader.signed_word();
    out.cy = reader.signed_word();
    out.menu = read_menu_name(reader);
    out.class_name = reader.string();
    out.caption = reader.string();
    if (out.style & DS_SETFONT) {
        out.point_size = reader.word();
        out.face = reader.string();
    }
    if (reader.failed())
        return TemplateError::Truncated;
    if (out.cx < 0 || out.cy < 0)
        return TemplateError::Malformed;
    out.items.resize(count);
    for (DialogItemTemplate& item : out.items)
        if (TemplateError error = read_item(reader, item); error != TemplateError::None)
            return error;
    return TemplateError::None;
}

TemplateError load_dialog_template(HINSTANCE instance, LPCSTR name, DialogTemplate& out)
{
    std::span<const BYTE> bytes = find_resource_bytes(instance, name, RT_DIALOG);
    if (bytes.empty())
        return TemplateError::NotFound;
    return parse_dialog_template(bytes, out);
}

} // namespace win
