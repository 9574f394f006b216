#pragma once

#include <cstdint>

#include "composers/interfaces/IFrameComposer.h"

namespace Quorvia::Halvane::FrameComposer::Bridge {

// What the slot points to: a composer, with the two facts the bridge needs
// about it without knowing which composer it talks to: how long the message
// for a frame will be, so that exactly that much is allocated, and how many
// leading bytes of a message its GetMD reads, so that shorter buffers are
// refused.
struct InstalledComposer {
    using MessageSizeFunction = std::uint64_t (*)(const std::uint8_t* bufferIn, std::uint64_t sizeIn);

    const Interfaces::IFrameComposer* composer = nullptr;
    MessageSizeFunction messageSize = nullptr;
    std::uint64_t bytesReadBack = 0;
};

// The one process-wide composer slot, shared by every Java object. It starts
// empty, and installing and clearing swap one pointer atomically. What it
// points to must live for the rest of the process: a call that read the
// slot just before another thread cleared or replaced it goes on with the
// composer it found, so nothing it can find is ever released. Composers hold
// nothing, so one record of each kind serves every install.
namespace ComposerSlot {

void Install(const InstalledComposer* installed);

// Empties the slot; does nothing when it is already empty.
void Clear();

// The composer in the slot, or null when the slot is empty.
const InstalledComposer* Current();

}  // namespace ComposerSlot

}  // namespace Quorvia::Halvane::FrameComposer::Bridge
