// Control ids of the four file browser templates ("GETOPEN_FILENAME",
// "GETOPEN_FILENAMES", "GETOPEN_FILENAMEW", "GETOPEN_FILENAMESW").
#pragma once

#include <cstdint>

namespace quillbox {

constexpr int16_t kFileNameBox = 16;      // edit, limited to 80 characters
constexpr int16_t kDirectoryText = 17;    // static: the current directory
constexpr int16_t kFileList = 18;         // sorted; extended selection in the S templates
constexpr int16_t kDirectoryList = 19;    // sorted
constexpr int16_t kDriveList = 20;        // drop-down list
constexpr int16_t kFileTypeList = 21;     // drop-down list, unsorted
constexpr int16_t kFolderCheck = 22;      // the folder check box (a group box in the W templates)
constexpr int16_t kFolderFrame = 23;
constexpr int16_t kAliasList = 26;        // drop-down list, sorted (alias-aware templates only)
constexpr int16_t kHelpCommand = 998;     // posted by the F1 hook

// The texts read from the File Name box: at most 127 characters.
constexpr int kFileNameBufferSize = 128;
// The directory part handed to the directory listing.
constexpr int kListingBufferSize = 256;

} // namespace quillbox
