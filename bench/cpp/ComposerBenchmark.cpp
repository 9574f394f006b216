// The HPCI composer's hot paths beside a plain memcpy of the same bytes into
// a block of the same size: the most any compose could do.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "composers/hpci/HpciFrameComposer.h"

namespace {

using Quorvia::Halvane::FrameComposer::HpciFrameComposer::HpciFrameComposer;
using Quorvia::Halvane::FrameComposer::Interfaces::kSpareOutputBytes;

// Fills `size` bytes with 0x5A under a fixed five-byte prefix; `size` must be at least 5, which
// every size in FrameSizes is.
std::vector<std::uint8_t> KeyFrame(std::size_t size) {
    std::vector<std::uint8_t> frame(size, 0x5A);
    const std::uint8_t prefix[] = {0, 0, 0, 1, 0x67};
    std::memcpy(frame.data(), prefix, sizeof prefix);
    return frame;
}

// Registers four sizes, 1024, 65536, 1048576 and 8388608 bytes, so each benchmark that applies
// this runs once per size.
void FrameSizes(benchmark::internal::Benchmark* benchmark) {
    for (const std::int64_t size : {1 << 10, 64 << 10, 1 << 20, 8 << 20}) {
        benchmark->Arg(size);
    }
}

// The baseline: one plain copy per pass into a block of the size SetMD gets. DoNotOptimize and
// ClobberMemory make each copy count as observed, so it is neither dropped nor hoisted out of the
// loop.
void BM_Memcpy(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    const std::vector<std::uint8_t> frame = KeyFrame(size);
    std::vector<std::uint8_t> block(size + kSpareOutputBytes);
    for (auto _ : state) {
        std::memcpy(block.data() + 126, frame.data(), size);
        benchmark::DoNotOptimize(block.data());
        benchmark::ClobberMemory();
    }
    // Counted in frame bytes in every benchmark here, so the memcpy and SetMD rates compare
    // directly.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Memcpy)->Apply(FrameSizes);

void BM_SetMD(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    const std::vector<std::uint8_t> frame = KeyFrame(size);
    std::vector<std::uint8_t> block(size + kSpareOutputBytes);
    const HpciFrameComposer composer;
    std::int32_t frameId = 0;
    for (auto _ : state) {
        std::uint64_t bufferOutSize = 0;
        // A new id each pass, used as both frame id and time stamp, so no two calls are given the
        // same values.
        ++frameId;
        composer.SetMD(frame.data(), size, frameId, frameId, block.data(), bufferOutSize);
        benchmark::DoNotOptimize(bufferOutSize);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SetMD)->Apply(FrameSizes);
// Two threads, each composing its own frames: the composer shares nothing,
// so frames per second should double until memory bandwidth runs out.
BENCHMARK(BM_SetMD)->Apply(FrameSizes)->Threads(2)->UseRealTime();

// SetMD runs once, untimed, with id 7 and time stamp 9; the loop times only GetMD on that one
// message and reports no byte rate.
void BM_GetMD(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    const std::vector<std::uint8_t> frame = KeyFrame(size);
    std::vector<std::uint8_t> block(size + kSpareOutputBytes);
    const HpciFrameComposer composer;
    std::uint64_t bufferOutSize = 0;
    composer.SetMD(frame.data(), size, 7, 9, block.data(), bufferOutSize);
    for (auto _ : state) {
        std::uint32_t frameId = 0;
        std::uint32_t timeStamp = 0;
        std::uint32_t bodyOffset = 0;
        std::uint32_t bodySize = 0;
        // As far as the compiler knows, the block may have changed here, so it is read anew each
        // pass; summing the four outputs keeps all of them in use.
        benchmark::DoNotOptimize(block.data());
        composer.GetMD(block.data(), frameId, timeStamp, bodyOffset, bodySize);
        benchmark::DoNotOptimize(frameId + timeStamp + bodyOffset + bodySize);
    }
}
BENCHMARK(BM_GetMD)->Apply(FrameSizes);

}  // namespace

BENCHMARK_MAIN();
