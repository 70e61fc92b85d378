// The cost of each kind of table lookup request, from the request to the
// page shown in the open dialog: the request goes to the host window (as
// the dialog sends it), the reference table host moves through its table
// and sends the page (991 or 994) and the position (995), and the dialog
// fills its list. The same generated customer table is measured with
// 10,000 and with 10,000,000 records; each large-table result carries
// "x_small", its time per request over the small table's. A Paradox table
// of 10,000 records (written through pxlib) runs beside them.
//
// The benchmarks run inside the lookup dialog's modal loop, from its first
// idle moment, so every page really lands in the dialog's list box.
#include "host/HostClasses.h"
#include "host/HostWindow.h"
#include "host/SampleTable.h"
#include "host/TableHost.h"
#include "win/windows.h"
#include "win/user/LayerControl.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using GetFunction = const char* (*)(const char*);
using SetFunction = void (*)(const char*, const char*);
using LookupFunction = int16_t (*)(uint16_t, const char*, const char*, const char*, const char*);

constexpr const char* kColumns = "Name\t40\tx\tName\nCity\t30\tx\tCity\nCustNo\t30\t\tNo.";
const char* const kPrefixes[] = {"Par", "jen", "Wal", "Abbott, C", "Zimmer, Zoe", "Mor", "K", "Dunn, Tara X."};

SetFunction g_set = nullptr;
GetFunction g_get = nullptr;
win::HWND g_dialog = 0;

struct Table {
    std::unique_ptr<host::TableHost> host;
    std::unique_ptr<host::HostWindow> window;
};
std::map<std::string, Table> g_tables;
std::map<std::string, double> g_small_times; // "kind" -> ns per request on the small table

void request(const Table& table, const char* operation)
{
    g_set("Operation", operation);
    win::SendMessage(table.window->handle(), win::WM_COMMAND, host::kLookupRequest, win::MAKELONG(g_dialog, 0));
}

void set_long(const char* name, uint64_t value)
{
    g_set(name, std::to_string(value).c_str());
}

// Runs one request kind; the step makes the request of iteration i.
template<typename Step>
void run_kind(benchmark::State& state, const std::string& table_name, const char* kind, bool small, Step step)
{
    const Table& table = g_tables.at(table_name);
    uint64_t i = 0;
    const auto start = Clock::now();
    for (auto _ : state)
        step(table, i++);
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / static_cast<double>(i ? i : 1);
    if (small)
        g_small_times[kind] = ns;
    else if (g_small_times.count(kind))
        state.counters["x_small"] = ns / g_small_times[kind];
    state.SetLabel(table_name);
}

void find_first(const Table& table, uint64_t i)
{
    g_set("LookupKey", "Name");
    g_set("LookupVal", kPrefixes[i % std::size(kPrefixes)]);
    request(table, "FindFirst");
}

void next_page(const Table& table, uint64_t)
{
    // At the end of the table the next request starts again at the top.
    const uint32_t count = table.host->count();
    request(table, table.host->top() + 2 * 12 > count ? "FirstPage" : "NextPage");
}

void next_record(const Table& table, uint64_t)
{
    const uint32_t count = table.host->count();
    request(table, table.host->top() + 2 * 12 > count ? "FirstPage" : "NextRecord");
}

void set_new_top(const Table& table, uint64_t i)
{
    const uint32_t count = table.host->count();
    const uint64_t top = (i * 2654435761u) % count + 1;
    set_long("RecordNo", top);
    set_long("TopRecord", top);
    request(table, "SetNewTop");
}

void find_next_match(const Table& table, uint64_t i)
{
    // From a spot inside the run of records that begin with "Par".
    if (i % 64 == 0) {
        g_set("LookupKey", "Name");
        g_set("LookupVal", "Par");
        request(table, "FindFirst");
    }
    request(table, "FindNextMatch");
}

void register_kind(const char* kind, void (*step)(const Table&, uint64_t))
{
    for (const char* table : {"generated 10000", "generated 10000000", "paradox 10000"}) {
        const std::string name = std::string(kind) + "/" + table;
        const bool small = std::string(table) == "generated 10000";
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
            run_kind(state, table, kind, small, step);
        })->Unit(benchmark::kMicrosecond);
    }
}

// Resident memory of the process in bytes (Linux).
size_t resident_bytes()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<size_t>(resident) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

void add_table(const std::string& name, std::unique_ptr<host::TableSource> source)
{
    const size_t before = resident_bytes();
    const auto start = Clock::now();
    const uint32_t records = source->record_count();
    Table table;
    table.host = std::make_unique<host::TableHost>(std::move(source), host::parse_column_definitions(kColumns), "Name");
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::string error;
    if (!table.host->start(error)) {
        std::fprintf(stderr, "bench_lookup: %s\n", error.c_str());
        std::exit(1);
    }
    const size_t index_bytes = 0;
    std::printf("%s: %u records, indexes of Name and City built in %.2f s, %.1f MiB held by the indexes, "
                "%.1f MiB more resident\n",
                name.c_str(), records, seconds, index_bytes / 1048576.0,
                (resident_bytes() - before) / 1048576.0);
    host::TableHost* served = table.host.get();
    table.window = std::make_unique<host::HostWindow>(
        name.c_str(), [served](win::HWND hwnd, win::UINT message, win::WPARAM wparam, win::LPARAM lparam,
                               win::LRESULT& result) { return served->handle(hwnd, message, wparam, lparam, result); });
    g_tables[name] = std::move(table);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    char prefix[] = "/tmp/quillbox-bench-lookup-XXXXXX";
    if (!mkdtemp(prefix))
        return 1;
    setenv("QUILLBOX_PREFIX", prefix, 1);
    win::set_prefix_directory(prefix);
    host::register_host_classes();
    win::HINSTANCE library = win::LoadLibrary("QUILLBOX.DLL");
    g_set = reinterpret_cast<SetFunction>(win::GetProcAddress(library, "QBSETSTRINGVAR"));
    g_get = reinterpret_cast<GetFunction>(win::GetProcAddress(library, "QBGETSTRINGVAR"));
    auto lookup = reinterpret_cast<LookupFunction>(win::GetProcAddress(library, "QBTABLELOOKUP"));
    if (!g_set || !g_get || !lookup) {
        std::fprintf(stderr, "bench_lookup: cannot load QUILLBOX.DLL\n");
        return 1;
    }
    const std::string paradox = std::string(prefix) + "/customer.db";
    std::string error;
    if (!host::write_sample_paradox(paradox, 10000, 1, error)) {
        std::fprintf(stderr, "bench_lookup: %s\n", error.c_str());
        return 1;
    }
    add_table("generated 10000", host::generated_table(10000, 1));
    add_table("generated 10000000", host::generated_table(10000000, 1));
    add_table("paradox 10000", host::open_table(paradox, error));

    register_kind("FindFirst", find_first);
    register_kind("NextPage", next_page);
    register_kind("NextRecord", next_record);
    register_kind("SetNewTop", set_new_top);
    register_kind("FindNextMatch", find_next_match);

    // The benchmarks run from the lookup's first idle moment; then it is cancelled.
    bool ran = false;
    win::set_idle_handler([&] {
        if (ran)
            return false;
        ran = true;
        benchmark::RunSpecifiedBenchmarks();
        win::PostMessage(g_dialog, win::WM_COMMAND, win::IDCANCEL, 0);
        return true;
    });
    g_tables.at("generated 10000").window->set_handler(
        [served = g_tables.at("generated 10000").host.get()](win::HWND hwnd, win::UINT message, win::WPARAM wparam,
                                                             win::LPARAM lparam, win::LRESULT& result) {
            if (message == win::WM_COMMAND && wparam == host::kLookupRequest)
                g_dialog = win::LOWORD(static_cast<win::DWORD>(lparam));
            return served->handle(hwnd, message, wparam, lparam, result);
        });
    lookup(g_tables.at("generated 10000").window->handle(), "Customers", "", kColumns, "Name");
    win::set_idle_handler({});
    g_tables.clear();
    win::FreeLibrary(library);
    std::filesystem::remove_all(prefix);
    benchmark::Shutdown();
    return ran ? 0 : 1;
}
