// Composers hold no state: one instance serves any number of threads at
// once, each on its own buffers. Run under ThreadSanitizer this shows no
// shared data is touched.

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "composers/hpci/HpciFrameComposer.h"

namespace {

using Quorvia::Halvane::FrameComposer::HpciFrameComposer::HpciFrameComposer;
using Quorvia::Halvane::FrameComposer::Interfaces::IFrameComposer;

// Eight threads share one const composer through its interface, each with its own frame and
// message buffers, for 2000 rounds each.
TEST(ComposerThreads, OneHpciComposerServesManyThreadsAtOnce) {
    const HpciFrameComposer hpci;
    const IFrameComposer& composer = hpci;
    constexpr int kThreads = 8;
    // One failure count per thread; each thread touches only its own slot, so the counters share
    // nothing.
    std::vector<int> failures(kThreads, 0);
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&composer, &failures, t] {
            for (std::uint32_t i = 0; i < 2000; ++i) {
                // Sizes run from 0 to 2999 and differ across threads: t = 0, i = 0 gives an empty
                // frame, and t = 1, i = 100 gives 3801 % 3000 = 801.
                const std::size_t size = (i * 37 + static_cast<std::uint32_t>(t) * 101) % 3000;
                std::vector<std::uint8_t> frame(size, static_cast<std::uint8_t>(t));
                if (size > 4) {
                    // Byte 4 alternates between two values from round to round, so MessageSize and
                    // SetMD see frames that differ in it.
                    frame[4] = (i % 2 == 0) ? 0x67 : 0x41;
                }
                // Sized exactly to MessageSize, with no spare bytes beyond it.
                std::vector<std::uint8_t> message(HpciFrameComposer::MessageSize(frame.data(), size));
                std::uint64_t bufferOutSize = 0;
                // Ids stay distinct across threads; the time stamp is the negated id read back as
                // unsigned, so id 100005 must return 4294867291.
                const auto frameId = static_cast<std::int32_t>(i + static_cast<std::uint32_t>(t) * 100000);
                composer.SetMD(frame.data(), size, frameId, -frameId, message.data(), bufferOutSize);
                std::uint32_t readId = 0;
                std::uint32_t readTime = 0;
                std::uint32_t offset = 0;
                std::uint32_t bodySize = 0;
                composer.GetMD(message.data(), readId, readTime, offset, bodySize);
                // The body must be the whole frame and end exactly at the reported message length.
                if (readId != static_cast<std::uint32_t>(frameId) || readTime != static_cast<std::uint32_t>(-frameId) ||
                    bodySize != size || offset + size != bufferOutSize) {
                    ++failures[static_cast<std::size_t>(t)];
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(failures[static_cast<std::size_t>(t)], 0) << "thread " << t;
    }
}

}  // namespace
