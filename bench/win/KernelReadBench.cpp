// Reading a 100 MB file 512 bytes at a time, as the text file reader does:
// _lread (served from the layer's buffer) side by side with read(2) of 512
// bytes per call and with std::ifstream. The file is in the page cache after
// the first pass, so the figures compare the cost per call, not the disk.
// The ratios are printed after the runs.
#include "win/windows.h"

#include "support/RunTimes.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr size_t kFileSize = 100 * 1024 * 1024;
constexpr size_t kChunk = 512;

std::string g_host_path; // the test file, for the host-side readers

void read_with_lread(benchmark::State& state)
{
    char buffer[kChunk];
    for (auto _ : state) {
        win::HFILE file = win::_lopen("C:\\BENCH.BIN", win::OF_READ);
        size_t total = 0;
        win::UINT got;
        while ((got = win::_lread(file, buffer, kChunk)) > 0 && got != 0xFFFF)
            total += got;
        win::_lclose(file);
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
}

void read_with_read2(benchmark::State& state)
{
    char buffer[kChunk];
    for (auto _ : state) {
        int fd = ::open(g_host_path.c_str(), O_RDONLY);
        size_t total = 0;
        ssize_t got;
        while ((got = ::read(fd, buffer, kChunk)) > 0)
            total += static_cast<size_t>(got);
        ::close(fd);
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
}

void read_with_ifstream(benchmark::State& state)
{
    char buffer[kChunk];
    for (auto _ : state) {
        std::ifstream in(g_host_path, std::ios::binary);
        size_t total = 0;
        while (in.read(buffer, kChunk) || in.gcount() > 0)
            total += static_cast<size_t>(in.gcount());
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
}

BENCHMARK(read_with_lread)->Unit(benchmark::kMillisecond);
BENCHMARK(read_with_read2)->Unit(benchmark::kMillisecond);
BENCHMARK(read_with_ifstream)->Unit(benchmark::kMillisecond);

// The ratios of the readers, from the times of one run.
void print_ratios(const bench_support::RunTimes& times)
{
    const double lread = times.last("read_with_lread");
    if (lread <= 0)
        return;
    std::printf("\n512-byte reads of a 100 MB file, time relative to _lread:\n");
    std::printf("  read(2) / _lread     = %.2f\n", times.last("read_with_read2") / lread);
    std::printf("  ifstream / _lread    = %.2f\n", times.last("read_with_ifstream") / lread);
}

} // namespace

int main(int argc, char** argv)
{
    // A prefix of its own, never the user's.
    std::string prefix = (std::filesystem::temp_directory_path() / "quillbox-bench-XXXXXX").string();
    if (!mkdtemp(prefix.data()))
        return 2;
    win::set_prefix_directory(prefix);
    g_host_path = win::dos_to_host_path("C:\\BENCH.BIN");
    {
        std::ofstream out(g_host_path, std::ios::binary);
        std::string block(1024 * 1024, '\0');
        for (size_t i = 0; i < block.size(); ++i)
            block[i] = static_cast<char>(i * 131 + 7);
        for (size_t written = 0; written < kFileSize; written += block.size())
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }

    benchmark::Initialize(&argc, argv);
    bench_support::RunTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    print_ratios(reporter);
    benchmark::Shutdown();

    std::error_code ignored;
    std::filesystem::remove_all(prefix, ignored);
    return 0;
}
