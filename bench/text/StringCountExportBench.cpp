// QBSTRINGCOUNT itself, as a host calls it, side by side with a
// std::string_view::find loop over the same C text (its length taken as the
// export must take it), on a 32,000-character text of a host's words. The
// export copies the text into its working string before counting: that is
// part of what a host pays. Compare the rows that share a case name
// (string_count_ratios.py prints the table):
//   Count/<Export|ExportIgnoringCase|StdFind>/<case>
#include "quillbox.h"
#include "quillbox/frame/ModuleLifecycle.h"

#include "support/SampleText.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <string_view>

namespace {

using bench_support::sample_text;

struct Case {
    const char* name;
    const char* needle; // in the text as written: the same count either way
};

const Case kCases[] = {
    {"tar", "tar"},
    {"x", "x"},
    {"file_tar_gz", "file.tar.gz"},
    {"Quill", "Quill"},
    {"absent", "zq"},
};

void BM_Export(benchmark::State& state, const Case& c, bool ignoring_case)
{
    quillbox::construct_module_objects();
    QBSTRINGSETCASESENSITIVE(ignoring_case ? 0 : 1);
    const std::string& text = sample_text();
    int16_t found = 0;
    for (auto _ : state) {
        found = QBSTRINGCOUNT(text.c_str(), c.needle);
        benchmark::DoNotOptimize(found);
    }
    state.counters["matches"] = found;
    WEP(0);
}

void BM_StdFind(benchmark::State& state, const Case& c)
{
    const std::string& text = sample_text();
    int found = 0;
    for (auto _ : state) {
        const std::string_view view(text.c_str());
        const std::string_view needle(c.needle);
        found = 0;
        for (auto at = view.find(needle); at != std::string_view::npos; at = view.find(needle, at + needle.size()))
            ++found;
        benchmark::DoNotOptimize(found);
    }
    state.counters["matches"] = found;
}

int register_benchmarks()
{
    for (const Case& c : kCases) {
        const std::string name = c.name;
        benchmark::RegisterBenchmark(("Count/Export/" + name).c_str(), BM_Export, c, false);
        benchmark::RegisterBenchmark(("Count/ExportIgnoringCase/" + name).c_str(), BM_Export, c, true);
        benchmark::RegisterBenchmark(("Count/StdFind/" + name).c_str(), BM_StdFind, c);
    }
    return 0;
}

const int kRegistered = register_benchmarks();

} // namespace

BENCHMARK_MAIN();
