#include "bridge/JavaByteBuffers.h"

#include <atomic>
#include <new>
#include <string>

#include "bridge/JavaExceptions.h"

namespace Quorvia::Halvane::FrameComposer::Bridge {

bool ViewDirectBuffer(JNIEnv* env, jobject buffer, const char* call, const char* argument, DirectBufferView& view) {
    if (buffer == nullptr) {
        ThrowJava(env, JavaException::NullPointer,
                  std::string(call) + ": " + argument + " is null; expected a direct ByteBuffer");
        return false;
    }
    const jlong capacity = env->GetDirectBufferCapacity(buffer);
    void* address = env->GetDirectBufferAddress(buffer);
    // A heap buffer reports capacity -1 and no address. A direct buffer of
    // capacity 0 may have no address, which is fine: nothing is read from it.
    if (capacity < 0 || (address == nullptr && capacity > 0)) {
        ThrowJava(env, JavaException::IllegalArgument,
                  std::string(call) + ": " + argument +
                      " is not a direct buffer; expected a direct ByteBuffer (ByteBuffer.allocateDirect or a mapped "
                      "file), whose memory native code can reach");
        return false;
    }
    view.data = static_cast<std::uint8_t*>(address);
    view.size = static_cast<std::uint64_t>(capacity);
    return true;
}

namespace JavaDirectBuffers {

namespace {

// java.nio.ByteBuffer is a bootstrap class and is never unloaded, so its
// global reference and method ID stay valid for the life of the process.
// They are looked up on first use rather than when the library loads.
struct ByteBufferMethods {
    jclass byteBufferClass;
    jmethodID allocateDirect;
};

constinit std::atomic<const ByteBufferMethods*> cachedMethods{nullptr};

const ByteBufferMethods* LookUpMethods(JNIEnv* env) {
    jclass localClass = env->FindClass("java/nio/ByteBuffer");
    if (localClass == nullptr) {
        return nullptr;
    }
    const jmethodID allocateDirect = env->GetStaticMethodID(localClass, "allocateDirect", "(I)Ljava/nio/ByteBuffer;");
    if (allocateDirect == nullptr) {
        return nullptr;
    }
    auto byteBufferClass = static_cast<jclass>(env->NewGlobalRef(localClass));
    env->DeleteLocalRef(localClass);
    auto* methods = new (std::nothrow) ByteBufferMethods{byteBufferClass, allocateDirect};
    if (byteBufferClass == nullptr || methods == nullptr) {
        if (byteBufferClass != nullptr) {
            env->DeleteGlobalRef(byteBufferClass);
        }
        delete methods;
        ThrowJava(env, JavaException::OutOfMemory, "could not keep a reference to java.nio.ByteBuffer");
        return nullptr;
    }
    return methods;
}

const ByteBufferMethods* Methods(JNIEnv* env) {
    if (const ByteBufferMethods* known = cachedMethods.load(std::memory_order_acquire)) {
        return known;
    }
    const ByteBufferMethods* fresh = LookUpMethods(env);
    if (fresh == nullptr) {
        return nullptr;
    }
    // Threads racing on first use each look up; one set wins, the others are
    // dropped. The winner is kept for the life of the process.
    const ByteBufferMethods* expected = nullptr;
    if (!cachedMethods.compare_exchange_strong(expected, fresh, std::memory_order_acq_rel)) {
        env->DeleteGlobalRef(fresh->byteBufferClass);
        delete fresh;
        return expected;
    }
    return fresh;
}

}  // namespace

jobject Allocate(JNIEnv* env, jint capacity, std::uint8_t*& address) {
    const ByteBufferMethods* methods = Methods(env);
    if (methods == nullptr) {
        return nullptr;
    }
    jobject buffer = env->CallStaticObjectMethod(methods->byteBufferClass, methods->allocateDirect, capacity);
    // allocateDirect throws OutOfMemoryError when the direct memory limit is
    // reached even after a collection; that error reaches the caller as it is.
    if (env->ExceptionCheck() == JNI_TRUE) {
        return nullptr;
    }
    address = static_cast<std::uint8_t*>(env->GetDirectBufferAddress(buffer));
    return buffer;
}

}  // namespace JavaDirectBuffers

}  // namespace Quorvia::Halvane::FrameComposer::Bridge
