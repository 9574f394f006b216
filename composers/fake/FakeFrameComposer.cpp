#include "composers/fake/FakeFrameComposer.h"

#include <cinttypes>
#include <cstdio>

namespace Quorvia::Halvane::FrameComposer::FakeFrameComposer {

namespace {

// Each log line is written and flushed on its own, so that a reader of the
// process output sees every line as soon as the call has made it.
void LogLine(const char* text) {
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace

void FakeFrameComposer::GetMD(const std::uint8_t* /*bufferIn*/, std::uint32_t& frameId, std::uint32_t& timeStamp,
                              std::uint32_t& bodyOffset, std::uint32_t& bodySize) const {
    LogLine("FakeFrameComposer::GetMD was called");
    frameId = kFrameId;
    timeStamp = kTimeStamp;
    bodyOffset = kBodyOffset;
    bodySize = kBodySize;
}

void FakeFrameComposer::SetMD(const std::uint8_t* /*bufferIn*/, std::uint64_t sizeIn, std::int32_t frameId,
                              std::int32_t timeStamp, std::uint8_t* bufferOut, std::uint64_t& bufferOutSize) const {
    LogLine("FakeFrameComposer::SetMD was called");
    std::printf("FakeFrameComposer::SetMD sizeIn:%" PRIu64 "\n", sizeIn);
    std::fflush(stdout);
    std::printf("FakeFrameComposer::SetMD frameId:%" PRId32 "\n", frameId);
    std::fflush(stdout);
    std::printf("FakeFrameComposer::SetMD timeStamp:%" PRId32 "\n", timeStamp);
    std::fflush(stdout);
    bufferOut[0] = 1;
    bufferOut[1] = 2;
    bufferOut[2] = 3;
    bufferOutSize = kMessageSize;
}

}  // namespace Quorvia::Halvane::FrameComposer::FakeFrameComposer
