#include "quillbox/scanner/TypeText.h"

namespace quillbox {

bool names_array_type(const TextString& uses)
{
    for (const ArrayType& array : kArrayTypes)
        if (uses.contains(array.name))
            return true;
    return false;
}

void update_type_text(TextString& type, const TextString& uses, bool section_found, const ScannerPatterns& patterns)
{
    if (!section_found) {
        type = "Type\n";
        for (const ArrayType& array : kArrayTypes)
            if (uses.contains(array.name))
                type += array.block_line;
        type += "endType";
        return;
    }
    for (size_t i = 0; i < kArrayTypes.size(); ++i) {
        if (!uses.contains(kArrayTypes[i].name) || patterns.array_declarations[i].search(type, 0).found())
            continue;
        int16_t position = 0;
        patterns.type_keyword.replace(type, kArrayTypes[i].declaration, position, 1);
    }
}

} // namespace quillbox
