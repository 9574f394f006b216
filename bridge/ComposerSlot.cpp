#include "bridge/ComposerSlot.h"

#include <atomic>

namespace Quorvia::Halvane::FrameComposer::Bridge::ComposerSlot {

namespace {

// Constant-initialised and trivially destructible: loading or unloading the
// library runs no code for it.
constinit std::atomic<InstalledComposer*> slot{nullptr};

}  // namespace

void Install(std::unique_ptr<InstalledComposer> installed) {
    // exchange hands the previous composer to exactly one caller.
    std::unique_ptr<InstalledComposer> previous(slot.exchange(installed.release(), std::memory_order_acq_rel));
}

void Clear() {
    std::unique_ptr<InstalledComposer> previous(slot.exchange(nullptr, std::memory_order_acq_rel));
}

const InstalledComposer* Current() {
    return slot.load(std::memory_order_acquire);
}

}  // namespace Quorvia::Halvane::FrameComposer::Bridge::ComposerSlot
