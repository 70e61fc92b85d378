// The folder setting: QBUSEFOLDERS reads it from the profile (WIN.INI,
// section "Scrivo", key "Folder") at most once per module lifetime, and the
// module writes it back at its end when folders are in use.
#pragma once

namespace quillbox {

// At module end: the folder value as decimal text, when the use-folders flag is set.
void save_folder_setting();

} // namespace quillbox
