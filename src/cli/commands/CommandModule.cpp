#include "cli/commands/CommandModule.h"

#include "cli/resources/CommandResources.h"

namespace cli {

win::HINSTANCE command_instance()
{
    // The command exports nothing; it only lends the layer its templates.
    static const win::HINSTANCE instance = win::register_module(
        {"QUILLBOX_COMMAND", nullptr, 0, kCommandResources, kCommandResourcesSize});
    return instance;
}

} // namespace cli
