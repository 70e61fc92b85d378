// From starting `quillbox entry --headless` with a robot that presses Enter
// at once to its exit, against `quillbox call QBGETSTRINGVAR` (the floor of
// starting the process and loading the library), in the same run.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string g_command; // the quillbox program, from QUILLBOX_COMMAND

int run(std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    int status = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (status != 0)
        return -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string prefix()
{
    static std::string folder = [] {
        char pattern[] = "/tmp/quillbox-bench-XXXXXX";
        return std::string(mkdtemp(pattern));
    }();
    return folder;
}

void BM_CallFloor(benchmark::State& state)
{
    for (auto _ : state)
        if (run({g_command, "--prefix", prefix(), "call", "QBGETSTRINGVAR", "A"}) != 0)
            state.SkipWithError("quillbox call failed");
}
BENCHMARK(BM_CallFloor)->Unit(benchmark::kMillisecond);

void BM_EntryDialogPressingEnter(benchmark::State& state)
{
    const std::string steps = prefix() + "/enter.steps";
    std::ofstream(steps) << "keys \"~\"\n";
    for (auto _ : state)
        if (run({g_command, "--prefix", prefix(), "--headless", "entry", "--title", "Name", "--script", steps}) != 0)
            state.SkipWithError("quillbox entry failed");
}
BENCHMARK(BM_EntryDialogPressingEnter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const char* command = std::getenv("QUILLBOX_COMMAND");
    g_command = command ? command : QUILLBOX_COMMAND_PATH;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
