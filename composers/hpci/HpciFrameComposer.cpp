/*
 * Wraps an encoded frame in an HPCI header and reads that header back. SetMD and MessageSize both
 * pick the header length from the same test of the fifth frame byte, so the size announced before
 * composing is the size written. GetMD instead takes the body offset from the key-frame flag
 * stored in the header.
 */
#include "composers/hpci/HpciFrameComposer.h"

#include <cstring>

#include "composers/hpci/HpciFrameHeader.h"
#include "composers/hpci/LittleEndian.h"

namespace Quorvia::Halvane::FrameComposer::HpciFrameComposer {

namespace Header = HpciFrameHeader;

namespace {

bool IsKeyFrame(const std::uint8_t* frame, std::uint64_t size) {
    // The size check comes first, so a frame of four bytes or fewer is never read at byte 4 and
    // counts as non-key. That includes an empty frame passed as a null pointer.
    return size > Header::kNalHeaderIndex && frame[Header::kNalHeaderIndex] == Header::kSequenceParameterSetNalHeader;
}

std::uint32_t HeaderLength(bool keyFrame) {
    return keyFrame ? Header::kKeyFrameHeaderLength : Header::kHeaderLength;
}

}  // namespace

std::uint64_t HpciFrameComposer::MessageSize(const std::uint8_t* bufferIn, std::uint64_t sizeIn) {
    return HeaderLength(IsKeyFrame(bufferIn, sizeIn)) + sizeIn;
}

void HpciFrameComposer::GetMD(const std::uint8_t* bufferIn, std::uint32_t& frameId, std::uint32_t& timeStamp,
                              std::uint32_t& bodyOffset, std::uint32_t& bodySize) const {
    frameId = LoadLE32(bufferIn + Header::kFrameIdOffset);
    // The low half of the 64-bit field holds the whole 32-bit time stamp.
    timeStamp = LoadLE32(bufferIn + Header::kTimeStampOffset);
    bodySize = LoadLE32(bufferIn + Header::kBodySizeOffset);
    // Only the flag decides the body offset; the frame-type byte is not read.
    bodyOffset =
        LoadLE32(bufferIn + Header::kKeyFrameFlagOffset) != 0 ? Header::kKeyFrameHeaderLength : Header::kHeaderLength;
}

void HpciFrameComposer::SetMD(const std::uint8_t* bufferIn, std::uint64_t sizeIn, std::int32_t frameId,
                              std::int32_t timeStamp, std::uint8_t* bufferOut, std::uint64_t& bufferOutSize) const {
    const bool keyFrame = IsKeyFrame(bufferIn, sizeIn);
    const std::uint32_t headerLength = HeaderLength(keyFrame);

    StoreLE32(bufferOut + Header::kFrameIdOffset, static_cast<std::uint32_t>(frameId));
    // Widening to int64 before the unsigned cast sign-extends the value. So -1 fills all eight
    // bytes with 0xFF, while 0x7FFFFFFF leaves the high four bytes zero.
    StoreLE64(bufferOut + Header::kTimeStampOffset, static_cast<std::uint64_t>(static_cast<std::int64_t>(timeStamp)));
    // Keeps only the low 32 bits of the size: a frame of 2^32 + 10 bytes stores 10, while
    // bufferOutSize and the copy still use the full size.
    StoreLE32(bufferOut + Header::kBodySizeOffset, static_cast<std::uint32_t>(sizeIn));
    StoreLE32(bufferOut + Header::kKeyFrameFlagOffset, keyFrame ? 1U : 0U);
    bufferOut[Header::kFrameTypeOffset] = keyFrame ? Header::kKeyFrameType : Header::kOtherFrameType;

    bufferOutSize = headerLength + sizeIn;
    // An empty frame may come with no address at all; copy nothing then.
    if (sizeIn != 0) {
        std::memcpy(bufferOut + headerLength, bufferIn, sizeIn);
    }
}

}  // namespace Quorvia::Halvane::FrameComposer::HpciFrameComposer
