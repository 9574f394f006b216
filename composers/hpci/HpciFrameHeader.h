#pragma once

#include <cstddef>
#include <cstdint>

// Layout of the HPCI frame header. It is a packed little-endian byte layout;
// offsets count from the first byte of the message. Bytes not named here are
// not set by this library and carry no defined content.
namespace Quorvia::Halvane::FrameComposer::HpciFrameComposer::HpciFrameHeader {

inline constexpr std::size_t kFrameIdOffset = 2;        // 32-bit frame id
inline constexpr std::size_t kTimeStampOffset = 10;     // 64-bit time stamp, sign-extended
inline constexpr std::size_t kBodySizeOffset = 34;      // 32-bit body size (low 32 bits)
inline constexpr std::size_t kFrameTypeOffset = 46;     // one byte: kKeyFrameType or kOtherFrameType
inline constexpr std::size_t kKeyFrameFlagOffset = 59;  // 32-bit: nonzero marks a key frame

inline constexpr std::uint8_t kKeyFrameType = 3;
inline constexpr std::uint8_t kOtherFrameType = 0;

// A key frame's header carries a 51-byte extension behind the common 75 bytes;
// the body starts right after the header.
inline constexpr std::uint32_t kHeaderLength = 75;
inline constexpr std::uint32_t kKeyFrameHeaderLength = 126;

// Reading a message back touches bytes 2 to 62: a message shorter than this
// cannot be read.
inline constexpr std::size_t kBytesReadBack = kKeyFrameFlagOffset + 4;

// A frame is a key frame when the byte behind a four-byte start code is the
// NAL header of a sequence parameter set (nal_ref_idc 3, type 7). The start
// code itself is not examined, and no other header byte value counts.
inline constexpr std::size_t kNalHeaderIndex = 4;
inline constexpr std::uint8_t kSequenceParameterSetNalHeader = 0x67;

}  // namespace Quorvia::Halvane::FrameComposer::HpciFrameComposer::HpciFrameHeader
