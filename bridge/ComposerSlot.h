#pragma once

#include <cstdint>
#include <memory>

#include "composers/interfaces/IFrameComposer.h"

namespace Quorvia::Halvane::FrameComposer::Bridge {

// What the slot holds: the composer, and how many leading bytes of a message
// its GetMD reads, so that the bridge can refuse shorter buffers without
// knowing which composer it talks to.
struct InstalledComposer {
    std::unique_ptr<const Interfaces::IFrameComposer> composer;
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
