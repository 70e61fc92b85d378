#include "cli/Commands.h"

namespace cli {

std::span<const Command> commands()
{
    static const Command table[] = {
        {"call", "call an export: quillbox call NAME ARG...",
         "usage: quillbox call NAME ARG...\n\n"
         "Calls the export NAME of the library and prints NAME => RESULT, then one line\n"
         "  &var = VALUE for each pointer parameter. Arguments: integers, numbers with a\n"
         "point, texts (as they stand, or \"quoted\" with \\n \\t \\\\ \\\" \\xHH), null,\n"
         "host, and for pointer parameters &var, &var=VALUE or an initial integer.",
         run_call},
        {"list-exports", "print every export with its ordinal and signature",
         "usage: quillbox list-exports\n\n"
         "Prints ordinal, name and signature of every export; exports that are not\n"
         "built into this library yet are marked so.",
         run_list_exports},
        {"run", "run a script: quillbox run SCRIPT",
         "usage: quillbox run SCRIPT\n\n"
         "Runs the statements of SCRIPT and prints the transcript. Exits 0 when every\n"
         "expectation held, 1 otherwise, naming the failed line.",
         run_script},
        {"tour", "the guided tour: every dialog, driven by the robot",
         "usage: quillbox [--headless] tour [--output DIR] [--pace MS]\n\n"
         "Opens every dialog of the library with sample content and lets the robot\n"
         "fill it in. On a display it plays at a person's pace (MS between steps,\n"
         "700 by default); headless it plays at once. Either way it writes a\n"
         "picture before every step and the transcript into DIR (quillbox-tour).",
         run_tour},
    };
    return table;
}

} // namespace cli
