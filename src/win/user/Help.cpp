// WinHelp: every request is recorded; when system.ini [Help] Viewer names a
// program, it is started for the request with an argument vector (the help
// file as a host path, then the keyword for keyword requests), never through
// a shell, and not waited for.
#include "win/user/UserInternal.h"

#include "win/kernel/kernel.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace win::user {
namespace {

bool has_keyword(UINT command)
{
    return command == HELP_KEY || command == HELP_PARTIALKEY || command == HELP_COMMAND;
}

// Starts the viewer detached (a grandchild, so that no zombie is left) and
// reports whether exec succeeded, through a pipe that exec closes.
bool start_viewer(const std::string& viewer, const std::vector<std::string>& arguments, std::string* error)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(viewer.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        *error = std::strerror(errno);
        return false;
    }
    pid_t child = fork();
    if (child < 0) {
        *error = std::strerror(errno);
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (child == 0) {
        close(report[0]);
        if (fork() == 0) {
            execvp(argv[0], argv.data());
            int code = errno;
            ssize_t ignored = write(report[1], &code, sizeof code);
            (void)ignored;
            _exit(127);
        }
        _exit(0);
    }
    close(report[1]);
    int status = 0;
    waitpid(child, &status, 0);
    int code = 0;
    ssize_t got = read(report[0], &code, sizeof code);
    close(report[0]);
    if (got == static_cast<ssize_t>(sizeof code)) {
        *error = std::strerror(code);
        return false;
    }
    return true;
}

} // namespace
} // namespace win::user

namespace win {

using namespace user;

BOOL WinHelp(HWND hwnd, LPCSTR help_file, UINT command, LPARAM data)
{
    HelpRecord record;
    record.hwnd = hwnd;
    record.file = help_file ? help_file : "";
    record.command = command;
    record.data = data;
    if (has_keyword(command) && data)
        record.keyword = reinterpret_cast<const char*>(data);
    record.viewer_started = false;
    BOOL ok = TRUE;
    std::string viewer = system_setting("Help", "Viewer");
    if (!viewer.empty() && command != HELP_QUIT) {
        std::string path = dos_to_host_path(record.file);
        std::vector<std::string> arguments{path.empty() ? record.file : path};
        if (has_keyword(command))
            arguments.push_back(record.keyword);
        std::string error;
        record.viewer_started = start_viewer(viewer, arguments, &error);
        if (!record.viewer_started) {
            set_user_error("WinHelp: the help viewer \"" + viewer + "\" could not be started: " + error);
            ok = FALSE;
        }
    }
    record_help(std::move(record));
    return ok;
}

} // namespace win
