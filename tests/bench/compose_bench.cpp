// One full launcher composition beside a plain copy of a bitmap of the same size, the memory-bandwidth floor.
// Needs an X display: DISPLAY=:N build/tests/bench/compose_bench
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "launcher/launcher_dlg.h"
#include "platform/app.h"
#include "res/resource_ids.h"

namespace {

constexpr size_t kFrameBytes = 1306 * 839 * 4;

void BM_ComposeLayered(benchmark::State& state)
{
    CRovidUzavEvoradDlg launcher;
    launcher.Create(IDD_LAUNCHER);
    for (auto _ : state) benchmark::DoNotOptimize(launcher.ComposeLayered());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFrameBytes));
}
BENCHMARK(BM_ComposeLayered)->Unit(benchmark::kMicrosecond);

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
