#pragma once

#include <cstdint>
#include <memory>

#include "composers/interfaces/IFrameComposer.h"

namespace Quorvia::Halvane::FrameComposer::Bridge {

// What the slot holds: the composer, with the two facts the bridge needs
// about it without knowing which composer it talks to: how long the message
// for a frame will be, so that exactly that much is allocated, and how many
// leading bytes of a message its GetMD reads, so that shorter buffers are
// refused.
struct InstalledComposer {
    using MessageSizeFunction = std::uint64_t (*)(const std::uint8_t* bufferIn, std::uint64_t sizeIn);

    std::unique_ptr<const Interfaces::IFrameComposer> composer;
    MessageSizeFunction messageSize = nullptr;
    std::uint64_t bytesReadBack = 0;
};

// The one process-wide composer slot, shared by every Java object. It starts
// empty. Installing and clearing swap the pointer atomically, so racing calls
// never release one composer twice. Callers keep install and clear from
// overlapping compose and read-back calls: the slot takes no lock on the
// per-frame path.
namespace ComposerSlot {

// Puts the composer in the slot and releases the one it replaces.
void Install(std::unique_ptr<InstalledComposer> installed);

// Empties the slot and releases its composer; does nothing when empty.
void Clear();

// The composer in the slot, or null when the slot is empty.
const InstalledComposer* Current();

}  // namespace ComposerSlot

}  // namespace Quorvia::Halvane::FrameComposer::Bridge
