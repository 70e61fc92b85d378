// Pattern search over a 32,000-character text, side by side with PCRE2 (its
// JIT and its interpreter), RE2 (when the build found it) and std::regex on
// equivalent expressions. Each benchmark finds every match in the text from
// left to right (the count operation), so all of them do the same work; the
// "matches" counter shows that they agree. Compare the rows that share a
// case name (ratios.py prints the table):
//   Count/<engine>/<case>
//
// Pathological: k closures "a*" then "b" on n characters: n - 2 "a" then
// "cb" (the "b" is present but out of reach of the run, so every start in
// the run must really be refuted), or n "a" alone (argument end 0). The
// engine's time must grow linearly in n and in k. std::regex backtracks
// without bound (its time grows like n^k), so it only runs short texts;
// PCRE2 gives up at its match limit (counter match_limit_hit) where it must
// backtrack.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#if QUILLBOX_BENCH_RE2
#include <re2/re2.h>
#endif

#include "quillbox/text/pattern/Pattern.h"

#include "support/SampleText.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <regex>
#include <string>

namespace {

using bench_support::sample_text;

enum Flags : unsigned { kPlain = 0, kIgnoreCase = 1, kLines = 2 };

struct Case {
    const char* name;
    const char* ours;
    const char* regex; // the PCRE2, RE2 and ECMAScript spelling of the same search
    unsigned flags;    // kIgnoreCase: case-insensitive; kLines: "$" before every line feed
};

const Case kCases[] = {
    {"words", "[A-Za-z0-9_]+", "[A-Za-z0-9_]+", kPlain},
    {"tagged_digits", "x@[0-9]+@", "x([0-9]+)", kPlain},
    {"b_to_d", "b.*d", "b.*d", kPlain},
    {"extension", "\\.@.*@", "\\.(.*)", kPlain},
    {"number", "-?[0-9].*", "-?[0-9].*", kPlain},
    {"digit_run", "[0-9]+", "[0-9]+", kPlain},
    {"line_end_word", "[a-z]+$", "[a-z]+$", kLines},
    {"word_ignoring_case", "quill", "quill", kIgnoreCase},
    {"tagged_pair", "(@[^)]*@)", "\\(([^)]*)\\)", kPlain},
    {"long_literal", "file\\.tar\\.gz", "file\\.tar\\.gz", kPlain},
};

void count_bytes(benchmark::State& state, int matches, size_t length)
{
    state.counters["matches"] = matches;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(length));
}

void BM_Quillbox(benchmark::State& state, const Case& c)
{
    const std::string& text = sample_text();
    quillbox::Pattern pattern(c.ours);
    quillbox::PatternSubject subject {text.data(), int16_t(text.size()), !(c.flags & kIgnoreCase)};
    int matches = 0;
    for (auto _ : state) {
        matches = pattern.count(subject, 0);
        benchmark::DoNotOptimize(matches);
    }
    count_bytes(state, matches, text.size());
}

void BM_StdRegex(benchmark::State& state, const Case& c)
{
    const std::string& text = sample_text();
    auto options = std::regex::ECMAScript;
    if (c.flags & kIgnoreCase)
        options |= std::regex::icase;
    if (c.flags & kLines)
        options |= std::regex::multiline;
    std::regex expression(c.regex, options);
    int matches = 0;
    for (auto _ : state) {
        auto begin = std::cregex_iterator(text.data(), text.data() + text.size(), expression);
        matches = int(std::distance(begin, std::cregex_iterator()));
        benchmark::DoNotOptimize(matches);
    }
    count_bytes(state, matches, text.size());
}

// --- PCRE2 ---------------------------------------------------------------------

struct Pcre2Deleter {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};

class Pcre2 {
public:
    Pcre2(const char* expression, unsigned flags, bool jit)
    {
        uint32_t options = ((flags & kIgnoreCase) ? PCRE2_CASELESS : 0u) | ((flags & kLines) ? PCRE2_MULTILINE : 0u);
        int error = 0;
        PCRE2_SIZE error_offset = 0;
        m_code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(expression), PCRE2_ZERO_TERMINATED, options, &error,
                                   &error_offset, nullptr));
        m_data.reset(pcre2_match_data_create_from_pattern(m_code.get(), nullptr));
        m_jit = jit && pcre2_jit_compile(m_code.get(), PCRE2_JIT_COMPLETE) == 0;
    }
    bool jit() const { return m_jit; }

    // One match from offset on: its return code, as pcre2_match gives it.
    int match(const std::string& text, PCRE2_SIZE offset)
    {
        auto subject = reinterpret_cast<PCRE2_SPTR>(text.data());
        if (m_jit)
            return pcre2_jit_match(m_code.get(), subject, text.size(), offset, 0, m_data.get(), nullptr);
        return pcre2_match(m_code.get(), subject, text.size(), offset, 0, m_data.get(), nullptr);
    }

    // Every match from left to right; -1 when PCRE2 gave up (match limit).
    int count(const std::string& text)
    {
        int matches = 0;
        PCRE2_SIZE offset = 0;
        while (offset <= text.size()) {
            int rc = match(text, offset);
            if (rc == PCRE2_ERROR_NOMATCH)
                break;
            if (rc < 0)
                return -1;
            ++matches;
            PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(m_data.get());
            offset = ovector[1] > ovector[0] ? ovector[1] : ovector[0] + 1;
        }
        return matches;
    }

private:
    std::unique_ptr<pcre2_code, Pcre2Deleter> m_code;
    std::unique_ptr<pcre2_match_data, Pcre2Deleter> m_data;
    bool m_jit = false;
};

void BM_Pcre2(benchmark::State& state, const Case& c, bool jit)
{
    const std::string& text = sample_text();
    Pcre2 pcre(c.regex, c.flags, jit);
    if (jit && !pcre.jit()) {
        state.SkipWithError("PCRE2 was built without its JIT");
        return;
    }
    int matches = 0;
    for (auto _ : state) {
        matches = pcre.count(text);
        benchmark::DoNotOptimize(matches);
    }
    count_bytes(state, matches, text.size());
}

// --- RE2 -------------------------------------------------------------------------

#if QUILLBOX_BENCH_RE2
std::unique_ptr<re2::RE2> re2_for(const char* expression, unsigned flags)
{
    re2::RE2::Options options;
    options.set_case_sensitive(!(flags & kIgnoreCase));
    options.set_encoding(re2::RE2::Options::EncodingLatin1);
    std::string text = (flags & kLines) ? std::string("(?m)") + expression : std::string(expression);
    return std::make_unique<re2::RE2>(text, options);
}

int re2_count(const re2::RE2& expression, const std::string& text)
{
    re2::StringPiece whole(text);
    re2::StringPiece found;
    int matches = 0;
    size_t offset = 0;
    while (offset <= text.size() && expression.Match(whole, offset, text.size(), re2::RE2::UNANCHORED, &found, 1)) {
        ++matches;
        size_t begin = size_t(found.data() - text.data());
        offset = found.empty() ? begin + 1 : begin + found.size();
    }
    return matches;
}

void BM_Re2(benchmark::State& state, const Case& c)
{
    const std::string& text = sample_text();
    auto expression = re2_for(c.regex, c.flags);
    int matches = 0;
    for (auto _ : state) {
        matches = re2_count(*expression, text);
        benchmark::DoNotOptimize(matches);
    }
    count_bytes(state, matches, text.size());
}
#endif

// --- Pathological --------------------------------------------------------------

// range(0): closures k; range(1): length n; range(2): 1 to end the text with "cb".
std::string nested_pattern(const benchmark::State& state)
{
    std::string pattern;
    for (int64_t i = 0; i < state.range(0); ++i)
        pattern += "a*";
    return pattern + "b";
}

std::string pathological_text(const benchmark::State& state)
{
    std::string text(size_t(state.range(1)), 'a');
    if (state.range(2) && text.size() >= 2)
        text.replace(text.size() - 2, 2, "cb");
    return text;
}

void BM_Quillbox_Pathological(benchmark::State& state)
{
    std::string text = pathological_text(state);
    quillbox::Pattern pattern(nested_pattern(state).c_str());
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
    if (state.range(1) > 64) {
        state.SkipWithError("skipped: std::regex backtracks without bound (grows like n^k) on this input");
        return;
    }
    std::string text = pathological_text(state);
    std::regex expression(nested_pattern(state), std::regex::ECMAScript);
    for (auto _ : state)
        benchmark::DoNotOptimize(std::regex_search(text, expression));
}

void BM_Pcre2_Pathological(benchmark::State& state, bool jit)
{
    std::string text = pathological_text(state);
    Pcre2 pcre(nested_pattern(state).c_str(), kPlain, jit);
    int rc = 0;
    for (auto _ : state) {
        rc = pcre.match(text, 0);
        benchmark::DoNotOptimize(rc);
    }
    state.counters["match_limit_hit"] = rc == PCRE2_ERROR_MATCHLIMIT ? 1 : 0;
}

#if QUILLBOX_BENCH_RE2
void BM_Re2_Pathological(benchmark::State& state)
{
    std::string text = pathological_text(state);
    auto expression = re2_for(nested_pattern(state).c_str(), kPlain);
    re2::StringPiece found;
    int position = -1;
    for (auto _ : state) {
        bool hit = expression->Match(text, 0, text.size(), re2::RE2::UNANCHORED, &found, 1);
        position = hit ? int(found.data() - text.data()) : -1;
        benchmark::DoNotOptimize(position);
    }
    state.counters["position"] = position;
}
#endif

// The growth in n at k = 9, the growth in k at n = 32,000, and the
// unreachable "b" both ways.
void pathological_sizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"k", "n", "cb"});
    for (int64_t n : {12, 16, 20, 4000, 8000, 16000, 32000, 32767})
        b->Args({9, n, 1});
    for (int64_t k : {1, 3, 5, 15, 20})
        b->Args({k, 32000, 1});
    b->Args({9, 32000, 0});
    b->Unit(benchmark::kMicrosecond);
}

int register_benchmarks()
{
    for (const Case& c : kCases) {
        std::string name = c.name;
        benchmark::RegisterBenchmark(("Count/Quillbox/" + name).c_str(), BM_Quillbox, c);
        benchmark::RegisterBenchmark(("Count/Pcre2Jit/" + name).c_str(), BM_Pcre2, c, true);
        benchmark::RegisterBenchmark(("Count/Pcre2/" + name).c_str(), BM_Pcre2, c, false);
#if QUILLBOX_BENCH_RE2
        benchmark::RegisterBenchmark(("Count/Re2/" + name).c_str(), BM_Re2, c);
#endif
        benchmark::RegisterBenchmark(("Count/StdRegex/" + name).c_str(), BM_StdRegex, c);
    }
    pathological_sizes(benchmark::RegisterBenchmark("Pathological/Quillbox", BM_Quillbox_Pathological));
    pathological_sizes(benchmark::RegisterBenchmark("Pathological/Pcre2Jit", BM_Pcre2_Pathological, true));
    pathological_sizes(benchmark::RegisterBenchmark("Pathological/Pcre2", BM_Pcre2_Pathological, false));
#if QUILLBOX_BENCH_RE2
    pathological_sizes(benchmark::RegisterBenchmark("Pathological/Re2", BM_Re2_Pathological));
#endif
    pathological_sizes(benchmark::RegisterBenchmark("Pathological/StdRegex", BM_StdRegex_Pathological));
    return 0;
}

const int kRegistered = register_benchmarks();

} // namespace

BENCHMARK_MAIN();
