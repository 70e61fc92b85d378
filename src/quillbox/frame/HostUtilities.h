// What the host utilities' files share among themselves: the module-wide
// objects that their one initialiser builds.
#pragma once

namespace quillbox {

// The libraries QBLOADLIBRARY loaded and has not freed yet.
void construct_loaded_libraries();
void destroy_loaded_libraries();

} // namespace quillbox
