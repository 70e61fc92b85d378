// quillbox scan-methods: which of a catalogue's methods a form's source
// uses, as the Uses and Type declarations the library writes.
#include "cli/commands/Commands.h"
#include "cli/commands/DialogCommand.h"
#include "cli/commands/LinuxPaths.h"
#include "script/OutsideText.h"
#include "win/windows.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace cli {

int run_scan_methods(const GlobalOptions&, const std::vector<std::string>& arguments)
{
    std::string file, catalogue, object;
    bool whole = false, type = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if ((word == "--catalogue" || word == "--catalog") && i + 1 < arguments.size())
            catalogue = arguments[++i];
        else if (word == "--object" && i + 1 < arguments.size())
            object = arguments[++i];
        else if (word == "--all")
            whole = true;
        else if (word == "--type")
            type = true;
        else if (word.compare(0, 2, "--") == 0 || !file.empty()) {
            std::fprintf(stderr, "quillbox scan-methods: unexpected %s (quillbox scan-methods --help)\n", word.c_str());
            return kExitError;
        } else
            file = word;
    }
    if (file.empty() || catalogue.empty()) {
        std::fprintf(stderr, "quillbox scan-methods: usage: quillbox scan-methods FILE --catalogue FILE [--object NAME] [--all] [--type]\n");
        return kExitError;
    }
    std::string error;
    for (const std::string& path : {file, catalogue})
        if (!file_exists(path, error)) {
            std::fprintf(stderr, "quillbox scan-methods: %s%s\n", path == catalogue ? "cannot read the catalogue: " : "",
                         error.c_str());
            return kExitError;
        }
    std::ifstream in(catalogue, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "quillbox scan-methods: cannot read the catalogue %s\n", catalogue.c_str());
        return kExitError;
    }
    const std::string catalogue_text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    DialogLibrary library;
    if (!library.load(error)) {
        std::fprintf(stderr, "quillbox scan-methods: %s\n", error.c_str());
        return kExitError;
    }
    // The library reads files by their DOS paths.
    const std::string dos_file = win::host_to_dos_path(file);
    const char* uses = library.function<exports::SCANFORMETHODS>()(dos_file.c_str(), catalogue_text.c_str(), object.c_str(),
                                                                 whole ? 1 : 0);
    const char* text = type ? library.function<exports::GETTYPEMETHOD>()() : uses;
    // The texts end their lines with CR LF; the shell's lines end with LF.
    std::string lines;
    for (const char* p = text ? text : ""; *p; ++p)
        if (*p != '\r')
            lines += *p;
    std::printf("%s%s", script::utf8_message(lines).c_str(), !lines.empty() && lines.back() == '\n' ? "" : "\n");
    return kExitOk;
}

} // namespace cli
