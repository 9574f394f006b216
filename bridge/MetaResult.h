#pragma once

#include <cstdint>

namespace Quorvia::Halvane::FrameComposer::Bridge {

// The metadata of one message as read back by a composer. Every field is an
// unsigned 32-bit value and reaches Java as a long from 0 to 4294967295.
struct MetaResult {
    std::uint32_t frameId = 0;
    std::uint32_t timeStamp = 0;
    std::uint32_t bodyOffset = 0;
    std::uint32_t bodySize = 0;
};

}  // namespace Quorvia::Halvane::FrameComposer::Bridge
