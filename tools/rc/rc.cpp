// rc: the resource compiler.
//
//   rc SCRIPT OUTPUT.cpp [HEADER NAMESPACE NAME]
//   rc --control-ids TITLE=SCRIPT...
//
// The first form compiles the dialog templates of a resource script (see
// ScriptParser.h) into the module's resource directory and writes it as a
// C++ source: the byte array NAME and its size NAMESize in NAMESPACE, as
// HEADER declares them (the library's names when they are not given). The
// second writes the control ids of the templates as Markdown on standard
// output, one table per script. Errors are printed as FILE:LINE: message;
// then nothing is written and the exit code is 1.
#include "ControlIds.h"
#include "CppEmitter.h"
#include "ResourceBuilder.h"
#include "ScriptParser.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

bool parse_file(const std::string& path, rc::Script& script)
{
    std::ifstream input(path, std::ios::binary);
    if (!input) {
        std::cerr << path << ": cannot open\n";
        return false;
    }
    std::stringstream text;
    text << input.rdbuf();
    rc::ParseResult parsed = rc::parse_script(text.str(), path);
    for (const std::string& error : parsed.errors)
        std::cerr << error << "\n";
    script = std::move(parsed.script);
    return parsed.ok();
}

int write_control_ids(int count, char** arguments)
{
    std::vector<rc::NamedScript> scripts;
    for (int i = 0; i < count; ++i) {
        const char* equals = std::strchr(arguments[i], '=');
        if (!equals) {
            std::cerr << "usage: rc --control-ids TITLE=SCRIPT...\n";
            return 2;
        }
        rc::NamedScript named;
        named.title = std::string(arguments[i], static_cast<size_t>(equals - arguments[i]));
        if (!parse_file(equals + 1, named.script))
            return 1;
        scripts.push_back(std::move(named));
    }
    rc::write_control_ids(scripts, std::cout);
    return std::cout.flush() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--control-ids") == 0)
        return write_control_ids(argc - 2, argv + 2);
    if (argc != 3 && argc != 6) {
        std::cerr << "usage: rc SCRIPT OUTPUT.cpp [HEADER NAMESPACE NAME]\n       rc --control-ids TITLE=SCRIPT...\n";
        return 2;
    }
    rc::Script script;
    if (!parse_file(argv[1], script))
        return 1;
    rc::CppNames names;
    if (argc == 6)
        names = {argv[3], argv[4], argv[5]};

    // Write beside the target and rename, so a failed run leaves no half file.
    const std::string output = argv[2];
    const std::string temporary = output + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        rc::write_cpp_source(rc::resource_directory_bytes(script), argv[1], out, names);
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
