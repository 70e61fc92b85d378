// Rewriting the collected Uses section: old declarations of catalogued
// methods out, empty lines out, the current declarations in.
#pragma once

#include "quillbox/scanner/MethodCatalogue.h"
#include "quillbox/scanner/ScannerPatterns.h"
#include "quillbox/text/TextString.h"

namespace quillbox {

// Deletes every method header "name(...)" whose name is catalogued, with
// the blanks before it. When the first word after a deleted header is a
// result type (Logical, Smallint, Longint, String), the rest of the line
// goes too, through the character after that word (normally the line feed).
void remove_catalogued_headers(TextString& uses, const MethodCatalogue& catalogue, const ScannerPatterns& patterns);

// Collapses every run of line feeds into one.
void remove_empty_lines(TextString& text);

// One line "\t" + declaration + "\n" per method, in the methods' order.
TextString declaration_lines(const MethodCatalogue& methods);

// Puts the declaration lines in place of the first "Uses ObjectPAL" (any
// letter case, blanks or tabs between the words), or appends a new block
// "Uses ObjectPAL\n" lines "\nendUses" when there is none.
void put_declarations(TextString& uses, const TextString& lines, const ScannerPatterns& patterns);

} // namespace quillbox
