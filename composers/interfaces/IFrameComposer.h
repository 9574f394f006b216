#pragma once

#include <cstdint>

namespace Quorvia::Halvane::FrameComposer::Interfaces {

// A frame composer wraps one encoded frame in a metadata header (SetMD) and
// reads that metadata back out of a composed message (GetMD).
//
// Implementations are stateless: they hold no data, so any number of threads
// may call one instance at once as long as each call works on its own buffers.
class IFrameComposer {
public:
    // Reads the metadata of the message that starts at bufferIn. No length is
    // passed: an implementation reads only fixed positions inside its header,
    // and the caller guarantees that those bytes are there.
    virtual void GetMD(const std::uint8_t* bufferIn, std::uint32_t& frameId, std::uint32_t& timeStamp,
                       std::uint32_t& bodyOffset, std::uint32_t& bodySize) const = 0;

    // Writes the message for the sizeIn frame bytes at bufferIn into bufferOut
    // and stores its length in bufferOutSize. The caller guarantees that
    // bufferOut holds the whole message: sizeIn + kSpareOutputBytes bytes
    // always do, and each composer's static MessageSize says exactly how many
    // it writes, so that a caller can allocate no more than the message.
    virtual void SetMD(const std::uint8_t* bufferIn, std::uint64_t sizeIn, std::int32_t frameId, std::int32_t timeStamp,
                       std::uint8_t* bufferOut, std::uint64_t& bufferOutSize) const = 0;

    // Declared after the operations so that GetMD and SetMD keep the first two
    // virtual slots; makes releasing a composer through this interface well
    // defined for any owner that does (the JNI bridge keeps its composers for
    // the life of the process).
    virtual ~IFrameComposer() = default;

    IFrameComposer() = default;
    IFrameComposer(const IFrameComposer&) = delete;
    IFrameComposer& operator=(const IFrameComposer&) = delete;
    IFrameComposer(IFrameComposer&&) = delete;
    IFrameComposer& operator=(IFrameComposer&&) = delete;
};

// Room beyond the frame itself that is enough for any header a composer
// writes.
inline constexpr std::uint64_t kSpareOutputBytes = 1024;

}  // namespace Quorvia::Halvane::FrameComposer::Interfaces
