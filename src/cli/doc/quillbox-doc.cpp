// quillbox-doc: writes the manual page and the bash completion of the
// quillbox command at build time, from the command's own tables.
//
//   quillbox-doc man VERSION OUTPUT
//   quillbox-doc bash-completion OUTPUT
#include "cli/doc/BashCompletion.h"
#include "cli/doc/ManPage.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Written beside the target and renamed, so a failed run leaves no half file.
int write_file(const std::string& path, const std::string& text)
{
    const std::string temporary = path + ".tmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
        std::cerr << temporary << ": cannot write\n";
        return 1;
    }
    out.close();
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::cerr << path << ": cannot write\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string what = argc > 1 ? argv[1] : "";
    std::ostringstream text;
    if (what == "man" && argc == 4) {
        cli::write_man_page(text, argv[2]);
        return write_file(argv[3], text.str());
    }
    if (what == "bash-completion" && argc == 3) {
        cli::write_bash_completion(text);
        return write_file(argv[2], text.str());
    }
    std::cerr << "usage: quillbox-doc man VERSION OUTPUT\n       quillbox-doc bash-completion OUTPUT\n";
    return 2;
}
