// TextString side by side with std::string: copying, literal find, count
// and replace-all on 32,000-character texts, and case-insensitive against
// case-sensitive find. Compare the pairs within one run (same arguments).
//
// Texts are random letters. Argument "kind" 0: lower-case text, upper-case
// needle, so the needle's first character occurs only where the needle is
// planted (the search can jump from one to the next). Kind 1: mixed-case
// text, lower-case needle, so its first character comes every ~26 bytes.
// Either way the needle occurs (even ignoring case) only where planted: at
// the end for find, every 100 characters for count and replace-all.
#include "quillbox/text/TextString.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>

using quillbox::TextString;

namespace {

constexpr int kLength = 32000;

std::string lowered(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; });
    return s;
}

std::string needle_for(int64_t kind, int64_t length)
{
    const std::string needle = std::string("QZXJVKWQ").substr(0, static_cast<std::size_t>(length));
    return kind == 0 ? needle : lowered(needle);
}

std::string make_text(int64_t kind, const std::string& needle, int spacing)
{
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> letter(0, 25);
    std::uniform_int_distribution<int> upper(0, 1);
    std::string text(kLength, ' ');
    for (char& c : text)
        c = static_cast<char>((kind == 1 && upper(random) ? 'A' : 'a') + letter(random));
    // No occurrence by chance, in either case mode.
    const std::string folded = lowered(needle);
    for (auto at = lowered(text).find(folded); at != std::string::npos; at = lowered(text).find(folded, at))
        text[at] = 'a';
    if (spacing > 0) {
        for (std::size_t at = static_cast<std::size_t>(spacing); at + needle.size() < text.size(); at += static_cast<std::size_t>(spacing))
            text.replace(at, needle.size(), needle);
    }
    text.replace(text.size() - needle.size(), needle.size(), needle);
    return text;
}

void text_arguments(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"kind", "n"});
    for (const int64_t n : {1, 3, 8})
        b->Args({0, n});
    for (const int64_t n : {3, 8})
        b->Args({1, n});
}

// --- Copying ----------------------------------------------------------------------------

void BM_CopyTextString32000(benchmark::State& state)
{
    const TextString source(std::string(kLength, 'x').c_str());
    for (auto _ : state) {
        TextString copy(source);
        benchmark::DoNotOptimize(copy.c_str());
    }
}
BENCHMARK(BM_CopyTextString32000);

void BM_CopyTextStringEmpty(benchmark::State& state)
{
    const TextString source;
    for (auto _ : state) {
        TextString copy(source);
        benchmark::DoNotOptimize(copy.c_str());
    }
}
BENCHMARK(BM_CopyTextStringEmpty);

void BM_CopyStdString32000(benchmark::State& state)
{
    const std::string source(kLength, 'x');
    for (auto _ : state) {
        std::string copy(source);
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_CopyStdString32000);

// --- Find: the needle only at the end, so the whole text is scanned ------------------------

void BM_FindTextString(benchmark::State& state)
{
    const std::string needle = needle_for(state.range(0), state.range(1));
    const TextString text(make_text(state.range(0), needle, 0).c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(text.find(needle.c_str()));
    state.SetBytesProcessed(state.iterations() * kLength);
}
BENCHMARK(BM_FindTextString)->Apply(text_arguments);

void BM_FindStdString(benchmark::State& state)
{
    const std::string needle = needle_for(state.range(0), state.range(1));
    const std::string text = make_text(state.range(0), needle, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(text.find(needle));
    state.SetBytesProcessed(state.iterations() * kLength);
}
BENCHMARK(BM_FindStdString)->Apply(text_arguments);

// The same search in a case-insensitive string (same text, same result).
void BM_FindTextStringCaseInsensitive(benchmark::State& state)
{
    const std::string needle = needle_for(state.range(0), state.range(1));
    TextString text(make_text(state.range(0), needle, 0).c_str());
    text.set_case_sensitive(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(text.find(needle.c_str()));
    state.SetBytesProcessed(state.iterations() * kLength);
}
BENCHMARK(BM_FindTextStringCaseInsensitive)->Apply(text_arguments);

// --- Count: the needle every 100 characters -------------------------------------------------

void BM_CountTextString(benchmark::State& state)
{
    const std::string needle = needle_for(state.range(0), state.range(1));
    const TextString text(make_text(state.range(0), needle, 100).c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(text.count(needle.c_str()));
    state.SetBytesProcessed(state.iterations() * kLength);
}
BENCHMARK(BM_CountTextString)->Apply(text_arguments);

void BM_CountStdString(benchmark::State& state)
{
    const std::string needle = needle_for(state.range(0), state.range(1));
    const std::string text = make_text(state.range(0), needle, 100);
    for (auto _ : state) {
        int found = 0;
        for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size()))
            ++found;
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(state.iterations() * kLength);
}
BENCHMARK(BM_CountStdString)->Apply(text_arguments);

// --- Replace all: the needle every 100 characters, replaced by a longer text --------------

void BM_ReplaceAllTextString(benchmark::State& state)
{
    const std::string needle = needle_for(state.range(0), state.range(1));
    const TextString source(make_text(state.range(0), needle, 100).c_str());
    for (auto _ : state) {
        TextString text(source);
        int16_t position = 0;
        benchmark::DoNotOptimize(text.replace_all(needle.c_str(), "<replacement>", position));
        benchmark::DoNotOptimize(text.c_str());
    }
    state.SetBytesProcessed(state.iterations() * kLength);
}
BENCHMARK(BM_ReplaceAllTextString)->Apply(text_arguments);

// The peer: the usual one-pass std::string replace-all (find, append pieces).
void BM_ReplaceAllStdString(benchmark::State& state)
{
    const std::string needle = needle_for(state.range(0), state.range(1));
    const std::string replacement = "<replacement>";
    const std::string source = make_text(state.range(0), needle, 100);
    for (auto _ : state) {
        std::string result;
        std::size_t copied = 0;
        for (auto at = source.find(needle); at != std::string::npos; at = source.find(needle, copied)) {
            result.append(source, copied, at - copied);
            result += replacement;
            copied = at + needle.size();
        }
        result.append(source, copied, std::string::npos);
        benchmark::DoNotOptimize(result.data());
    }
    state.SetBytesProcessed(state.iterations() * kLength);
}
BENCHMARK(BM_ReplaceAllStdString)->Apply(text_arguments);

} // namespace

BENCHMARK_MAIN();
