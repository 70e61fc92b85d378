// LB_ADDSTRING into a sorted list box: tens of thousands of items must go in
// without quadratic cost. Each benchmark adds n random texts through
// SendMessage to a real LISTBOX with LBS_SORT; DoublingRatio times n and 2n
// in the same run and reports time(2n) / time(n) (at most 2.5 expected;
// linear insertion would approach 4). The peer is a sorted std::vector of
// strings with binary search and insert, the obvious structure whose every
// insertion moves half the list.
#include "win/user/controls/ListCollation.h"
#include "win/windows.h"
#include "win/user/LayerHooks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace win;

std::vector<std::string> random_texts(size_t count)
{
    std::mt19937 random(20240601);
    std::vector<std::string> texts;
    texts.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        std::string text;
        const int length = 6 + static_cast<int>(random() % 10);
        for (int c = 0; c < length; ++c) {
            const int letter = static_cast<int>(random() % 26);
            text += static_cast<char>((random() % 4 == 0 ? 'A' : 'a') + letter);
        }
        texts.push_back(std::move(text));
    }
    return texts;
}

// Seconds to add the texts to a new sorted list box.
double add_to_list_box(const std::vector<std::string>& texts)
{
    HWND list = CreateWindow("LISTBOX", "", WS_POPUP | LBS_SORT, 0, 0, 200, 400, 0, 0, 0, nullptr);
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& text : texts)
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(SendMessage(list, LB_GETCOUNT, 0, 0));
    DestroyWindow(list);
    return std::chrono::duration<double>(end - start).count();
}

void BM_ListBoxSortedAddString(benchmark::State& state)
{
    reset_user_state();
    const auto texts = random_texts(static_cast<size_t>(state.range(0)));
    for (auto _ : state)
        state.SetIterationTime(add_to_list_box(texts));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ListBoxSortedAddString)->Arg(7500)->Arg(15000)->Arg(30000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SortedVectorPeer(benchmark::State& state)
{
    const auto texts = random_texts(static_cast<size_t>(state.range(0)));
    const auto less = [](const std::string& a, const std::string& b) { return controls::compare_list_text(a, b) < 0; };
    for (auto _ : state) {
        std::vector<std::string> list;
        for (const std::string& text : texts)
            list.insert(std::upper_bound(list.begin(), list.end(), text, less), text);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SortedVectorPeer)->Arg(7500)->Arg(15000)->Arg(30000)->Unit(benchmark::kMillisecond);

// time(30000) / time(15000) for the list box, and the peer's ratio beside it.
void BM_DoublingRatio(benchmark::State& state)
{
    reset_user_state();
    const auto all = random_texts(30000);
    const std::vector<std::string> half(all.begin(), all.begin() + 15000);
    double ratio = 0;
    for (auto _ : state) {
        const double small = add_to_list_box(half);
        const double large = add_to_list_box(all);
        ratio = large / small;
        state.SetIterationTime(small + large);
    }
    state.counters["time_2n_over_n"] = ratio;
}
BENCHMARK(BM_DoublingRatio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
