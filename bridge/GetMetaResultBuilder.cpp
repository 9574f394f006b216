#include "bridge/GetMetaResultBuilder.h"

#include <cstdint>

namespace Quorvia::Halvane::FrameComposer::Bridge {

namespace {

// Looks up one "(J)V" setter and calls it at once. The value is widened
// without sign extension, so Java sees 0 to 4294967295.
bool CallSetter(JNIEnv* env, jclass cls, jobject obj, const char* name, std::uint32_t value) {
    const jmethodID setter = env->GetMethodID(cls, name, "(J)V");
    if (setter == nullptr) {
        return false;
    }
    env->CallVoidMethod(obj, setter, static_cast<jlong>(value));
    return env->ExceptionCheck() == JNI_FALSE;
}

}  // namespace

jobject BuildGetMetaResult(JNIEnv* env, MetaResult result) {
    // The class and its setters are looked up on every call, through the
    // class loader of the calling class, so a GetMetaResult that is reloaded
    // or replaced is always the one used.
    jclass cls = env->FindClass("com/quorvia/halvane/framecomposer/interfaces/GetMetaResult");
    if (cls == nullptr) {
        return nullptr;
    }
    jobject obj = env->AllocObject(cls);
    if (obj == nullptr) {
        return nullptr;
    }
    if (!CallSetter(env, cls, obj, "setFrameId", result.frameId) ||
        !CallSetter(env, cls, obj, "setTimeStamp", result.timeStamp) ||
        !CallSetter(env, cls, obj, "setBodyOffset", result.bodyOffset) ||
        !CallSetter(env, cls, obj, "setBodySize", result.bodySize)) {
        return nullptr;
    }
    return obj;
}

}  // namespace Quorvia::Halvane::FrameComposer::Bridge
