// The 3-D look: the 3-D control module (CTL3DV2.DLL), loaded on request and
// released when the library ends.
#pragma once

namespace quillbox {

// Module end: unregisters the library from the 3-D module and frees it, when
// the look was switched on.
void release_3d_look();

} // namespace quillbox
