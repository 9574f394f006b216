#pragma once

#include "composers/interfaces/IFrameComposer.h"

namespace Quorvia::Halvane::FrameComposer::HpciFrameComposer {

// Composes and reads HPCI messages: a 75-byte header (126 bytes for a key
// frame) followed by the unchanged frame bytes.
class HpciFrameComposer final : public Interfaces::IFrameComposer {
public:
    // The length of the message SetMD writes for this frame: its header
    // length plus sizeIn.
    static std::uint64_t MessageSize(const std::uint8_t* bufferIn, std::uint64_t sizeIn);

    // Reads bytes 2 to 62 of the message; the caller guarantees they exist.
    void GetMD(const std::uint8_t* bufferIn, std::uint32_t& frameId, std::uint32_t& timeStamp,
               std::uint32_t& bodyOffset, std::uint32_t& bodySize) const override;

    // Writes only the header fields this library defines, then copies the
    // frame behind the header. A frame shorter than five bytes has no NAL
    // header byte to test and is composed as a non-key frame.
    void SetMD(const std::uint8_t* bufferIn, std::uint64_t sizeIn, std::int32_t frameId, std::int32_t timeStamp,
               std::uint8_t* bufferOut, std::uint64_t& bufferOutSize) const override;
};

}  // namespace Quorvia::Halvane::FrameComposer::HpciFrameComposer
