// The alias table of the file browser and the expansion of alias paths.
//
// The table (BrowserState::alias_table, 75 pairs) holds "NAME:" and the
// directory the alias stands for, exactly as found: first the pseudo-aliases
// PRIV: and WORK: (the host's private and working directories, also when
// empty), then every STANDARD alias of the database engine's configuration
// file in file order (the surplus beyond 75 dropped), sorted by name with
// underscores read as spaces. The alias list shows the slots in that order,
// so a list index is a slot number.
#pragma once

#include "quillbox/browser/PairTable.h"
#include "quillbox/text/TextString.h"

namespace quillbox {

// Rebuilds the module's alias table from the host directories and the
// configuration file named by QBSETDIRECTORIES.
void LoadAliasTable();

// Builds table from the two pseudo-aliases and the configuration file at
// config_path (DOS path; empty or unreadable: none), then sorts it.
void build_alias_table(PairTable& table, const TextString& private_directory, const TextString& working_directory,
                       const char* config_path);

// Exchange sort by name without its colon, "_" read as " ", ignoring case.
void sort_alias_table(PairTable& table);

// Expands a leading alias (":work:x.db", "work:x.db", ":work") to the alias's
// directory + "\" + the rest (at most 1000 characters of it), and sets the
// resolved alias index to the slot used (-1 when none). A plain path
// ("C:\x.db", "x.db") comes back unchanged; an alias not in the table gives
// the empty text.
TextString ResolveAlias(const TextString& text);
TextString resolve_alias(const PairTable& table, const TextString& text, int16_t& resolved_index);

} // namespace quillbox
