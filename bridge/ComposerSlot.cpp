#include "bridge/ComposerSlot.h"

#include <atomic>

namespace Quorvia::Halvane::FrameComposer::Bridge::ComposerSlot {

namespace {

// Constant-initialised and trivially destructible: loading or unloading the
// library runs no code for it.
constinit std::atomic<const InstalledComposer*> slot{nullptr};

}  // namespace

void Install(const InstalledComposer* installed) {
    slot.store(installed, std::memory_order_release);
}

void Clear() {
    slot.store(nullptr, std::memory_order_release);
}

const InstalledComposer* Current() {
    return slot.load(std::memory_order_acquire);
}

}  // namespace Quorvia::Halvane::FrameComposer::Bridge::ComposerSlot
