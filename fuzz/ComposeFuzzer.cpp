// Composes arbitrary frames with arbitrary frame ids and time stamps into a
// block of exactly the size the bridge allocates, then reads the message
// back: it must give what went in, with the frame unchanged behind the
// header. The first eight input bytes are the frame id and time stamp; the
// rest is the frame, copied to a block of its own exact size.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "composers/hpci/HpciFrameComposer.h"

namespace FC = Quorvia::Halvane::FrameComposer;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using FC::HpciFrameComposer::HpciFrameComposer;
    if (size < 8) {
        return 0;
    }
    std::int32_t frameId = 0;
    std::int32_t timeStamp = 0;
    std::memcpy(&frameId, data, 4);
    std::memcpy(&timeStamp, data + 4, 4);
    const std::size_t sizeIn = size - 8;

    // An empty frame has no block at all, as a zero-capacity buffer may not.
    const std::unique_ptr<std::uint8_t[]> frame(sizeIn == 0 ? nullptr : new std::uint8_t[sizeIn]);
    if (sizeIn != 0) {
        std::memcpy(frame.get(), data + 8, sizeIn);
    }
    const std::uint64_t messageSize = HpciFrameComposer::MessageSize(frame.get(), sizeIn);
    const std::unique_ptr<std::uint8_t[]> message(new std::uint8_t[messageSize]);

    const HpciFrameComposer composer;
    std::uint64_t bufferOutSize = 0;
    composer.SetMD(frame.get(), sizeIn, frameId, timeStamp, message.get(), bufferOutSize);

    std::uint32_t readFrameId = 0;
    std::uint32_t readTimeStamp = 0;
    std::uint32_t bodyOffset = 0;
    std::uint32_t bodySize = 0;
    composer.GetMD(message.get(), readFrameId, readTimeStamp, bodyOffset, bodySize);

    if (bufferOutSize != messageSize || readFrameId != static_cast<std::uint32_t>(frameId) ||
        readTimeStamp != static_cast<std::uint32_t>(timeStamp) || bodySize != static_cast<std::uint32_t>(sizeIn) ||
        bodyOffset + sizeIn != bufferOutSize ||
        (sizeIn != 0 && std::memcmp(message.get() + bodyOffset, frame.get(), sizeIn) != 0)) {
        std::abort();
    }
    return 0;
}
