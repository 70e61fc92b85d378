// Many lookup hosts on one PostgreSQL table at once: 20 processes, each
// with its own connection, page through a 1,000,000-record table with
// 1,000 requests of every kind (a search, the next page, the thumb, the
// next match). Every page must be the right one: the records of the
// customer table sorted by name are known (the sorted index of the same
// generated records, made here once), and a record's CustNo is its number.
// No request may fail; the request times are reported (p50, p99).
//
// usage: test_lookup_load [RECORDS [HOSTS [REQUESTS]]]   (under with-postgres.sh)
#include "host/SampleTable.h"
#include "host/TableCopy.h"
#include "host/TableIndex.h"
#include "win/windows.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr uint32_t kPage = 12;
constexpr const char* kTable = "customer_load";
const char* const kPrefixes[] = {"Par", "jen", "Wal", "Abbott, C", "Zimmer, Zoe", "Mor", "K", "Dunn, Tara X."};

std::string target()
{
    return host::postgresql_table_target("", kTable);
}

// One host: its requests, each checked against the known order.
int run_host(int number, uint32_t requests, const std::string& order_file, const std::string& times_file)
{
    std::vector<uint32_t> expected;
    {
        std::ifstream in(order_file, std::ios::binary);
        in.seekg(0, std::ios::end);
        expected.resize(static_cast<size_t>(in.tellg()) / sizeof(uint32_t));
        in.seekg(0);
        in.read(reinterpret_cast<char*>(expected.data()), static_cast<std::streamsize>(expected.size() * sizeof(uint32_t)));
    }
    std::string error;
    auto table = host::open_table(target(), error);
    if (!table) {
        std::fprintf(stderr, "host %d: %s\n", number, error.c_str());
        return 1;
    }
    auto order = table->make_order(1);
    const auto size = static_cast<uint32_t>(expected.size());
    std::vector<std::vector<std::string>> page;
    std::vector<double> times;
    int wrong = 0;
    uint32_t top = 0;
    for (uint32_t i = 0; i < requests; ++i) {
        const auto start = Clock::now();
        switch (i % 4) {
        case 0: top = order->lower_bound(kPrefixes[(i / 4 + static_cast<uint32_t>(number)) % std::size(kPrefixes)]); break;
        case 1: top = std::min(top + kPage, size - kPage); break;
        case 2: top = static_cast<uint32_t>((static_cast<uint64_t>(i) * 2654435761u + static_cast<uint64_t>(number) * 7919u) % size); break;
        case 3: top = std::min(top + 1, order->match_end("K") - 1); break;
        }
        const bool read = order->read(top, kPage, page);
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        if (!read || order->failed()) {
            std::fprintf(stderr, "host %d, request %u: %s\n", number, i, order->error().c_str());
            return 1;
        }
        for (size_t line = 0; line < page.size(); ++line)
            if (top + line >= size || page[line].empty()
                || std::strtoul(page[line][0].c_str(), nullptr, 10) != expected[top + line] + 1u)
                ++wrong;
        if (page.size() != std::min(kPage, size - top))
            ++wrong;
    }
    std::ofstream out(times_file);
    for (double t : times)
        out << t << '\n';
    if (wrong)
        std::fprintf(stderr, "host %d: %d wrong lines\n", number, wrong);
    return wrong ? 1 : 0;
}

pid_t spawn(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    return posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? child : -1;
}

double percentile(std::vector<double>& values, double share)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 6 && std::string(argv[1]) == "--host")
        return run_host(std::atoi(argv[2]), static_cast<uint32_t>(std::atol(argv[3])), argv[4], argv[5]);
    if (!std::getenv("PGHOST")) {
        std::printf("no PostgreSQL server (run under tests/support/with-postgres.sh): skipped\n");
        return 77;
    }
    const uint32_t records = argc > 1 ? static_cast<uint32_t>(std::atol(argv[1])) : 1000000;
    const int hosts = argc > 2 ? std::atoi(argv[2]) : 20;
    const uint32_t requests = argc > 3 ? static_cast<uint32_t>(std::atol(argv[3])) : 1000;
    const std::string folder = std::filesystem::temp_directory_path() / ("quillbox-load-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder + "/prefix");
    setenv("QUILLBOX_PREFIX", (folder + "/prefix").c_str(), 1);
    win::set_prefix_directory(folder + "/prefix");

    // The table, the order its pages must follow, and the hosts' shared cache.
    auto start = Clock::now();
    std::string error;
    auto generated = host::generated_table(records, 1);
    if (!host::write_postgresql_table(*generated, "", kTable, error)) {
        std::fprintf(stderr, "test_lookup_load: %s\n", error.c_str());
        return 1;
    }
    host::TableIndex reference(*generated, 1);
    {
        std::ofstream out(folder + "/order", std::ios::binary);
        for (uint32_t i = 0; i < reference.size(); ++i) {
            const uint32_t record = reference.record_at(i);
            out.write(reinterpret_cast<const char*>(&record), sizeof record);
        }
    }
    if (auto table = host::open_table(target(), error); !table || table->make_order(1)->failed()) {
        std::fprintf(stderr, "test_lookup_load: %s\n", error.c_str());
        return 1;
    }
    std::printf("%u records copied, sorted and ordered in %.1f s\n", records,
                std::chrono::duration<double>(Clock::now() - start).count());

    start = Clock::now();
    std::vector<pid_t> children;
    for (int h = 0; h < hosts; ++h)
        children.push_back(spawn({argv[0], "--host", std::to_string(h), std::to_string(requests), folder + "/order",
                                  folder + "/times-" + std::to_string(h)}));
    int failed = 0;
    for (pid_t child : children) {
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            ++failed;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::vector<double> times;
    for (int h = 0; h < hosts; ++h) {
        std::ifstream in(folder + "/times-" + std::to_string(h));
        for (double t; in >> t;)
            times.push_back(t);
    }
    const size_t count = times.size();
    std::printf("%d hosts x %u requests on %u records in %.1f s: p50 %.0f us, p99 %.0f us, %d hosts failed, %zu of %zu "
                "requests timed\n",
                hosts, requests, records, seconds, percentile(times, 0.5), percentile(times, 0.99), failed, count,
                static_cast<size_t>(hosts) * requests);
    std::filesystem::remove_all(folder);
    return failed == 0 && count == static_cast<size_t>(hosts) * requests ? 0 : 1;
}
