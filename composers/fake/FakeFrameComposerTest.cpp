/*
 * Tests the fake composer through an IFrameComposer reference. SetMD is checked case by case for
 * its exact standard output, for the three bytes 1, 2, 3 with every later byte left untouched, for
 * a reported length of 3, and for a MessageSize that agrees. GetMD is checked to log one line and
 * answer 111, 222, 333 and 444 for a real message and for null alike.
 */
#include "composers/fake/FakeFrameComposer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using Quorvia::Halvane::FrameComposer::FakeFrameComposer::FakeFrameComposer;
using Quorvia::Halvane::FrameComposer::Interfaces::IFrameComposer;

// One SetMD input and the exact text it must print, one line per field.
struct SetMDCase {
    std::uint64_t sizeIn;
    std::int32_t frameId;
    std::int32_t timeStamp;
    std::string log;
};

TEST(FakeFrameComposerSetMD, LogsEachCallAndWritesOneTwoThree) {
    // Zero size, a negative time stamp and the extremes of each type, so the printf formats are
    // checked at full width.
    const SetMDCase cases[] = {
        {1000, 7, -5,
         "FakeFrameComposer::SetMD was called\nFakeFrameComposer::SetMD sizeIn:1000\n"
         "FakeFrameComposer::SetMD frameId:7\nFakeFrameComposer::SetMD timeStamp:-5\n"},
        {0, 0, -1,
         "FakeFrameComposer::SetMD was called\nFakeFrameComposer::SetMD sizeIn:0\n"
         "FakeFrameComposer::SetMD frameId:0\nFakeFrameComposer::SetMD timeStamp:-1\n"},
        {std::numeric_limits<std::uint64_t>::max(), std::numeric_limits<std::int32_t>::min(),
         std::numeric_limits<std::int32_t>::max(),
         "FakeFrameComposer::SetMD was called\nFakeFrameComposer::SetMD sizeIn:18446744073709551615\n"
         "FakeFrameComposer::SetMD frameId:-2147483648\nFakeFrameComposer::SetMD timeStamp:2147483647\n"},
    };
    const FakeFrameComposer fake;
    const IFrameComposer& composer = fake;  // called as the bridge calls it
    for (const SetMDCase& c : cases) {
        // Sixteen 0xAA bytes; any byte past the third that changes shows a write beyond the
        // message.
        std::vector<std::uint8_t> block(16, 0xAA);
        std::uint64_t bufferOutSize = 0;
        testing::internal::CaptureStdout();
        // The input is never read, so even a null frame is fine.
        composer.SetMD(nullptr, c.sizeIn, c.frameId, c.timeStamp, block.data(), bufferOutSize);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.log);
        EXPECT_EQ(bufferOutSize, 3U);
        // MessageSize must match what SetMD reports whatever the size, since the bridge allocates
        // the message from it.
        EXPECT_EQ(FakeFrameComposer::MessageSize(nullptr, c.sizeIn), bufferOutSize);
        EXPECT_EQ(block[0], 1);
        EXPECT_EQ(block[1], 2);
        EXPECT_EQ(block[2], 3);
        // ASSERT stops at the first overwritten byte rather than reporting each one.
        for (std::size_t i = 3; i < block.size(); ++i) {
            ASSERT_EQ(block[i], 0xAA) << "byte " << i << " written";
        }
    }
}

TEST(FakeFrameComposerGetMD, AnswersFixedValuesWhateverTheMessage) {
    const std::vector<std::uint8_t> message(200, 0xFF);
    const FakeFrameComposer fake;
    const IFrameComposer& composer = fake;
    for (const std::uint8_t* bufferIn : {message.data(), static_cast<const std::uint8_t*>(nullptr)}) {
        std::uint32_t frameId = 0;
        std::uint32_t timeStamp = 0;
        std::uint32_t bodyOffset = 0;
        std::uint32_t bodySize = 0;
        testing::internal::CaptureStdout();
        composer.GetMD(bufferIn, frameId, timeStamp, bodyOffset, bodySize);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "FakeFrameComposer::GetMD was called\n");
        EXPECT_EQ(frameId, 111U);
        EXPECT_EQ(timeStamp, 222U);
        EXPECT_EQ(bodyOffset, 333U);
        EXPECT_EQ(bodySize, 444U);
    }
}

}  // namespace
