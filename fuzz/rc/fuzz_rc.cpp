// libFuzzer target: the resource script compiler. The input is a script; a
// script the parser accepts is built into a resource directory and its
// dialog templates, and each template must parse back with the layer's own
// template parser to the items the script gave.
#include "ResourceBuilder.h"
#include "ScriptParser.h"
#include "win/kernel/resource/DialogTemplate.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    rc::ParseResult parsed = rc::parse_script(text, "fuzz.rcs");
    if (!parsed.ok())
        return 0;
    rc::resource_directory_bytes(parsed.script);
    for (const rc::DialogSpec& dialog : parsed.script.dialogs) {
        rc::Bytes bytes = rc::dialog_template_bytes(dialog);
        win::DialogTemplate back;
        require(win::parse_dialog_template(bytes, back) == win::TemplateError::None);
        require(back.items.size() == dialog.controls.size());
    }
    return 0;
}
