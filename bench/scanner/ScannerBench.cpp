// The text file reader and the method scanner at size.
//
// Line reading: a 100 MB text file read line by line through QBTEXTREADLINE
// (with a QBTEXTEOF test before each line, as a caller loops), side by side
// with std::getline on an std::ifstream over the same file; each loop only
// receives its lines. Each reader runs alone, and both run in turns in one
// benchmark, whose ratio is the one to judge on a busy machine. The file is in
// the page cache after the first pass, so the figures compare the work per
// line, not the disk.
//
// Scanning: SCANFORMETHODS over a generated form source of 200,000 lines
// with a 10,000-method catalogue, then with twice the lines and with twice
// the catalogue; the growth factors are printed after the runs.
//
// All data are generated here from fixed seeds.
#include "quillbox.h"
#include "quillbox/scanner/ScannerState.h"
#include "quillbox/text/LineReader.h"
#include "win/windows.h"

#include "support/RunTimes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

constexpr size_t kTextFileSize = 100 * 1024 * 1024;
const char* const kTextFile = "C:\\LINES.TXT";
std::string g_text_host_path;

// Lines of 0 to 120 printable characters, each ending in a line feed.
void write_text_file(const std::string& host_path)
{
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> length(0, 120);
    std::uniform_int_distribution<int> letter(' ', '~');
    std::string block;
    std::ofstream out(host_path, std::ios::binary);
    size_t written = 0;
    while (written < kTextFileSize) {
        block.clear();
        while (block.size() < 1024 * 1024) {
            for (int n = length(random); n > 0; --n)
                block += char(letter(random));
            block += '\n';
        }
        out.write(block.data(), std::streamsize(block.size()));
        written += block.size();
    }
}

size_t text_file_size()
{
    return size_t(std::filesystem::file_size(g_text_host_path));
}

// One pass over the file through the exports; the number of lines.
size_t qbtext_pass()
{
    size_t lines = 0;
    const int16_t handle = QBTEXTOPEN(kTextFile);
    while (!QBTEXTEOF(handle)) {
        benchmark::DoNotOptimize(QBTEXTREADLINE(handle));
        ++lines;
    }
    QBTEXTCLOSE(handle);
    return lines;
}

size_t getline_pass()
{
    size_t lines = 0;
    std::string line;
    std::ifstream in(g_text_host_path, std::ios::binary);
    while (std::getline(in, line)) {
        benchmark::DoNotOptimize(line.data());
        ++lines;
    }
    return lines;
}

void read_lines_qbtext(benchmark::State& state)
{
    quillbox::construct_text_file_readers();
    size_t lines = 0;
    for (auto _ : state)
        lines = qbtext_pass();
    state.counters["lines"] = double(lines);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text_file_size()));
    quillbox::destroy_text_file_readers();
}

void read_lines_getline(benchmark::State& state)
{
    size_t lines = 0;
    for (auto _ : state)
        lines = getline_pass();
    state.counters["lines"] = double(lines);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text_file_size()));
}

// Both readers in turns within each iteration, so that a busy machine slows
// both alike; the ratio of their summed times is the figure that counts.
double g_side_by_side_ratio = 0;

void read_lines_side_by_side(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    quillbox::construct_text_file_readers();
    Clock::duration qbtext {};
    Clock::duration getline {};
    bool qbtext_first = true;
    for (auto _ : state) {
        for (int turn = 0; turn < 2; ++turn) {
            const auto start = Clock::now();
            const size_t lines = (turn == 0) == qbtext_first ? qbtext_pass() : getline_pass();
            benchmark::DoNotOptimize(lines);
            ((turn == 0) == qbtext_first ? qbtext : getline) += Clock::now() - start;
        }
        qbtext_first = !qbtext_first;
    }
    const double iterations = double(state.iterations());
    state.counters["qbtext_ms"] = std::chrono::duration<double, std::milli>(qbtext).count() / iterations;
    state.counters["getline_ms"] = std::chrono::duration<double, std::milli>(getline).count() / iterations;
    g_side_by_side_ratio = state.counters["qbtext_ms"] / state.counters["getline_ms"];
    state.counters["ratio"] = g_side_by_side_ratio;
    quillbox::destroy_text_file_readers();
}

BENCHMARK(read_lines_qbtext)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(read_lines_getline)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(read_lines_side_by_side)->Unit(benchmark::kMillisecond)->Iterations(20);

// --- The method scanner --------------------------------------------------------

std::string method_name(int index)
{
    return "tqMethod" + std::to_string(index);
}

std::string catalogue_text(int methods)
{
    static const char* const kParameters[] = {"var a tqArrayString", "var a tqArrayLongint", "var d tqDynArrayLogical",
                                              "var d tqDynArrayString", "s String, n Smallint"};
    std::string text;
    for (int i = 0; i < methods; ++i)
        text += method_name(i) + "\n" + method_name(i) + "(" + kParameters[i % 5] + ") Logical\n";
    return text;
}

// A form: its Type and Uses sections, then methods of ten lines, one line in
// four calling a catalogued method picked at random.
std::string source_text(int lines, int methods, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pick(0, methods - 1);
    std::string text =
        ";|BeginMethod|Main|type|\r\nType\r\n\tx = Smallint\r\nendType\r\n;|EndMethod|Main|type|\r\n"
        ";|BeginMethod|Main|uses|\r\nUses ObjectPAL\r\n\ttqMethod1(var a tqArrayLongint) Logical\r\n"
        "\tother(b String)\r\nendUses\r\n;|EndMethod|Main|uses|\r\n";
    for (int line = 0, method = 0; line < lines; ++method) {
        const std::string name = "pushButton" + std::to_string(method);
        text += ";|BeginMethod|Main|" + name + "|\r\nmethod " + name + "(var eventInfo Event)\r\n";
        for (int body = 0; body < 6; ++body) {
            if ((line + body) % 4 == 0)
                text += "\tif not " + method_name(pick(random)) + "(arr, 12) then return endIf\r\n";
            else
                text += "\tvar counter Number, label String endVar ; plain code\r\n";
        }
        text += "endMethod\r\n;|EndMethod|Main|" + name + "|\r\n";
        line += 10;
    }
    return text;
}

void scan_for_methods(benchmark::State& state)
{
    const int lines = int(state.range(0));
    const int methods = int(state.range(1));
    const std::string dos_path = "C:\\FORM" + std::to_string(lines) + "_" + std::to_string(methods) + ".TXT";
    std::ofstream(win::dos_to_host_path(dos_path), std::ios::binary) << source_text(lines, methods, 99);
    const std::string catalogue = catalogue_text(methods);
    quillbox::construct_method_scanner();
    size_t result = 0;
    for (auto _ : state)
        result += std::char_traits<char>::length(SCANFORMETHODS(dos_path.c_str(), catalogue.c_str(), "Main", 0));
    benchmark::DoNotOptimize(result);
    quillbox::destroy_method_scanner();
}

BENCHMARK(scan_for_methods)->Args({200000, 10000})->Args({400000, 10000})->Args({200000, 20000})->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void print_ratios(const bench_support::RunTimes& times)
{
    const double qbtext = times.median("read_lines_qbtext");
    const double getline = times.median("read_lines_getline");
    if (qbtext > 0 && getline > 0)
        std::printf("\n100 MB line by line: QBTEXTREADLINE / std::getline time = %.2f (separate runs, medians)\n", qbtext / getline);
    if (g_side_by_side_ratio > 0)
        std::printf("100 MB line by line: QBTEXTREADLINE / std::getline time = %.2f (in turns; at most 1.00 wanted)\n", g_side_by_side_ratio);
    const double base = times.median("scan_for_methods/200000/10000");
    if (base > 0) {
        std::printf("SCANFORMETHODS, twice the lines:     time x %.2f (at most 2.30 wanted)\n", times.median("scan_for_methods/400000/10000") / base);
        std::printf("SCANFORMETHODS, twice the catalogue: time x %.2f (at most 2.30 wanted)\n", times.median("scan_for_methods/200000/20000") / base);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // A prefix of its own, never the user's.
    std::string prefix = (std::filesystem::temp_directory_path() / "quillbox-bench-XXXXXX").string();
    if (!mkdtemp(prefix.data()))
        return 2;
    win::set_prefix_directory(prefix);
    std::filesystem::create_directories(std::filesystem::path(prefix) / "drive_c");
    g_text_host_path = win::dos_to_host_path(kTextFile);
    write_text_file(g_text_host_path);

    benchmark::Initialize(&argc, argv);
    bench_support::RunTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    print_ratios(reporter);
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(prefix, ignored);
    return 0;
}
