// The directories the host hands over with QBSETDIRECTORIES.
//
// Five module-wide texts, empty until the first QBSETDIRECTORIES and replaced
// as a whole by each later one. The private and working directories stand
// behind the file browser's pseudo-aliases PRIV and WORK; the configuration
// file path names the database engine's configuration file whose aliases the
// browser lists. The third and fourth directories are kept but unused.
#pragma once

#include "quillbox/frame/ModuleObject.h"
#include "quillbox/text/TextString.h"

namespace quillbox {

struct HostDirectories {
    TextString private_directory;
    TextString working_directory;
    TextString third_directory;
    TextString fourth_directory;
    TextString configuration_file;
};

// Live between module start and module end (initialiser "host utilities").
extern ModuleObject<HostDirectories> g_host_directories;

} // namespace quillbox
