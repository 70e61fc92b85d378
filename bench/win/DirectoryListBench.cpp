// Listing a directory of 10,000 files through DlgDirList into a sorted list
// box: long host names, each listed under an alias, side by side with 8.3
// names listed as themselves, in one run. The long names all share their
// first six characters, the worst case for aliases (four numbered, the rest
// hashed, with hash collisions along the way). The ratio long / short is
// printed after the runs; it should stay under 2.
#include "win/kernel/kernel.h"
#include "win/user/user.h"

#include "support/RunTimes.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace win;

constexpr int kFiles = 10000;
constexpr int kListId = 19;

void make_files(const std::string& folder, const char* pattern)
{
    std::filesystem::create_directories(folder);
    for (int i = 0; i < kFiles; ++i) {
        char name[96];
        std::snprintf(name, sizeof name, pattern, i);
        std::ofstream(folder + "/" + name) << i;
    }
}

void list_directory(benchmark::State& state, const char* dos_folder)
{
    reset_user_state();
    HWND dialog = CreateWindow("STATIC", "", WS_POPUP, 0, 0, 400, 400, 0, 0, 0, nullptr);
    HWND list = CreateWindow("LISTBOX", "", WS_CHILD | LBS_SORT, 0, 0, 200, 400, dialog, kListId, 0, nullptr);
    for (auto _ : state) {
        char spec[64];
        std::snprintf(spec, sizeof spec, "%s\\*.*", dos_folder);
        DlgDirList(dialog, spec, kListId, 0, DDL_READWRITE);
        if (SendMessage(list, LB_GETCOUNT, 0, 0) != kFiles)
            state.SkipWithError("the listing does not hold every file");
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
    DestroyWindow(dialog);
}

void BM_DlgDirListShortNames(benchmark::State& state) { list_directory(state, "C:\\SHORT"); }
void BM_DlgDirListLongNames(benchmark::State& state) { list_directory(state, "C:\\LONG"); }

BENCHMARK(BM_DlgDirListShortNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DlgDirListLongNames)->Unit(benchmark::kMillisecond);

void print_ratio(const bench_support::RunTimes& times)
{
    const double short_names = times.last("BM_DlgDirListShortNames");
    if (short_names > 0)
        std::printf("\nDlgDirList of %d files, long names / 8.3 names = %.2f (under 2 expected)\n", kFiles,
                    times.last("BM_DlgDirListLongNames") / short_names);
}

} // namespace

int main(int argc, char** argv)
{
    // A prefix of its own, never the user's.
    std::string prefix = (std::filesystem::temp_directory_path() / "quillbox-bench-XXXXXX").string();
    if (!mkdtemp(prefix.data()))
        return 2;
    set_prefix_directory(prefix);
    make_files(dos_to_host_path("C:\\SHORT"), "F%07d.TXT");
    make_files(dos_to_host_path("C:\\LONG"), "long file name %05d of the listing.txt");

    benchmark::Initialize(&argc, argv);
    bench_support::RunTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    print_ratio(reporter);
    std::error_code ignored;
    std::filesystem::remove_all(prefix, ignored);
    return 0;
}
