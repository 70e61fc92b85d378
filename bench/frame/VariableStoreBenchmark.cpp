// The variable store among 50 names, as the table lookup and its host use it:
// time per set and per get.
#include "quillbox.h"
#include "quillbox/frame/ModuleLifecycle.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> fifty_names()
{
    std::vector<std::string> names;
    for (int i = 0; i < 50; ++i)
        names.push_back("TableLookupVariable" + std::to_string(i * 7919 % 50));
    return names;
}

void BM_SetAmongFiftyNames(benchmark::State& state)
{
    quillbox::construct_module_objects();
    auto names = fifty_names();
    for (auto& name : names)
        QBSETSTRINGVAR(name.c_str(), "initial");
    size_t i = 0;
    for (auto _ : state) {
        QBSETSTRINGVAR(names[i].c_str(), "a value of ordinary length");
        i = (i + 1) % names.size();
    }
    WEP(0);
}
BENCHMARK(BM_SetAmongFiftyNames);

void BM_GetAmongFiftyNames(benchmark::State& state)
{
    quillbox::construct_module_objects();
    auto names = fifty_names();
    for (auto& name : names)
        QBSETSTRINGVAR(name.c_str(), "12345");
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(QBGETSTRINGVAR(names[i].c_str()));
        i = (i + 1) % names.size();
    }
    WEP(0);
}
BENCHMARK(BM_GetAmongFiftyNames);

void BM_GetLongAmongFiftyNames(benchmark::State& state)
{
    quillbox::construct_module_objects();
    auto names = fifty_names();
    for (auto& name : names)
        QBSETLONGVAR(name.c_str(), 1234567);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(QBGETLONGVAR(names[i].c_str()));
        i = (i + 1) % names.size();
    }
    WEP(0);
}
BENCHMARK(BM_GetLongAmongFiftyNames);

} // namespace

BENCHMARK_MAIN();
