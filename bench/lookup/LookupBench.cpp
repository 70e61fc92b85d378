// The table lookup on tables of 10,000 and 10,000,000 customers, in one
// run, for each kind of table the reference host serves at any size: a
// Paradox table and a CSV file (their indexes, and where a CSV file's
// records lie, cached in the prefix), an SQLite table and a PostgreSQL table (each with the indexes of its fields' lookup orders).
//
// First, for every table, a process of its own (this program again, with
// --first-page) opens the table and shows the lookup until its first page
// is in the list; this program measures that from the process's start,
// then the moment its record counter shows (later than the page for a
// large database table, counted in the background), and its peak memory. It runs twice: with an empty prefix (the first
// build of the cached index or ladder) and with the prefix of an earlier
// run (what a user sees every time after).
//
// Then each kind of request, from the request to the page shown in the
// open dialog, as Google Benchmark cases: the request goes to the host
// window (as the dialog sends it), the host answers with the page (991 or
// 994) and the position (995), and the dialog fills its list. Each
// large-table result carries "x_small", its time per request over the
// small table's.
//
// The tables are made once and kept in QUILLBOX_BENCH_TABLES (the build
// tree's bench-tables by default); PostgreSQL tables go to the server
// libpq's environment names (the target bench-lookup starts one of its own,
// kept beside the tables); without one the PostgreSQL cases are left out.
// QUILLBOX_BENCH_ROWS=10000,100000 measures other sizes;
// QUILLBOX_BENCH_FIRST_PAGE=0 leaves the first pages out (only the requests).
#include "host/HostClasses.h"
#include "host/HostWindow.h"
#include "host/LibraryLoader.h"
#include "host/SampleTable.h"
#include "host/TableCopy.h"
#include "host/TableHost.h"
#include "win/windows.h"
#include "win/user/LayerControl.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kColumns = "Name\t40\tx\tName\nCity\t30\tx\tCity\nCustNo\t30\t\tNo.";
constexpr int kRecordCounter = 113;
const char* const kPrefixes[] = {"Par", "jen", "Wal", "Abbott, C", "Zimmer, Zoe", "Mor", "K", "Dunn, Tara X."};

struct TableSpec {
    std::string kind;    // "paradox", "csv", "sqlite", "postgresql"
    uint32_t rows;
    std::string target;  // what open_table takes
    std::string file;    // the file that holds it ("" for a server's table)
    std::string name() const { return kind + " " + std::to_string(rows); }
};

exports::QBSETSTRINGVAR::Function g_set = nullptr;
win::HWND g_dialog = 0;

struct Table {
    std::unique_ptr<host::TableHost> host;
    std::unique_ptr<host::HostWindow> window;
};
std::map<std::string, Table> g_tables;
std::map<std::string, double> g_small_times; // "kind/request" -> ns per request on the small table

void request(const Table& table, const char* operation)
{
    g_set("Operation", operation);
    win::SendMessage(table.window->handle(), win::WM_COMMAND, host::kLookupRequest, win::MAKELONG(g_dialog, 0));
}

void set_long(const char* name, uint64_t value)
{
    g_set(name, std::to_string(value).c_str());
}

void find_first(Table& table, uint64_t i)
{
    g_set("LookupKey", "Name");
    g_set("LookupVal", kPrefixes[i % std::size(kPrefixes)]);
    request(table, "FindFirst");
}

void next_page(Table& table, uint64_t)
{
    // At the end of the table the next request starts again at the top.
    request(table, table.host->top() + 2 * 12 > table.host->count() ? "FirstPage" : "NextPage");
}

void set_new_top(Table& table, uint64_t i)
{
    const uint64_t top = (i * 2654435761u) % table.host->count() + 1;
    set_long("RecordNo", top);
    set_long("TopRecord", top);
    request(table, "SetNewTop");
}

void find_next_match(Table& table, uint64_t i)
{
    // From a spot inside the run of records that begin with "Par".
    if (i % 64 == 0) {
        g_set("LookupKey", "Name");
        g_set("LookupVal", "Par");
        request(table, "FindFirst");
    }
    request(table, "FindNextMatch");
}

void run_kind(benchmark::State& state, const TableSpec& spec, uint32_t smallest, const char* kind,
              void (*step)(Table&, uint64_t))
{
    Table& table = g_tables.at(spec.name());
    uint64_t i = 0;
    const auto start = Clock::now();
    for (auto _ : state)
        step(table, i++);
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / static_cast<double>(i ? i : 1);
    const std::string key = spec.kind + "/" + kind;
    if (spec.rows == smallest)
        g_small_times[key] = ns;
    else if (g_small_times.count(key))
        state.counters["x_small"] = ns / g_small_times[key];
    if (!table.host->failure().empty())
        state.SkipWithError(table.host->failure().c_str());
}

// "anonymous X MiB, mapped files Y MiB", as the process holds them now.
std::string resident_memory()
{
    std::ifstream status("/proc/self/status");
    std::string line, anonymous = "?", files = "?";
    while (std::getline(status, line)) {
        const auto mib = [&](size_t at) { return std::to_string(std::strtoull(line.c_str() + at, nullptr, 10) / 1024) + " MiB"; };
        if (line.starts_with("RssAnon:"))
            anonymous = mib(8);
        else if (line.starts_with("RssFile:"))
            files = mib(8);
    }
    return "anonymous " + anonymous + ", mapped files " + files;
}

// ---- The child: one table, until its first page is shown ------------------

int first_page(const std::string& target)
{
    host::LibraryLoader library;
    std::string error;
    if (!host::register_host_classes() || !library.load(error)) {
        std::fprintf(stderr, "bench_lookup: %s\n", error.c_str());
        return 1;
    }
    auto lookup = library.function<exports::QBTABLELOOKUP>();
    std::unique_ptr<host::TableSource> source = host::open_table(target, error);
    if (!source || !lookup) {
        std::fprintf(stderr, "bench_lookup: %s\n", error.c_str());
        return 1;
    }
    host::TableHost table(std::move(source), host::parse_column_definitions(kColumns), "Name");
    if (!table.start(error))
        return 1;
    host::HostWindow window("first page", [&](win::HWND hwnd, win::UINT message, win::WPARAM wparam,
                                              win::LPARAM lparam, win::LRESULT& result) {
        return table.handle(hwnd, message, wparam, lparam, result);
    });
    // The first idle moment comes after the first page is in the list. A
    // large database table's counter follows when its records are counted:
    // the host's timer asks for it, on a clock that moves only here.
    bool shown = false;
    win::set_idle_handler([&shown] {
        const win::HWND dialog = win::GetActiveWindow();
        char counter[64] = {};
        win::GetDlgItemText(dialog, kRecordCounter, counter, sizeof counter);
        if (!shown) {
            std::printf("shown\n");
            std::fflush(stdout);
            shown = true;
        }
        if (counter[0] == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            win::advance_virtual_time(25);
            return true;
        }
        std::printf("counted\n");
        std::fflush(stdout);
        win::PostMessage(dialog, win::WM_COMMAND, win::IDCANCEL, 0);
        win::set_idle_handler({});
        return true;
    });
    lookup(window.handle(), "Customers", "", kColumns, "Name");
    return table.failure().empty() ? 0 : 1;
}

struct FirstPage {
    double seconds = 0;      // from the process's start to the page shown
    double counted = 0;      // to its record counter shown
    double peak_mib = 0;
    bool ok = false;
};

// Runs this program with --first-page in prefix and waits for its page.
FirstPage measure_first_page(const std::string& self, const std::string& target, const std::string& prefix)
{
    FirstPage result;
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
    std::string prefix_setting = "QUILLBOX_PREFIX=" + prefix;
    std::vector<char*> environment;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("QUILLBOX_PREFIX=", 0) != 0)
            environment.push_back(*e);
    environment.push_back(prefix_setting.data());
    environment.push_back(nullptr);
    std::string mode = "--first-page", table = target;
    char* argv[] = {const_cast<char*>(self.c_str()), mode.data(), table.data(), nullptr};
    pid_t child = 0;
    const auto start = Clock::now();
    const bool spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environment.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_fds[1]);
    FILE* child_output = spawned ? ::fdopen(pipe_fds[0], "r") : nullptr;
    char line[16] = {};
    const bool shown = child_output && std::fgets(line, sizeof line, child_output) && std::string(line) == "shown\n";
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const bool counted = shown && std::fgets(line, sizeof line, child_output) && std::string(line) == "counted\n";
    result.counted = std::chrono::duration<double>(Clock::now() - start).count();
    if (child_output)
        std::fclose(child_output);
    else
        ::close(pipe_fds[0]);
    int status = 0;
    rusage usage {};
    if (spawned && ::wait4(child, &status, 0, &usage) == child) {
        result.peak_mib = static_cast<double>(usage.ru_maxrss) / 1024.0;
        result.ok = shown && counted && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return result;
}

// ---- The tables -----------------------------------------------------------

// A server's table, its customer numbers its primary key (the tie of its
// orders, which its indexes end with).
std::string postgresql_table(uint32_t rows)
{
    return "customer_keyed_" + std::to_string(rows);
}

bool make_table(const TableSpec& spec, const std::string& folder)
{
    std::string error;
    auto start = Clock::now();
    bool made = true;
    if (spec.kind == "postgresql") {
        if (auto existing = host::open_table(spec.target, error); existing && existing->record_count() == spec.rows)
            return true;
        made = host::write_postgresql_table(*host::generated_table(spec.rows, 1), "", postgresql_table(spec.rows), error, "CustNo");
    } else {
        if (std::filesystem::exists(spec.file))
            return true;
        const std::string part = folder + "/making";
        std::filesystem::remove(part);
        host::TableFormat format = host::TableFormat::Paradox;
        host::table_format_named(spec.kind, format);
        made = host::write_sample_table(part, format, spec.rows, 1, error)
            && (std::filesystem::rename(part, spec.file), true);
    }
    if (!made)
        std::fprintf(stderr, "bench_lookup: %s: %s\n", spec.name().c_str(), error.c_str());
    else
        std::printf("%s: made in %.1f s\n", spec.name().c_str(), std::chrono::duration<double>(Clock::now() - start).count());
    return made;
}

std::vector<uint32_t> row_counts()
{
    std::vector<uint32_t> counts;
    const char* setting = std::getenv("QUILLBOX_BENCH_ROWS");
    std::string text = setting ? setting : "10000,10000000";
    for (size_t start = 0; start < text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        counts.push_back(static_cast<uint32_t>(std::strtoul(text.substr(start, comma - start).c_str(), nullptr, 10)));
        start = comma + 1;
    }
    return counts;
}

bool add_table(const TableSpec& spec)
{
    std::string error;
    std::unique_ptr<host::TableSource> source = host::open_table(spec.target, error);
    if (!source) {
        std::fprintf(stderr, "bench_lookup: %s\n", error.c_str());
        return false;
    }
    Table table;
    table.host = std::make_unique<host::TableHost>(std::move(source), host::parse_column_definitions(kColumns), "Name");
    if (!table.host->start(error))
        return false;
    host::TableHost* served = table.host.get();
    table.window = std::make_unique<host::HostWindow>(
        spec.name().c_str(), [served](win::HWND hwnd, win::UINT message, win::WPARAM wparam, win::LPARAM lparam,
                                      win::LRESULT& result) {
            if (message == win::WM_COMMAND && wparam == host::kLookupRequest)
                g_dialog = win::LOWORD(static_cast<win::DWORD>(lparam)) ? win::LOWORD(static_cast<win::DWORD>(lparam)) : g_dialog;
            return served->handle(hwnd, message, wparam, lparam, result);
        });
    g_tables[spec.name()] = std::move(table);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--first-page")
        return first_page(argv[2]);
    benchmark::Initialize(&argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // the figures as they come, also into a log
    const char* tables_setting = std::getenv("QUILLBOX_BENCH_TABLES");
    const std::string folder = tables_setting ? tables_setting : QUILLBOX_BENCH_TABLES;
    std::filesystem::create_directories(folder);
    const std::string warm_prefix = folder + "/prefix";
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    const bool postgresql = std::getenv("PGHOST") != nullptr;

    std::vector<TableSpec> specs;
    const std::vector<uint32_t> counts = row_counts();
    for (uint32_t rows : counts) {
        const std::string stem = folder + "/customer-" + std::to_string(rows);
        specs.push_back({"paradox", rows, stem + ".db", stem + ".db"});
        specs.push_back({"csv", rows, stem + ".csv", stem + ".csv"});
        specs.push_back({"sqlite", rows, stem + ".sqlite#customer", stem + ".sqlite"});
        if (postgresql)
            specs.push_back({"postgresql", rows, host::postgresql_table_target("", postgresql_table(rows)), ""});
    }
    if (!postgresql)
        std::printf("no PostgreSQL server (PGHOST): its tables are left out; `ninja bench-lookup` starts one\n");
    for (const TableSpec& spec : specs)
        if (!make_table(spec, folder))
            return 1;

    // The first page, from the process's start: with the cache to build and with it built.
    const char* first_page_setting = std::getenv("QUILLBOX_BENCH_FIRST_PAGE");
    const bool first_pages = !first_page_setting || std::string(first_page_setting) != "0";
    if (first_pages)
        std::printf("\n%-22s %18s %12s %12s %18s %12s\n", "table", "first page, cold", "counted", "peak",
                    "first page, cached", "peak");
    for (const TableSpec& spec : specs) {
        if (!first_pages)
            break;
        const std::string cold_prefix = folder + "/cold-prefix";
        std::filesystem::remove_all(cold_prefix);
        const FirstPage cold = measure_first_page(self, spec.target, cold_prefix);
        std::filesystem::remove_all(cold_prefix);
        measure_first_page(self, spec.target, warm_prefix); // the cache of an earlier run
        const FirstPage warm = measure_first_page(self, spec.target, warm_prefix);
        std::printf("%-22s %15.0f ms %9.0f ms %8.1f MiB %15.0f ms %8.1f MiB%s\n", spec.name().c_str(),
                    cold.seconds * 1000, cold.counted * 1000, cold.peak_mib, warm.seconds * 1000, warm.peak_mib,
                    cold.ok && warm.ok ? "" : "  (failed)");
    }
    std::printf("\n");
    std::fflush(stdout);
    // The empty prefixes' first builds wrote some gigabytes of cache files:
    // written back now, not while the requests are timed.
    ::sync();

    // The requests, in this process, served with the cached prefix.
    setenv("QUILLBOX_PREFIX", warm_prefix.c_str(), 1);
    win::set_prefix_directory(warm_prefix);
    host::register_host_classes();
    host::LibraryLoader library;
    std::string error;
    if (!library.load(error) || !(g_set = library.function<exports::QBSETSTRINGVAR>())) {
        std::fprintf(stderr, "bench_lookup: %s\n", error.c_str());
        return 1;
    }
    auto lookup = library.function<exports::QBTABLELOOKUP>();
    for (const TableSpec& spec : specs)
        if (!add_table(spec))
            return 1;
    const std::pair<const char*, void (*)(Table&, uint64_t)> kinds[] = {
        {"FindFirst", find_first}, {"NextPage", next_page}, {"SetNewTop", set_new_top}, {"FindNextMatch", find_next_match}};
    for (const auto& [kind, step] : kinds)
        for (const TableSpec& spec : specs) {
            const std::string name = std::string(kind) + "/" + spec.name();
            benchmark::RegisterBenchmark(name.c_str(), [spec, smallest = counts.front(), kind = kind, step = step](
                                                           benchmark::State& state) { run_kind(state, spec, smallest, kind, step); })
                ->Unit(benchmark::kMicrosecond);
        }

    // The benchmarks run from the lookup's first idle moment; then it is cancelled.
    bool ran = false;
    win::set_idle_handler([&] {
        if (ran)
            return false;
        ran = true;
        g_dialog = win::GetActiveWindow();
        benchmark::RunSpecifiedBenchmarks();
        win::PostMessage(g_dialog, win::WM_COMMAND, win::IDCANCEL, 0);
        return true;
    });
    lookup(g_tables.at(specs.front().name()).window->handle(), "Customers", "", kColumns, "Name");
    win::set_idle_handler({});
    const std::string resident = resident_memory(); // before the tables are closed
    g_tables.clear();
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory of this process (every table open at once): %.1f MiB\n", usage.ru_maxrss / 1024.0);
    // The peak counts the pages of mapped files (tables, cached indexes)
    // the requests touched, which the system can take back at any time;
    // what the process itself holds is its anonymous memory.
    std::printf("  of it at the end, the tables still open: %s\n", resident.c_str());
    benchmark::Shutdown();
    return ran ? 0 : 1;
}
