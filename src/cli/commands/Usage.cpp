#include "cli/commands/Usage.h"

namespace cli {

std::span<const UsageNote> usage_notes()
{
    static const UsageNote notes[] = {
        {"text",
         "  Arguments, standard input, scripts and answers are UTF-8; the library's\n"
         "  text is Windows-1252. A character it cannot hold (\"日本\"), or input that\n"
         "  is not UTF-8, stops the command with exit 255, naming it and where it was.\n"},
        {"limits",
         "  Input a dialog would cut is refused with exit 255: a list over 32,767\n"
         "  characters (its items one a line), an item or --text over 1,023, more check\n"
         "  boxes than the dialog holds; quillbox text refuses texts over 32,767.\n"},
        {"files",
         "  A prefix that cannot be created or written is an error (exit 255). Files are\n"
         "  written whole: a link is followed, a device or FIFO (/dev/stdout) written in\n"
         "  place, a folder or socket refused.\n"},
        {"paths",
         "  Options that take files take Linux paths; a missing file is an error\n"
         "  (\"no such file: PATH\", exit 255). Inside, the library sees DOS paths: the\n"
         "  drives of the prefix's system.ini (C: = PREFIX/drive_c, Z: = /, so any Linux\n"
         "  path is reachable through Z:). A name that is no valid 8.3 name (too long,\n"
         "  spaces, several dots, letters outside Windows-1252, a twin in other case) is\n"
         "  listed under a short alias such as LONGNA~1.TXT; typing the alias or the long\n"
         "  name opens the file. quillbox open prints the chosen files as Linux paths.\n"},
    };
    return notes;
}

std::span<const UsageNote> manual_notes()
{
    static const UsageNote notes[] = {
        {"exit status",
         "  0    OK: the answer is on standard output (a script: every expectation held)\n"
         "  1    Cancel, Escape or the close box (a script: an expectation failed)\n"
         "  5    --timeout ran out\n"
         "  255  an error, explained on standard error\n"},
        {"the prefix",
         "  All configuration lives in one folder, --prefix DIR or $QUILLBOX_PREFIX\n"
         "  (~/.quillbox by default), created with defaults on first use:\n"
         "  system.ini   [Drives] C = PREFIX/drive_c, Z = /; [Ports] COM1..COM4 =\n"
         "               /dev/ttyS0..3; [Display] Backend = auto|headless|sdl, Width,\n"
         "               Height; [Modules] Path; [Help] Viewer\n"
         "  win.ini      the profile the library reads and writes\n"},
        {"scripts",
         "  quillbox run SCRIPT runs a script, one statement a line, # a comment:\n"
         "  NAME ARG...             calls the export NAME (integers, 2.5, \"text\", null,\n"
         "                          host, &var or &var=VALUE for pointer parameters)\n"
         "  > click CTL             robot steps under a call, for the dialogs it opens:\n"
         "  > keys \"text{ENTER}\"    click, dblclick, choose, mark, check, uncheck, focus,\n"
         "  > expect text CTL \"..\"  close, keys, set, command, post, snapshot; expect\n"
         "                          template, caption, text, items, selected, checked, ...\n"
         "  expect result VALUE     after a call\n"
         "  A dialog subcommand's --script FILE takes the steps alone, one a line.\n"
         "  Control ids: see docs/scripts.md.\n"},
        {"examples",
         "  name=$(quillbox entry --title Name --script steps.txt)\n"
         "  quillbox list --selected Blue Red Green Blue\n"
         "  ls | quillbox multi --title \"Files to copy\"\n"
         "  quillbox message --style question --text \"Delete it?\" && rm it\n"
         "  for i in 10 50 100; do echo $i; echo \"# step $i\"; sleep 1; done | quillbox progress\n"
         "  quillbox open --save --confirm-overwrite --filename report.txt\n"
         "  quillbox lookup --table shop.sqlite#customers --columns Name,City\n"
         "  quillbox call QBSTRINGCOUNT \"a,b,c\" \",\"\n"},
    };
    return notes;
}

} // namespace cli
