// The launcher's composition beside a plain copy of a bitmap of the frame's size, the memory-bandwidth floor: the
// whole frame as at start, one button's hover or leave as the pointer makes it, and a hover with its leave until
// the X server has shown them, timed as the processor time of the client and of the X server together.
// Needs an X display: DISPLAY=:N build/tests/bench/compose_bench
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "launcher/rovid_uzav_evorad_dlg.h"
#include "platform/afx/app.h"
#include "platform/linux/test_desktop.h"
#include "res/resource_ids.h"

namespace {

constexpr size_t kFrameBytes = 1306 * 839 * 4;
constexpr int kPayButton = 2002;

void BM_ComposeLayered(benchmark::State& state)
{
    CRovidUzavEvoradDlg launcher;
    launcher.Create(IDD_LAUNCHER);
    for (auto _ : state) benchmark::DoNotOptimize(launcher.ComposeLayered());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFrameBytes));
}
BENCHMARK(BM_ComposeLayered)->Unit(benchmark::kMicrosecond);

// Each iteration changes the button's picture once, which asks the launcher for one composition.
void BM_ComposeHover(benchmark::State& state)
{
    CRovidUzavEvoradDlg launcher;
    launcher.Create(IDD_LAUNCHER);
    HWND button = GetDlgItem(launcher.m_hWnd, kPayButton);
    bool hover = false;
    for (auto _ : state) {
        hover = !hover;
        SendMessageW(button, hover ? WM_MOUSEHOVER : WM_MOUSELEAVE, 0, 0);
    }
}
BENCHMARK(BM_ComposeHover)->Unit(benchmark::kMicrosecond);

// Nanoseconds the X server's threads have run, from its scheduler statistics.
long long XServerRunTime()
{
    static std::filesystem::path server = [] {
        const std::string display = g_getenv("DISPLAY") ? g_getenv("DISPLAY") : "";
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            std::ifstream in(entry.path() / "cmdline");
            std::string cmdline((std::istreambuf_iterator<char>(in)), {});
            std::replace(cmdline.begin(), cmdline.end(), '\0', ' ');
            if (cmdline.starts_with("Xvfb " + display + " ")) return entry.path();
        }
        return std::filesystem::path();
    }();
    long long total = 0;
    if (server.empty()) return total;
    for (const auto& task : std::filesystem::directory_iterator(server / "task")) {
        std::ifstream in(task.path() / "schedstat");
        long long ns = 0;
        in >> ns;
        total += ns;
    }
    return total;
}

long long ProcessRunTime()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Runs whatever the main loop has pending, and returns once nothing is.
void RunPending()
{
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

void BM_HoverAndLeaveShown(benchmark::State& state)
{
    CRovidUzavEvoradDlg launcher;
    launcher.Create(IDD_LAUNCHER);
    HWND button = GetDlgItem(launcher.m_hWnd, kPayButton);
    auto* window = test_desktop::DesktopWindowOf(launcher.m_hWnd);
    while (!gtk_widget_get_mapped(window)) g_main_context_iteration(nullptr, TRUE);
    RunPending();
    GdkDisplay* display = gtk_widget_get_display(window);
    for (auto _ : state) {
        const long long client = ProcessRunTime(), server = XServerRunTime();
        for (UINT message : {WM_MOUSEHOVER, WM_MOUSELEAVE}) {
            SendMessageW(button, message, 0, 0);
            // Whatever the change left for the main loop is done, and the X server has done what it was asked.
            RunPending();
            gdk_display_sync(display);
        }
        state.SetIterationTime(double(ProcessRunTime() - client + XServerRunTime() - server) / 1e9);
    }
}
BENCHMARK(BM_HoverAndLeaveShown)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PlainCopy(benchmark::State& state)
{
    std::vector<unsigned char> source(kFrameBytes, 0x7F), target(kFrameBytes);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), kFrameBytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFrameBytes));
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    AfxPlatformInit(1, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
