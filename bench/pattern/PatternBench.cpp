// Pattern search over a 32,000-character text, side by side with std::regex
// (ECMAScript) and PCRE2 (interpreter, no JIT) on equivalent expressions.
// Each benchmark finds every match in the text from left to right (the
// count operation), so the three do the same work. Compare the times of
// the rows that share a pattern name:
//   BM_Quillbox/<pattern>  BM_StdRegex/<pattern>  BM_Pcre2/<pattern>
//
// Pathological: "a*a*a*a*a*a*a*a*a*b" on 32,000 "a" characters (one full
// search). Both the engine and PCRE2 see at once that no "b" is there. So a
// second variant ends the text with "cb": the "b" is present but out of reach
// of the run, and every start in the run must really be refuted. std::regex
// backtracks without bound on both (its time grows like n^8), so its rows run
// on a few short texts to show the growth, and the long rows are skipped.
// PCRE2 gives up at its match limit (counter match_limit_hit) where it must
// backtrack.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "quillbox/text/pattern/Pattern.h"

#include <benchmark/benchmark.h>

#include <random>
#include <regex>
#include <string>

namespace {

constexpr int kTextLength = 32000;

// Lines of words, numbers, signed decimals, file names and tagged values,
// about 70 characters each.
const std::string& sample_text()
{
    static const std::string text = [] {
        const char* words[] = {"alpha", "bravo", "delta", "echo", "lima", "bd", "x12", "node_7", "file.tar.gz",
                               "-3.25", "42", "x@9@", "name.txt", "board", "bid", "(a|b)", "k=v;", "Quill"};
        std::mt19937 rng(1991u);
        std::uniform_int_distribution<int> pick(0, int(std::size(words)) - 1);
        std::string out;
        int line = 0;
        while (int(out.size()) < kTextLength) {
            std::string word = words[pick(rng)];
            out += word;
            line += int(word.size()) + 1;
            if (line > 70) {
                out += '\n';
                line = 0;
            } else {
                out += ' ';
            }
        }
        out.resize(kTextLength);
        return out;
    }();
    return text;
}

struct Case {
    const char* name;
    const char* ours;
    const char* regex; // ECMAScript and PCRE2 spelling of the same search
};

const Case kCases[] = {
    {"words", "[A-Za-z0-9_]+", "[A-Za-z0-9_]+"},
    {"tagged_digits", "x@[0-9]+@", "x([0-9]+)"},
    {"b_to_d", "b.*d", "b.*d"},
    {"extension", "\\.@.*@", "\\.(.*)"},
    {"number", "-?[0-9].*", "-?[0-9].*"},
};

void BM_Quillbox(benchmark::State& state, const Case& c)
{
    const std::string& text = sample_text();
    quillbox::Pattern pattern(c.ours);
    quillbox::PatternSubject subject {text.data(), int16_t(text.size()), true};
    int matches = 0;
    for (auto _ : state) {
        matches = pattern.count(subject, 0);
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = matches;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void BM_StdRegex(benchmark::State& state, const Case& c)
{
    const std::string& text = sample_text();
    std::regex expression(c.regex, std::regex::ECMAScript);
    int matches = 0;
    for (auto _ : state) {
        auto begin = std::cregex_iterator(text.data(), text.data() + text.size(), expression);
        matches = int(std::distance(begin, std::cregex_iterator()));
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = matches;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

// Every match from left to right; -1 when PCRE2 gave up (match limit).
int pcre2_count(pcre2_code* code, pcre2_match_data* data, const std::string& text)
{
    int matches = 0;
    PCRE2_SIZE offset = 0;
    while (offset <= text.size()) {
        int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), offset, 0, data, nullptr);
        if (rc == PCRE2_ERROR_NOMATCH)
            break;
        if (rc < 0)
            return -1;
        ++matches;
        PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
        offset = ovector[1] > ovector[0] ? ovector[1] : ovector[0] + 1;
    }
    return matches;
}

pcre2_code* pcre2_compile_text(const char* expression)
{
    int error = 0;
    PCRE2_SIZE error_offset = 0;
    return pcre2_compile(reinterpret_cast<PCRE2_SPTR>(expression), PCRE2_ZERO_TERMINATED, 0, &error, &error_offset,
                         nullptr);
}

void BM_Pcre2(benchmark::State& state, const Case& c)
{
    const std::string& text = sample_text();
    pcre2_code* code = pcre2_compile_text(c.regex);
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(code, nullptr);
    int matches = 0;
    for (auto _ : state) {
        matches = pcre2_count(code, data, text);
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = matches;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    pcre2_match_data_free(data);
    pcre2_code_free(code);
}

// --- Pathological --------------------------------------------------------------

constexpr const char* kNested = "a*a*a*a*a*a*a*a*a*b";

// range(0): length; range(1): 1 to end the text with "cb".
std::string pathological_text(const benchmark::State& state)
{
    std::string text(size_t(state.range(0)), 'a');
    if (state.range(1) && text.size() >= 2)
        text.replace(text.size() - 2, 2, "cb");
    return text;
}

void BM_Quillbox_Pathological(benchmark::State& state)
{
    std::string text = pathological_text(state);
    quillbox::Pattern pattern(kNested);
    quillbox::PatternSubject subject {text.data(), int16_t(text.size()), true};
    int position = -1;
    for (auto _ : state) {
        position = pattern.search(subject, 0).position;
        benchmark::DoNotOptimize(position);
    }
    state.counters["position"] = position;
}

void BM_StdRegex_Pathological(benchmark::State& state)
{
    if (state.range(0) > 64) {
        state.SkipWithError("skipped: std::regex backtracks without bound (grows like n^8) on this input");
        for (auto _ : state) {
        }
        return;
    }
    std::string text = pathological_text(state);
    std::regex expression(kNested, std::regex::ECMAScript);
    for (auto _ : state)
        benchmark::DoNotOptimize(std::regex_search(text, expression));
}

void BM_Pcre2_Pathological(benchmark::State& state)
{
    std::string text = pathological_text(state);
    pcre2_code* code = pcre2_compile_text(kNested);
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(code, nullptr);
    int rc = 0;
    for (auto _ : state) {
        rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, data, nullptr);
        benchmark::DoNotOptimize(rc);
    }
    state.counters["match_limit_hit"] = rc == PCRE2_ERROR_MATCHLIMIT ? 1 : 0;
    pcre2_match_data_free(data);
    pcre2_code_free(code);
}

int register_benchmarks()
{
    for (const Case& c : kCases) {
        benchmark::RegisterBenchmark((std::string("BM_Quillbox/") + c.name).c_str(), BM_Quillbox, c);
        benchmark::RegisterBenchmark((std::string("BM_StdRegex/") + c.name).c_str(), BM_StdRegex, c);
        benchmark::RegisterBenchmark((std::string("BM_Pcre2/") + c.name).c_str(), BM_Pcre2, c);
    }
    auto sizes = [](benchmark::internal::Benchmark* b) {
        for (int reachable : {0, 1})
            for (int length : {12, 16, 20, kTextLength})
                b->Args({length, reachable});
        b->Unit(benchmark::kMillisecond);
    };
    sizes(benchmark::RegisterBenchmark("BM_Quillbox_Pathological", BM_Quillbox_Pathological));
    sizes(benchmark::RegisterBenchmark("BM_StdRegex_Pathological", BM_StdRegex_Pathological));
    sizes(benchmark::RegisterBenchmark("BM_Pcre2_Pathological", BM_Pcre2_Pathological));
    return 0;
}

const int kRegistered = register_benchmarks();

} // namespace

BENCHMARK_MAIN();
