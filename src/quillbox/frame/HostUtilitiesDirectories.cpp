// QBSETDIRECTORIES and QBPRIVDIR, and the host utilities' initialiser.
#include "quillbox/frame/HostDirectories.h"

#include "quillbox.h"
#include "quillbox/frame/HostUtilities.h"
#include "quillbox/frame/ModuleInitialisers.h"

namespace quillbox {

constinit ModuleObject<HostDirectories> g_host_directories;

void construct_host_utilities()
{
    g_host_directories.construct();
    construct_loaded_libraries();
}

void destroy_host_utilities()
{
    destroy_loaded_libraries();
    g_host_directories.destroy();
}

} // namespace quillbox

using quillbox::g_host_directories;

extern "C" {

// Null arguments read as empty; each text is cut to the text limit.
void QBSETDIRECTORIES(const char* private_dir, const char* working_dir, const char* third_dir,
                      const char* fourth_dir, const char* config_file)
{
    g_host_directories->private_directory = quillbox::TextString(private_dir);
    g_host_directories->working_directory = quillbox::TextString(working_dir);
    g_host_directories->third_directory = quillbox::TextString(third_dir);
    g_host_directories->fourth_directory = quillbox::TextString(fourth_dir);
    g_host_directories->configuration_file = quillbox::TextString(config_file);
}

// Valid until the next QBSETDIRECTORIES.
const char* QBPRIVDIR(void)
{
    return g_host_directories->private_directory.c_str();
}

} // extern "C"
