#pragma once

#include "composers/interfaces/IFrameComposer.h"

namespace Quorvia::Halvane::FrameComposer::FakeFrameComposer {

// Stand-in composer for exercising the Java side without the real format.
// It never reads its input, logs every call to standard output (one flushed
// line at a time) and answers with fixed values.
class FakeFrameComposer final : public Interfaces::IFrameComposer {
public:
    static constexpr std::uint32_t kFrameId = 111;
    static constexpr std::uint32_t kTimeStamp = 222;
    static constexpr std::uint32_t kBodyOffset = 333;
    static constexpr std::uint32_t kBodySize = 444;
    static constexpr std::uint64_t kMessageSize = 3;

    // Every message is the same three bytes.
    static std::uint64_t MessageSize(const std::uint8_t* /*bufferIn*/, std::uint64_t /*sizeIn*/) {
        return kMessageSize;
    }

    void GetMD(const std::uint8_t* bufferIn, std::uint32_t& frameId, std::uint32_t& timeStamp,
               std::uint32_t& bodyOffset, std::uint32_t& bodySize) const override;

    // Writes the three bytes 1, 2, 3 and reports a message length of 3.
    void SetMD(const std::uint8_t* bufferIn, std::uint64_t sizeIn, std::int32_t frameId, std::int32_t timeStamp,
               std::uint8_t* bufferOut, std::uint64_t& bufferOutSize) const override;
};

}  // namespace Quorvia::Halvane::FrameComposer::FakeFrameComposer
