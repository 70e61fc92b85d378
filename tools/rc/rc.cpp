// rc: the resource compiler.
//
//   rc SCRIPT OUTPUT.cpp [HEADER NAMESPACE ARRAY]
//
// Compiles the dialog templates of a resource script (see ScriptParser.h) into
// the module's resource directory and writes it as a C++ source (by default
// the library's array; a module of its own names its header, namespace and
// array). Errors are
// printed as FILE:LINE: message; then nothing is written and the exit code is 1.
#include "CppEmitter.h"
#include "ResourceBuilder.h"
#include "ScriptParser.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 6) {
        std::cerr << "usage: rc SCRIPT OUTPUT.cpp [HEADER NAMESPACE ARRAY]\n";
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    if (!input) {
        std::cerr << argv[1] << ": cannot open\n";
        return 1;
    }
    std::stringstream text;
    text << input.rdbuf();
    const rc::ParseResult parsed = rc::parse_script(text.str(), argv[1]);
    for (const std::string& error : parsed.errors)
        std::cerr << error << "\n";
    if (!parsed.ok())
        return 1;

    // Write beside the target and rename, so a failed run leaves no half file.
    const std::string output = argv[2];
    const std::string temporary = output + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        rc::CppNames names;
        if (argc == 6)
            names = {argv[3], argv[4], argv[5]};
        rc::write_cpp_source(rc::resource_directory_bytes(parsed.script), argv[1], out, names);
        if (!out.flush()) {
            std::cerr << temporary << ": cannot write\n";
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), output.c_str()) != 0) {
        std::cerr << output << ": cannot write\n";
        return 1;
    }
    return 0;
}
