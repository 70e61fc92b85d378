// Whole-process start-up, side by side in one run: /bin/true (the floor of
// exec itself), `quillbox call QBDEBUG 5` (starting the command and loading
// the library, no dialog), `quillbox call QBGETSTRINGVAR A`, and a headless
// `quillbox entry` that a robot answers by pressing Enter at once (fonts,
// templates and the first paint on top). Each iteration spawns the program
// and waits for it; ratios.py turns a JSON run into the ratios.
//
// QUILLBOX_BASELINE_COMMAND names another build's quillbox (an earlier one,
// say) whose cases run in the same run, interleaved with these, under
// names ending in "/baseline": before and after on one machine at one time.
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

// Runs the program with standard output to /dev/null; its exit status, -1 when it did not run or exit.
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

void spawn_each_iteration(benchmark::State& state, std::vector<std::string> arguments)
{
    for (auto _ : state)
        if (run(arguments) != 0) {
            state.SkipWithError(("failed: " + arguments[0]).c_str());
            break;
        }
}

void BM_True(benchmark::State& state)
{
    spawn_each_iteration(state, {"/bin/true"});
}

void BM_CallDebug(benchmark::State& state, const std::string& command)
{
    spawn_each_iteration(state, {command, "--prefix", prefix(), "call", "QBDEBUG", "5"});
}

void BM_CallFloor(benchmark::State& state, const std::string& command)
{
    spawn_each_iteration(state, {command, "--prefix", prefix(), "call", "QBGETSTRINGVAR", "A"});
}

void BM_EntryDialogPressingEnter(benchmark::State& state, const std::string& command)
{
    const std::string steps = prefix() + "/enter.steps";
    std::ofstream(steps) << "keys \"~\"\n";
    spawn_each_iteration(state, {command, "--prefix", prefix(), "--headless", "entry", "--title", "Name",
                                 "--script", steps});
}

// The command's cases, named with the suffix ("" or "/baseline").
void register_command(const std::string& command, const std::string& suffix)
{
    benchmark::RegisterBenchmark(("BM_CallDebug" + suffix).c_str(), BM_CallDebug, command)
        ->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(("BM_CallFloor" + suffix).c_str(), BM_CallFloor, command)
        ->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(("BM_EntryDialogPressingEnter" + suffix).c_str(), BM_EntryDialogPressingEnter, command)
        ->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

int main(int argc, char** argv)
{
    const char* command = std::getenv("QUILLBOX_COMMAND");
    g_command = command ? command : QUILLBOX_COMMAND_PATH;
    benchmark::RegisterBenchmark("BM_True", BM_True)->Unit(benchmark::kMillisecond)->UseRealTime();
    register_command(g_command, "");
    if (const char* baseline = std::getenv("QUILLBOX_BASELINE_COMMAND"); baseline && *baseline)
        register_command(baseline, "/baseline");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
