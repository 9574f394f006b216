#pragma once

#include <cstdint>

namespace Quorvia::Halvane::FrameComposer::HpciFrameComposer {

// Byte-by-byte little-endian stores and loads: the wire layout is the same on
// every host, and no unaligned or type-punned access is made. Compilers turn
// these into single moves on little-endian targets.

inline void StoreLE32(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
    at[2] = static_cast<std::uint8_t>(value >> 16);
    at[3] = static_cast<std::uint8_t>(value >> 24);
}

inline void StoreLE64(std::uint8_t* at, std::uint64_t value) {
    StoreLE32(at, static_cast<std::uint32_t>(value));
    StoreLE32(at + 4, static_cast<std::uint32_t>(value >> 32));
}

inline std::uint32_t LoadLE32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
           (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

}  // namespace Quorvia::Halvane::FrameComposer::HpciFrameComposer
