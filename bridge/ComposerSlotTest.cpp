#include "bridge/ComposerSlot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "composers/fake/FakeFrameComposer.h"
#include "composers/hpci/HpciFrameComposer.h"

namespace {

namespace FC = Quorvia::Halvane::FrameComposer;
namespace Slot = FC::Bridge::ComposerSlot;
using FC::Bridge::InstalledComposer;

std::unique_ptr<InstalledComposer> Make(bool fake) {
    auto installed = std::make_unique<InstalledComposer>();
    if (fake) {
        installed->composer = std::make_unique<FC::FakeFrameComposer::FakeFrameComposer>();
    } else {
        installed->composer = std::make_unique<FC::HpciFrameComposer::HpciFrameComposer>();
    }
    installed->bytesReadBack = fake ? 0 : 63;
    return installed;
}

TEST(ComposerSlot, StartsEmptyHoldsTheLastInstalledAndClears) {
    EXPECT_EQ(Slot::Current(), nullptr);
    Slot::Install(Make(false));
    ASSERT_NE(Slot::Current(), nullptr);
    EXPECT_EQ(Slot::Current()->bytesReadBack, 63U);
    Slot::Install(Make(true));  // replaces, releasing the first
    EXPECT_EQ(Slot::Current()->bytesReadBack, 0U);
    Slot::Clear();
    EXPECT_EQ(Slot::Current(), nullptr);
    Slot::Clear();  // a second clear finds it empty
    EXPECT_EQ(Slot::Current(), nullptr);
}

// Installs and clears racing from many threads: each composer is released
// exactly once (a sanitizer build sees any double release or leak), and the
// slot ends holding a whole composer or nothing.
TEST(ComposerSlot, RacingInstallsAndClearsReleaseEachComposerOnce) {
    constexpr int kThreads = 8;
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 5000; ++i) {
                if ((i + t) % 3 == 0) {
                    Slot::Clear();
                } else {
                    Slot::Install(Make((i + t) % 2 == 0));
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    const InstalledComposer* last = Slot::Current();
    if (last != nullptr) {
        EXPECT_NE(last->composer, nullptr);
    }
    Slot::Clear();
    EXPECT_EQ(Slot::Current(), nullptr);
}

}  // namespace
