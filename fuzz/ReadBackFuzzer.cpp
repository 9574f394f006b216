// Reads arbitrary bytes back as a message, the way the bridge does: only
// when the buffer holds the header fields read, and from a block exactly as
// long as the input so that any read past it is caught.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "composers/hpci/HpciFrameComposer.h"
#include "composers/hpci/HpciFrameHeader.h"
#include "composers/hpci/LittleEndian.h"

namespace FC = Quorvia::Halvane::FrameComposer;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace Header = FC::HpciFrameComposer::HpciFrameHeader;
    if (size < Header::kBytesReadBack) {
        return 0;  // the bridge refuses these before any read
    }
    const std::unique_ptr<std::uint8_t[]> message(new std::uint8_t[size]);
    std::memcpy(message.get(), data, size);

    std::uint32_t frameId = 0;
    std::uint32_t timeStamp = 0;
    std::uint32_t bodyOffset = 0;
    std::uint32_t bodySize = 0;
    FC::HpciFrameComposer::HpciFrameComposer().GetMD(message.get(), frameId, timeStamp, bodyOffset, bodySize);

    const bool keyFrame = FC::HpciFrameComposer::LoadLE32(data + Header::kKeyFrameFlagOffset) != 0;
    if (frameId != FC::HpciFrameComposer::LoadLE32(data + Header::kFrameIdOffset) ||
        timeStamp != FC::HpciFrameComposer::LoadLE32(data + Header::kTimeStampOffset) ||
        bodySize != FC::HpciFrameComposer::LoadLE32(data + Header::kBodySizeOffset) ||
        bodyOffset != (keyFrame ? Header::kKeyFrameHeaderLength : Header::kHeaderLength)) {
        std::abort();
    }
    return 0;
}
