#include "bridge/ComposerSlot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "composers/fake/FakeFrameComposer.h"
#include "composers/hpci/HpciFrameComposer.h"

namespace {

namespace FC = Quorvia::Halvane::FrameComposer;
namespace Slot = FC::Bridge::ComposerSlot;
using FC::Bridge::InstalledComposer;
using Fake = FC::FakeFrameComposer::FakeFrameComposer;
using Hpci = FC::HpciFrameComposer::HpciFrameComposer;

const Hpci hpci;
const Fake fake;
const InstalledComposer hpciRecord{&hpci, &Hpci::MessageSize, 63};
const InstalledComposer fakeRecord{&fake, &Fake::MessageSize, 0};

TEST(ComposerSlot, StartsEmptyHoldsTheLastInstalledAndClears) {
    EXPECT_EQ(Slot::Current(), nullptr);
    Slot::Install(&hpciRecord);
    EXPECT_EQ(Slot::Current(), &hpciRecord);
    Slot::Install(&fakeRecord);
    EXPECT_EQ(Slot::Current(), &fakeRecord);
    Slot::Clear();
    EXPECT_EQ(Slot::Current(), nullptr);
    Slot::Clear();  // a second clear finds it empty
    EXPECT_EQ(Slot::Current(), nullptr);
}

// Readers compose and read back through whatever the slot holds while other
// threads install and clear it. Each reader finds a whole composer or none,
// and a composer it found stays usable after the slot has moved on. Under the
// sanitizers this shows no data race and no use of released memory.
TEST(ComposerSlot, CallsRacingWithInstallAndClearFindAWholeComposerOrNone) {
    std::atomic<bool> stop{false};
    std::atomic<long> composed{0};
    std::atomic<long> wrong{0};
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 2; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 20000; ++i) {
                if ((i + t) % 3 == 0) {
                    Slot::Clear();
                } else {
                    Slot::Install((i + t) % 2 == 0 ? &hpciRecord : &fakeRecord);
                }
            }
            stop = true;
        });
    }
    for (int t = 0; t < 2; ++t) {
        threads.emplace_back([&] {
            std::vector<std::uint8_t> frame(64, 0x41);
            std::vector<std::uint8_t> message(64 + FC::Interfaces::kSpareOutputBytes);
            while (!stop) {
                const InstalledComposer* installed = Slot::Current();
                if (installed == nullptr || installed == &fakeRecord) {
                    continue;  // the fake would only log
                }
                std::uint64_t bufferOutSize = 0;
                installed->composer->SetMD(frame.data(), frame.size(), 5, 6, message.data(), bufferOutSize);
                std::uint32_t frameId = 0;
                std::uint32_t timeStamp = 0;
                std::uint32_t bodyOffset = 0;
                std::uint32_t bodySize = 0;
                installed->composer->GetMD(message.data(), frameId, timeStamp, bodyOffset, bodySize);
                if (bufferOutSize != installed->messageSize(frame.data(), frame.size()) || frameId != 5 ||
                    bodySize != 64) {
                    ++wrong;
                }
                ++composed;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrong, 0);
    Slot::Clear();
}

}  // namespace
