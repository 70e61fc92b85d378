#include "cli/commands/Commands.h"
#include "cli/commands/LookupCommand.h"

// The options every dialog subcommand takes, and those of the lists.
#define QUILLBOX_DIALOG_OPTIONS \
    "\ncommon options:\n" \
    "  --title TEXT        the dialog's caption\n" \
    "  --position X,Y      where the dialog goes (else it is centred)\n" \
    "  --3d                the 3-D look\n" \
    "  --timeout SECONDS   close the dialog as its close box would after SECONDS (exit 5)\n" \
    "  --headless          no display (also the default without one)\n" \
    "  --snapshot FILE.png a picture of the dialog as it first waits for input\n" \
    "  --script FILE       robot steps, one a line as after '>' in a script\n" \
    "  --width N, --height N  the dialog's size in pixels at least (its main control grows)\n" \
    "  --ok-label TEXT, --cancel-label TEXT  the labels of OK and Cancel\n" \
    "Headless, the dialog needs --script or --timeout.\n" \
    "Exit: 0 OK, 1 Cancel or close box, 5 timeout, 255 error."

#define QUILLBOX_PROMPT \
    "--text is the prompt, shown above the controls (static 99).\n"

#define QUILLBOX_LIST_OPTIONS \
    "\nlist options:\n" \
    "  --selected ITEM     the item selected at first\n" \
    "  --sort none|alpha|numeric   the order of the list (alpha by default)\n" \
    "  --wide              the wide form of the dialog\n" \
    "  --separator TEXT    between answers (a new line by default)\n" \
    "  --index             print 1-based positions among the items instead of texts\n" \
    "Items are the arguments, or standard input's lines when there are none.\n"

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
         "expectation held, 1 otherwise, naming the failed line; 255 when SCRIPT\n"
         "cannot be read.",
         run_script},
        {"tour", "the guided tour: every dialog, driven by the robot",
         "usage: quillbox [--headless] tour [--output DIR] [--pace MS]\n\n"
         "Opens every dialog of the library with sample content and lets the robot\n"
         "fill it in. On a display it plays at a person's pace (MS between steps,\n"
         "700 by default); headless it plays at once. Either way it writes a\n"
         "picture before every step and the transcript into DIR (quillbox-tour).",
         run_tour},
        {"entry", "ask for a line of text",
         "usage: quillbox entry [--title TEXT] [--text PROMPT] [--entry-text INITIAL] [--hide-text] [OPTIONS]\n\n"
         "Asks for one line of text and prints it; --hide-text hides it as a password's.\n" QUILLBOX_PROMPT
         QUILLBOX_DIALOG_OPTIONS,
         run_entry},
        {"password", "ask for a password",
         "usage: quillbox password [--title TEXT] [--text PROMPT] [--entry-text INITIAL] [OPTIONS]\n\n"
         "Asks for a password (characters hidden) and prints it; it is shown nowhere else.\n" QUILLBOX_PROMPT
         QUILLBOX_DIALOG_OPTIONS,
         run_password},
        {"int", "ask for an integer within bounds",
         "usage: quillbox int [--title TEXT] [--text PROMPT] [--value N] [--min N] [--max N] [OPTIONS]\n\n"
         "Asks for a 32-bit integer between --min and --max and prints it. With --value\nthe entry starts with N (which must lie within them), otherwise empty.\n" QUILLBOX_PROMPT
         QUILLBOX_DIALOG_OPTIONS,
         run_int},
        {"number", "ask for a number within bounds",
         "usage: quillbox number [--title TEXT] [--text PROMPT] [--value X] [--min X] [--max X] [OPTIONS]\n\n"
         "Asks for a number between --min and --max and prints it as it was written.\n" QUILLBOX_PROMPT
         QUILLBOX_DIALOG_OPTIONS,
         run_number},
        {"lines", "ask for several lines of text",
         "usage: quillbox lines [--title TEXT] [--text PROMPT] [--entry-text INITIAL] [--wrap] [OPTIONS]\n\n"
         "Asks for several lines (Ctrl+Enter is OK) and prints them; --wrap wraps words.\n" QUILLBOX_PROMPT
         QUILLBOX_DIALOG_OPTIONS,
         run_lines},
        {"list", "choose one item of a list",
         "usage: quillbox list [--title TEXT] [--text PROMPT] [LIST OPTIONS] [OPTIONS] [ITEM...]\n\n"
         "Shows a drop-down list and prints the chosen item. --selected must start an item.\n" QUILLBOX_PROMPT
         QUILLBOX_LIST_OPTIONS
         QUILLBOX_DIALOG_OPTIONS,
         run_list},
        {"columns", "choose rows of a list with columns",
         "usage: quillbox columns [--title TEXT] [--text PROMPT] [--column HEADING]... [--print-column N|ALL]\n"
         "       [--checklist | --radiolist | --multiple] [LIST OPTIONS] [OPTIONS] [VALUE...]\n\n"
         "Shows rows under their --column headings and prints the chosen row's first\n"
         "column (--print-column: column N, or ALL joined by --separator, else a tab).\n"
         "With --column headings the values fill the cells row by row; otherwise each\n"
         "value is a row whose columns a tab separates. --selected names a row (its\n"
         "start). --multiple picks several rows; --checklist and --radiolist take a\n"
         "first column of TRUE or FALSE (checked, or the row selected) and print\n"
         "column 2 by default. quillbox --list is this with the rows in their order\n"
         "and answers joined by \"|\".\n" QUILLBOX_PROMPT
         QUILLBOX_LIST_OPTIONS
         QUILLBOX_DIALOG_OPTIONS,
         run_columns},
        {"multi", "choose several items",
         "usage: quillbox multi [--title TEXT] [--text PROMPT] [--selected ITEM]... [LIST OPTIONS] [OPTIONS] [ITEM...]\n\n"
         "Moves items between two lists and prints the chosen ones, one a line.\n--selected (repeatable) starts an item on the chosen side.\n" QUILLBOX_PROMPT
         QUILLBOX_LIST_OPTIONS
         QUILLBOX_DIALOG_OPTIONS,
         run_multi},
        {"checks", "set named check boxes",
         "usage: quillbox checks [--title TEXT] [--text PROMPT] [--selected NAME]... [--wide] [--separator TEXT]\n       [--index] [OPTIONS] [NAME...]\n\n"
         "Shows a check box for each name (--selected ones checked) and prints the\nnames that are checked at OK.\n" QUILLBOX_PROMPT
         QUILLBOX_DIALOG_OPTIONS,
         run_checks},
        {"message", "show a message",
         "usage: quillbox message [--title TEXT] --text MESSAGE [--style attention|info|stop|question]\n       [--centre] [OPTIONS]\n\nShows a message (info by default); question asks OK or Cancel. --centre\ncentres the text (not for stop). Exits 0 for OK, 1 otherwise; prints nothing.\n"
         QUILLBOX_DIALOG_OPTIONS,
         run_message},
        {"question", "ask a question: Yes exits 0, No 1",
         "usage: quillbox question [--title TEXT] [--text QUESTION] [--no-wrap] [OPTIONS]\n\n"
         "Asks the question (\"Are you sure you want to proceed?\" by default) with Yes\n"
         "and No (--ok-label and --cancel-label rename them). Exits 0 for Yes, 1 for No\n"
         "or the close box; prints nothing. --no-wrap keeps the text's lines whole.\n"
         QUILLBOX_DIALOG_OPTIONS,
         run_question},
        {"info", "tell something", 
         "usage: quillbox info|warning|error [--title TEXT] [--text MESSAGE] [--no-wrap] [OPTIONS]\n\n"
         "Shows the message with an information, warning or stop icon and OK (exit 0;\n"
         "the close box exits 1). --no-wrap keeps the text's lines whole.\n"
         QUILLBOX_DIALOG_OPTIONS,
         run_info},
        {"warning", "warn about something", "usage: quillbox warning: see quillbox info --help", run_warning},
        {"error", "report an error", "usage: quillbox error: see quillbox info --help", run_error},
        {"text-info", "show a text file or standard input",
         "usage: quillbox text-info [--title TEXT] [--filename FILE] [--editable] [OPTIONS]\n\n"
         "Shows FILE (a Linux path; standard input without it) read-only, with OK and\n"
         "Cancel. --editable lets it be changed and prints the text at OK. Exits 0 for\n"
         "OK, 1 for Cancel; the text view is edit 101. A text over 32,766 characters\n"
         "(a line end counting two) is refused (exit 255).\n"
         QUILLBOX_DIALOG_OPTIONS,
         run_text_info},
        {"login", "ask for a user name and a password",
         "usage: quillbox login [--title TEXT] [OPTIONS] [PAIR...]\n\n"
         "Asks for a user name and a password, checks them against the accepted pairs\n"
         "(each a user name, a tab and the password; best given on standard input,\n"
         "one a line, so that they show in no process list), ignoring case, and\n"
         "prints the user name. Three failed tries end it as Cancel does.\n"
         QUILLBOX_DIALOG_OPTIONS,
         run_login},
        {"search", "ask what to look for in which field",
         "usage: quillbox search [--value TEXT] [--field NAME] [--case-sensitive] [--exact | --pattern]\n"
         "       [--separator TEXT] [OPTIONS] [FIELD...]\n\n"
         "Asks for a value and a field to look in and prints three lines: the flags\n"
         "case-sensitive, exact and pattern (Y or N each, e.g. NYN), the field and\n"
         "the value. The fields are the arguments or standard input's lines.\n"
         QUILLBOX_DIALOG_OPTIONS,
         run_search},
        {"comm", "ask for serial port settings",
         "usage: quillbox comm [--port COM1..COM4] [--baud N] [--data-bits N] [--stop-bits N]\n"
         "       [--parity none|odd|even] [--separator TEXT] [OPTIONS]\n\n"
         "Asks for serial settings (starting from the ones given) and prints port,\n"
         "baud rate, data bits, stop bits and parity, one a line. The dialog offers\n"
         "110 to 19200 baud, 7 or 8 data bits and 1 or 2 stop bits: others are refused.\n"
         QUILLBOX_DIALOG_OPTIONS,
         run_comm},
        {"open", "choose files in the file browser, a name to save under, or a directory",
         "usage: quillbox open [--title T] [--filename PATH] [--text START_PATH] [--selected FILES]\n"
         "                     [--filter NAME=PATTERNS]... [--multiple] [--no-aliases] [--dos-paths]\n"
         "                     [common dialog options]\n"
         "       quillbox open --save [--confirm-overwrite] [--filename PATH] [--filter NAME=PATTERNS]...\n"
         "       quillbox open --directory [--filename PATH]\n\n"
         "Shows the file browser and prints the chosen file as an absolute Linux path\n"
         "(one a line with --multiple; with --dos-paths as the DOS path the browser\n"
         "gave). --filename opens at a Linux path, a file or a directory (a DOS path\n"
         "works too); one that does not exist is an error (exit 255). --file-filter\n"
         "\"NAME | *.a *.b\" is a filter as zenity writes one. --text is the\n"
         "browser's own start path, a DOS path or :ALIAS:. Long names are listed\n"
         "under short aliases (LONGNA~1.TXT); see quillbox --help. Patterns are\n"
         "separated by commas, as \"Text=*.txt,*.asc\".\n\n"
         "--save shows the Save As dialog instead: the name need not exist, its\n"
         "directory must; --confirm-overwrite asks Yes or No before an existing file\n"
         "is chosen. --filename then names the directory to start in, or a file whose\n"
         "name is offered. --directory shows the dialog in its folder form (the\n"
         "directories alone) and prints the directory chosen. Both print Linux paths.",
         run_open},
        {"progress", "show progress fed by standard input",
         "usage: quillbox progress [--title TEXT] [--text TEXT] [--percentage N] [--pulsate]\n"
         "       [--auto-close] [--no-cancel] [OPTIONS]\n\n"
         "Shows a progress bar under a line of text and reads standard input a line\n"
         "at a time: a number (0 to 100) sets the bar, \"# TEXT\" sets the text,\n"
         "other lines are ignored. --percentage: where the bar starts; --pulsate: a\n"
         "block moves to and fro instead; --auto-close: 100 ends it; --no-cancel:\n"
         "no Cancel button. The end of input ends it with exit 0; Cancel exits 1 and\n"
         "closes standard input, so that the script feeding it gets SIGPIPE. Prints\n"
         "nothing. Headless it runs without --script or --timeout.\n"
         QUILLBOX_DIALOG_OPTIONS,
         run_progress},
        {"color", "choose a colour",
         "usage: quillbox color [--color COLOUR] [--custom #RRGGBB]... [--format hex|rgb] [common dialog options]\n\n"
         "Shows the colour dialog and prints the chosen colour as #RRGGBB (--format rgb:\n"
         "rgb(R,G,B), as quillbox --color-selection does). COLOUR is #RRGGBB or rgb(R,G,B).",
         run_color},
        {"font", "choose a font",
         "usage: quillbox font [--face NAME] [--size POINTS] [--bold] [--italic] [common dialog options]\n\n"
         "Shows the font dialog and prints the face, the size with its style, and\n"
         "the colour as #RRGGBB, one a line.",
         run_font},
        {"lookup", "pick a record of a table (Paradox, CSV, SQLite or PostgreSQL)",
         "usage: quillbox lookup --table PATH|TARGET [--columns FIELD[:WIDTH],...] [--key FIELD]\n"
         "                       [--create-index] [OPTIONS]\n\n"
         "Shows the table lookup on the table, served by the reference table host: type\n"
         "the start of a value to find it, pick the field to search and sort by, page\n"
         "with the keys and the scroll bar. Prints every field of the chosen record,\n"
         "tab-separated. --columns: the fields to show (all by default), --key: the\n"
         "field sorted by first (the first column by default). PATH is a Linux path\n"
         "in one of these forms, told apart by what the file holds:\n"
         "  customers.db          a Paradox table\n"
         "  customers.csv         a CSV file (.txt too): a header line of field names\n"
         "  shop.sqlite           an SQLite database: its first table\n"
         "  shop.sqlite#orders    an SQLite database: the table orders\n"
         "A missing file gives \"no such file: PATH\" (exit 255). TARGET is a PostgreSQL\n"
         "table: 'postgresql://[user@]host[:port]/db?table=NAME', or a connection string\n"
         "with table=NAME; the password comes from PGPASSWORD or ~/.pgpass, never from\n"
         "TARGET. A database table is never written to, unless --create-index creates\n"
         "the index that the lookup's order needs (without it, the command names it).\n"
         "A large database table shows its first page at once; its record counter\n"
         "follows when the records are counted, and a search waits (once) for the\n"
         "order's record numbers, kept in the prefix for the next time.\n"
         QUILLBOX_DIALOG_OPTIONS,
         run_lookup},
        {"make-table", "write the sample customer table: quillbox make-table PATH --records N",
         "usage: quillbox make-table PATH --records N [--format paradox|csv|sqlite] [--seed S]\n\n"
         "Writes a table of N customer records (CustNo, Name, City, Phone, Balance),\n"
         "the same for the same N and S in each format, for tests, benchmarks and the\n"
         "tour: a Paradox table (the default), a CSV file, or an SQLite database with\n"
         "the table \"customer\" and the index of each field's lookup order.",
         run_make_table},
        {"text", "text utilities: count, replace, search, strip",
         "usage: quillbox text count TEXT SEARCH\n"
         "       quillbox text replace TEXT SEARCH REPLACEMENT\n"
         "       quillbox text search TEXT SEARCH [--from N] [--reverse]\n"
         "       quillbox text strip TEXT [--chars SET] [--leading | --trailing]\n\n"
         "count prints how often SEARCH occurs, replace the text with every SEARCH\n"
         "replaced, search the 1-based position of the first (--reverse: last) SEARCH\n"
         "from position N (exit 1 when there is none; with --pattern also the matched\n"
         "text), strip the text without the characters of SET (a space by default) at\n"
         "both ends or one. A TEXT of - is read from standard input: operands are\n"
         "texts, never file names, so give a file as - < FILE (a missing FILE is then\n"
         "the shell's error).\n"
         "  --pattern       SEARCH is a pattern (count, replace, search)\n"
         "  --ignore-case   upper and lower case match each other",
         run_text},
        {"scan-methods", "the methods a form or script uses",
         "usage: quillbox scan-methods FILE --catalogue FILE [--object NAME] [--all] [--type]\n\n"
         "Scans FILE for the methods of the catalogue and prints the Uses text (with\n"
         "--type the Type text). --object limits the scan to one object; --all takes\n"
         "the whole catalogue. Both files are Linux paths; a missing one gives\n"
         "\"no such file: PATH\" (exit 255).",
         run_scan_methods},
    };
    return table;
}

} // namespace cli
