// The four native methods of
// com.quorvia.halvane.framecomposer.jnihpci.JniHpciFrameComposer.
//
// Each entry point checks its arguments, calls a composer through the
// process-wide slot, and turns every failure into a Java exception, returning
// at once while that exception is pending. The receiving object is ignored:
// every instance shares the one slot.

#include <jni.h>

#include <cstdint>
#include <limits>
#include <string>

#include "bridge/ComposerSlot.h"
#include "bridge/GetMetaResultBuilder.h"
#include "bridge/JavaByteBuffers.h"
#include "bridge/JavaExceptions.h"
#include "bridge/MetaResult.h"
#include "composers/fake/FakeFrameComposer.h"
#include "composers/hpci/HpciFrameComposer.h"
#include "composers/hpci/HpciFrameHeader.h"

namespace {

namespace FC = Quorvia::Halvane::FrameComposer;
using FC::Bridge::InstalledComposer;
using FC::Bridge::JavaException;
using FC::Bridge::RunGuarded;
using FC::Bridge::ThrowJava;
using FC::Bridge::ComposerSlot::Current;
using FC::Interfaces::kSpareOutputBytes;

// The largest capacity a Java buffer can have.
constexpr std::uint64_t kMaxJavaBufferCapacity = std::numeric_limits<jint>::max();
// The largest frame accepted: one whose message, with room for any header,
// fits in a Java buffer.
constexpr std::uint64_t kMaxFrameSize = kMaxJavaBufferCapacity - kSpareOutputBytes;

// Java longs cross into the composers as their low 32 bits, taken as signed.
std::int32_t Low32(jlong value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// The composer of each kind, created on the first initNative that asks for
// it and kept for the life of the process. Composers hold nothing, so one
// instance serves every initNative; and since none is ever released, a
// disposeNative or initNative racing with a compose or read-back on another
// thread cannot pull the composer from under it.
const InstalledComposer* ComposerOfKind(bool useFake) {
    if (useFake) {
        using Fake = FC::FakeFrameComposer::FakeFrameComposer;
        static const InstalledComposer* const fake =
            new InstalledComposer{new Fake(), &Fake::MessageSize, 0};  // never reads the message
        return fake;
    }
    using Hpci = FC::HpciFrameComposer::HpciFrameComposer;
    static const InstalledComposer* const hpci =
        new InstalledComposer{new Hpci(), &Hpci::MessageSize, FC::HpciFrameComposer::HpciFrameHeader::kBytesReadBack};
    return hpci;
}

const InstalledComposer* RequireComposer(JNIEnv* env, const char* call) {
    const InstalledComposer* installed = Current();
    if (installed == nullptr) {
        ThrowJava(env, JavaException::IllegalState,
                  std::string(call) + ": no composer is installed; call initNative(useFake) first");
    }
    return installed;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_quorvia_halvane_framecomposer_jnihpci_JniHpciFrameComposer_initNative(
    JNIEnv* env, jobject /*receiver*/, jboolean useFake) {
    RunGuarded(env, [&] { FC::Bridge::ComposerSlot::Install(ComposerOfKind(useFake != JNI_FALSE)); });
}

JNIEXPORT void JNICALL Java_com_quorvia_halvane_framecomposer_jnihpci_JniHpciFrameComposer_disposeNative(
    JNIEnv* /*env*/, jobject /*receiver*/) {
    FC::Bridge::ComposerSlot::Clear();
}

JNIEXPORT jobject JNICALL Java_com_quorvia_halvane_framecomposer_jnihpci_JniHpciFrameComposer_SetMetaNative(
    JNIEnv* env, jobject /*receiver*/, jlong frameId, jlong timeStamp, jobject frame) {
    return RunGuarded(env, [&]() -> jobject {
        const InstalledComposer* installed = RequireComposer(env, "SetMetaNative");
        if (installed == nullptr) {
            return nullptr;
        }
        FC::Bridge::DirectBufferView input;
        if (!FC::Bridge::ViewDirectBuffer(env, frame, "SetMetaNative", "frame", input)) {
            return nullptr;
        }
        if (input.size > kMaxFrameSize) {
            ThrowJava(env, JavaException::IllegalArgument,
                      "SetMetaNative: frame holds " + std::to_string(input.size) + " bytes; expected at most " +
                          std::to_string(kMaxFrameSize) + ", so that the message (frame plus up to " +
                          std::to_string(kSpareOutputBytes) + " header bytes) fits in a Java buffer of at most " +
                          std::to_string(kMaxJavaBufferCapacity) + " bytes");
            return nullptr;
        }
        // The block is exactly the message: Java gets it whole, and no byte
        // is allocated or cleared that the message does not use.
        const std::uint64_t messageSize = installed->messageSize(input.data, input.size);
        std::uint8_t* block = nullptr;
        jobject message = FC::Bridge::JavaDirectBuffers::Allocate(env, static_cast<jint>(messageSize), block);
        if (message == nullptr) {
            return nullptr;
        }
        std::uint64_t bufferOutSize = 0;
        installed->composer->SetMD(input.data, input.size, Low32(frameId), Low32(timeStamp), block, bufferOutSize);
        return message;
    });
}

JNIEXPORT jobject JNICALL Java_com_quorvia_halvane_framecomposer_jnihpci_JniHpciFrameComposer_GetMetaNative(
    JNIEnv* env, jobject /*receiver*/, jobject frame) {
    return RunGuarded(env, [&]() -> jobject {
        const InstalledComposer* installed = RequireComposer(env, "GetMetaNative");
        if (installed == nullptr) {
            return nullptr;
        }
        FC::Bridge::DirectBufferView message;
        if (!FC::Bridge::ViewDirectBuffer(env, frame, "GetMetaNative", "frame", message)) {
            return nullptr;
        }
        if (message.size < installed->bytesReadBack) {
            ThrowJava(env, JavaException::IllegalArgument,
                      "GetMetaNative: frame holds " + std::to_string(message.size) +
                          " bytes; expected a composed message of at least " +
                          std::to_string(installed->bytesReadBack) + " bytes, the header fields read back");
            return nullptr;
        }
        FC::Bridge::MetaResult result;
        installed->composer->GetMD(message.data, result.frameId, result.timeStamp, result.bodyOffset, result.bodySize);
        return FC::Bridge::BuildGetMetaResult(env, result);
    });
}

}  // extern "C"
