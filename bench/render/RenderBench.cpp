// The renderer's costs, headless.
//
// TypeCharacter: one character typed into the entry dialog's edit, then an
// update; the counters give the pixels repainted per character against the
// pixels of the whole dialog (repainted_share, expected: the edit's share
// of the dialog). Its peer, TypeCharacterFullRepaint, repaints the whole
// dialog after each character, as a renderer without damage tracking would;
// the ratio of the two times is the saving.
//
// FullRepaint: the largest template of the library (by window area) on a
// 1024 x 768 desktop, everything repainted and the desktop composed; its
// items_per_second is frames per second.
#include "SampleContent.h"

#include "host/HostClasses.h"
#include "win/windows.h"
#include "win/render/render.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace win;

HINSTANCE library()
{
    static HINSTANCE instance = [] {
        host::register_host_classes();
        return LoadLibrary("QUILLBOX.DLL");
    }();
    return instance;
}

HWND open(const std::string& name)
{
    HWND dialog = CreateDialogParam(library(), name.c_str(), 0, gallery::sample_dialog_proc, 0);
    if (dialog) {
        gallery::fill_with_samples(dialog);
        ShowWindow(dialog, SW_SHOWNORMAL);
    }
    return dialog;
}

long area_of(HWND hwnd)
{
    RECT r{};
    GetWindowRect(hwnd, &r);
    return static_cast<long>(r.right - r.left) * (r.bottom - r.top);
}

void type_characters(benchmark::State& state, bool repaint_everything)
{
    HWND dialog = open("GETSTR");
    HWND edit = GetDlgItem(dialog, 102);
    SetFocus(edit);
    render::update();
    long pixels = 0;
    int characters = 0;
    for (auto _ : state) {
        // Typing and rubbing out keeps the text the same length on average.
        SendMessage(edit, WM_CHAR, characters % 2 ? VK_BACK : 'x', 1);
        if (repaint_everything)
            render::invalidate_all();
        pixels += render::update().pixels;
        ++characters;
    }
    state.counters["pixels_per_character"] = static_cast<double>(pixels) / std::max(1, characters);
    state.counters["dialog_pixels"] = static_cast<double>(area_of(dialog));
    state.counters["edit_pixels"] = static_cast<double>(area_of(edit));
    state.counters["repainted_share"] = static_cast<double>(pixels) / std::max(1, characters) / area_of(dialog);
    DestroyWindow(dialog);
    render::update();
}

void TypeCharacter(benchmark::State& state) { type_characters(state, false); }
void TypeCharacterFullRepaint(benchmark::State& state) { type_characters(state, true); }

void FullRepaint(benchmark::State& state)
{
    std::string largest;
    long largest_area = 0;
    for (const std::string& name : gallery::template_names(QUILLBOX_TEMPLATE_SCRIPT)) {
        HWND dialog = open(name);
        if (dialog && area_of(dialog) > largest_area) {
            largest_area = area_of(dialog);
            largest = name;
        }
        DestroyWindow(dialog);
    }
    HWND dialog = open(largest);
    state.SetLabel(largest);
    for (auto _ : state) {
        render::invalidate_all();
        benchmark::DoNotOptimize(render::render_desktop(false));
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["window_pixels"] = static_cast<double>(largest_area);
    DestroyWindow(dialog);
    render::update();
}

BENCHMARK(TypeCharacter);
BENCHMARK(TypeCharacterFullRepaint);
BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond);

} // namespace

// Runs in a prefix of its own, never the user's.
int main(int argc, char** argv)
{
    std::string prefix = (std::filesystem::temp_directory_path() / "quillbox-bench-XXXXXX").string();
    if (!mkdtemp(prefix.data()))
        return 2;
    setenv("QUILLBOX_PREFIX", prefix.c_str(), 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(prefix, ignored);
    return 0;
}
