#include "cli/doc/BashCompletion.h"

#include "cli/commands/Commands.h"

#include <cctype>

namespace cli {
namespace {

bool option_character(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; }

// The global options, which stand before (or after) the command.
constexpr const char* kGlobalOptions = "--prefix --headless --help";

} // namespace

std::set<std::string> options_in(const std::string& help)
{
    std::set<std::string> options;
    for (size_t at = help.find("--"); at != std::string::npos; at = help.find("--", at + 2)) {
        if (at > 0 && option_character(help[at - 1]))
            continue;
        size_t end = at + 2;
        while (end < help.size() && option_character(help[end]))
            ++end;
        if (end > at + 2 && std::isalnum(static_cast<unsigned char>(help[at + 2])))
            options.insert(help.substr(at, end - at));
    }
    return options;
}

void write_bash_completion(std::ostream& out)
{
    out << "# bash completion for quillbox; generated at build time from the command's tables.\n"
        << "_quillbox()\n{\n"
        << "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} command= i\n"
        << "    case $prev in\n"
        << "        --prefix) COMPREPLY=($(compgen -d -- \"$cur\")); return ;;\n"
        << "    esac\n"
        << "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
        << "        case ${COMP_WORDS[i]} in\n"
        << "            --prefix) ((i++)) ;;\n"
        << "            -*) ;;\n"
        << "            *) command=${COMP_WORDS[i]}; break ;;\n"
        << "        esac\n"
        << "    done\n"
        << "    local words\n"
        << "    case $command in\n"
        << "        '') words=\"" << kGlobalOptions;
    for (const Command& command : commands())
        out << " " << command.name;
    out << "\" ;;\n";
    for (const Command& command : commands()) {
        out << "        " << command.name << ") words=\"";
        bool first = true;
        for (const std::string& option : options_in(command.help)) {
            out << (first ? "" : " ") << option;
            first = false;
        }
        out << "\" ;;\n";
    }
    out << "        *) words= ;;\n"
        << "    esac\n"
        << "    # Options and commands complete from the tables; anything else is a file.\n"
        << "    if [[ $cur == -* || -z $command ]]; then\n"
        << "        COMPREPLY=($(compgen -W \"$words\" -- \"$cur\"))\n"
        << "    fi\n"
        << "}\n"
        << "complete -o default -F _quillbox quillbox\n";
}

} // namespace cli
