// libFuzzer target: the dialog template parser. The input is the bytes of a
// DIALOG resource, as a module's resources or a host's memory template give
// them; the parser must never read outside them.
//
// Checks, besides the sanitizers (which catch a read past the copy below,
// kept in a buffer of exactly the input's size): an accepted template has no
// negative width or height, and an item given by class atom has the name
// of its predefined class.
#include "win/kernel/resource/DialogTemplate.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<win::BYTE[]> copy(new win::BYTE[size ? size : 1]);
    for (size_t i = 0; i < size; ++i)
        copy[i] = data[i];
    win::DialogTemplate out;
    win::TemplateError error = win::parse_dialog_template(std::span<const win::BYTE>(copy.get(), size), out);
    require(win::template_error_text(error) != nullptr);
    if (error != win::TemplateError::None)
        return 0;
    require(out.cx >= 0 && out.cy >= 0);
    for (const win::DialogItemTemplate& item : out.items) {
        require(item.class_atom == 0 || !item.class_name.empty());
        require(item.cx >= 0 && item.cy >= 0);
    }
    return 0;
}
