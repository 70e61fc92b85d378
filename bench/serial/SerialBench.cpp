// One mebibyte each way through the serial port's exports, side by side with
// read(2) and write(2) of the same 1024-byte pieces on a pseudo-terminal set
// up as the port sets up its own (raw, XON/XOFF both ways).
//
// The device sends in bursts of three pieces, what the terminal's input
// buffer of 4095 bytes holds in whole pieces; each burst is waiting in full
// before the reads start, and only the reads are timed, so the figures are
// the cost of reading what has arrived, not how fast the terminal carries
// it. Sending is timed the same way: the writes of a burst, with the device
// draining the line between bursts. The ratios of the rates are printed
// after the runs, from the fastest repetition of each benchmark:
//   bench_serial --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true
#include "PtyPeer.h"
#include "quillbox.h"
#include "quillbox/frame/ModuleLifecycle.h"
#include "win/kernel/kernel.h"

#include "support/RunTimes.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using serial_bench::PtyPeer;

constexpr size_t kTransferSize = 1024 * 1024;
constexpr size_t kPiece = 1024;
constexpr size_t kBurst = 3 * kPiece;
// A burst stays below the XOFF limit (half the receive queue): the flow
// characters would add two system calls a burst that direct reads never make.
constexpr int16_t kQueueSize = 8192;

struct Line {
    PtyPeer peer;
    int slave = -1; // the direct line's reader and writer; on the port's line, a watcher
};

struct Lines {
    Line port;   // opened as COM1 through the exports
    Line direct; // read and written by the benchmark itself
    std::string data; // text a line carries unchanged: no NUL, XON or XOFF
};
Lines* g_lines = nullptr;

// Receives the data in bursts; read_piece() reads once and says how many
// bytes it got. The time of the reads only.
template <typename ReadPiece>
void receive(benchmark::State& state, const Line& line, ReadPiece read_piece)
{
    const std::string& data = g_lines->data;
    for (auto _ : state) {
        Clock::duration reading {};
        for (size_t at = 0; at < data.size(); at += kBurst) {
            size_t burst = std::min(kBurst, data.size() - at);
            line.peer.discard();
            if (!line.peer.send(data.data() + at, burst) || !line.peer.wait_until_waiting(line.slave, burst)) {
                state.SkipWithError("the line stalled");
                return;
            }
            Clock::time_point start = Clock::now();
            for (size_t got = 0; got < burst;)
                got += read_piece();
            reading += Clock::now() - start;
        }
        state.SetIterationTime(std::chrono::duration<double>(reading).count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTransferSize));
}

// Sends the data in bursts of pieces; write_piece(text, size) writes once
// and says how many bytes were taken. The time of the writes only.
template <typename WritePiece>
void send(benchmark::State& state, const Line& line, WritePiece write_piece)
{
    const std::string& data = g_lines->data;
    for (auto _ : state) {
        Clock::duration writing {};
        for (size_t at = 0; at < data.size(); at += kBurst) {
            size_t burst = std::min(kBurst, data.size() - at);
            line.peer.discard();
            Clock::time_point start = Clock::now();
            for (size_t offset = 0; offset < burst; offset += kPiece) {
                const char* text = data.data() + at + offset;
                // What did not fit is offered again, as a careful host would.
                for (size_t done = 0; done < kPiece;)
                    done += write_piece(text + done, kPiece - done);
            }
            writing += Clock::now() - start;
            if (!line.peer.receive(burst)) {
                state.SkipWithError("the line stalled");
                return;
            }
        }
        state.SetIterationTime(std::chrono::duration<double>(writing).count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTransferSize));
}

void receive_through_QBCOMREAD(benchmark::State& state)
{
    receive(state, g_lines->port, [] { return std::strlen(QBCOMREAD()); });
}

void receive_with_read(benchmark::State& state)
{
    char buffer[kPiece];
    receive(state, g_lines->direct, [&] {
        ssize_t got = ::read(g_lines->direct.slave, buffer, kPiece);
        return got > 0 ? static_cast<size_t>(got) : 0;
    });
}

void send_through_QBCOMWRITE(benchmark::State& state)
{
    // The export takes a NUL-terminated text: each piece is copied into one.
    char text[kPiece + 1];
    send(state, g_lines->port, [&](const char* bytes, size_t count) {
        std::memcpy(text, bytes, count);
        text[count] = '\0';
        int16_t queued = QBCOMWRITE(text);
        return static_cast<size_t>(queued < 0 ? -queued : queued);
    });
}

void send_with_write(benchmark::State& state)
{
    char text[kPiece + 1];
    send(state, g_lines->direct, [&](const char* bytes, size_t count) {
        std::memcpy(text, bytes, count);
        ssize_t written = ::write(g_lines->direct.slave, text, count);
        return written > 0 ? static_cast<size_t>(written) : 0;
    });
}

BENCHMARK(receive_through_QBCOMREAD)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(receive_with_read)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(send_through_QBCOMWRITE)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(send_with_write)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// Rates relative to the direct calls, from the fastest repetition of each.
double rate_ratio(const bench_support::RunTimes& times, const char* direct, const char* exports)
{
    const double direct_time = times.best(direct), exports_time = times.best(exports);
    return direct_time > 0 && exports_time > 0 ? direct_time / exports_time : 0;
}

void print_ratios(const bench_support::RunTimes& times)
{
    std::printf("\n1 MiB in 1024-byte pieces, rate through the exports relative to direct calls:\n");
    std::printf("  receiving: QBCOMREAD / read(2)   = %.2f\n", rate_ratio(times, "receive_with_read", "receive_through_QBCOMREAD"));
    std::printf("  sending:   QBCOMWRITE / write(2) = %.2f\n", rate_ratio(times, "send_with_write", "send_through_QBCOMWRITE"));
}

// The bytes of the transfer: printable text, which every line carries as it is.
std::string line_data()
{
    std::string data(kTransferSize, ' ');
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(' ' + (i * 7) % 95);
    return data;
}

// Opens COM1 on the port's line (and a watcher on its slave, opened first:
// the port then keeps everyone else out), and the direct line with the
// settings the port gave its own. False when either cannot be had.
bool open_lines(Lines& lines, const std::string& prefix)
{
    if (!lines.port.peer.ready() || !lines.direct.peer.ready())
        return false;
    std::ofstream(prefix + "/system.ini") << "[Ports]\nCOM1=" << lines.port.peer.slave_path() << "\n";
    lines.port.slave = ::open(lines.port.peer.slave_path().c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    if (lines.port.slave < 0 || QBCOMOPEN("COM1", 9600, 8, 1, 0, kQueueSize, kQueueSize) != 1)
        return false;
    lines.direct.peer.set_slave_settings(lines.port.peer.slave_settings());
    lines.direct.slave = ::open(lines.direct.peer.slave_path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    lines.data = line_data();
    return lines.direct.slave >= 0;
}

} // namespace

int main(int argc, char** argv)
{
    // A prefix of its own, never the user's.
    std::string prefix = (std::filesystem::temp_directory_path() / "quillbox-bench-XXXXXX").string();
    if (!mkdtemp(prefix.data()))
        return 2;
    win::set_prefix_directory(prefix);
    quillbox::construct_module_objects();
    int status = 0;
    {
        Lines lines;
        g_lines = &lines;
        if (open_lines(lines, prefix)) {
            benchmark::Initialize(&argc, argv);
            bench_support::RunTimes reporter;
            benchmark::RunSpecifiedBenchmarks(&reporter);
            print_ratios(reporter);
            benchmark::Shutdown();
        } else {
            std::fprintf(stderr, "bench_serial: no pseudo-terminal to measure on\n");
            status = 2;
        }
        QBCOMCLOSE();
        for (int slave : {lines.port.slave, lines.direct.slave})
            if (slave >= 0)
                ::close(slave);
    }
    quillbox::destroy_module_objects();
    std::error_code ignored;
    std::filesystem::remove_all(prefix, ignored);
    return status;
}
