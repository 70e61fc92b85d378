// Creating, initialising and ending a "LIST" dialog of 1,000 lines, headless:
// GETTWOCOLUMNLIST through the library as a host calls it, with an idle
// handler that chooses OK as soon as the dialog waits for input.
#include "host/HostClasses.h"
#include "win/windows.h"
#include "win/user/LayerControl.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using TwoColumnList = const char* (*)(uint16_t, const char*, const char*, const char*, const char*);

std::string thousand_lines()
{
    std::string lines;
    for (int i = 0; i < 1000; ++i)
        lines += "Line " + std::to_string(i * 7919 % 1000) + "\n";
    lines.pop_back();
    return lines;
}

void BM_ListDialogOfThousandLines(benchmark::State& state)
{
    host::register_host_classes();
    win::HINSTANCE library = win::LoadLibrary("QUILLBOX.DLL");
    auto list = reinterpret_cast<TwoColumnList>(win::GetProcAddress(library, "GETTWOCOLUMNLIST"));
    if (!list) {
        state.SkipWithError("GETTWOCOLUMNLIST is not built");
        return;
    }
    win::set_idle_handler([] {
        win::PostMessage(win::GetActiveWindow(), win::WM_COMMAND, win::IDOK, 0);
        return true;
    });
    const std::string lines = thousand_lines();
    for (auto _ : state)
        benchmark::DoNotOptimize(list(0, "Please Select", lines.c_str(), "Line 500", ""));
    state.counters["dialogs/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    win::set_idle_handler({});
    win::FreeLibrary(library);
}
BENCHMARK(BM_ListDialogOfThousandLines)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
