// The JNI calls a read-back must make to build its result, and nothing else:
// the reference that GetMetaNative is measured against.

#include <jni.h>

namespace {

bool Set(JNIEnv* env, jclass cls, jobject obj, const char* name, jlong value) {
    const jmethodID setter = env->GetMethodID(cls, name, "(J)V");
    if (setter == nullptr) {
        return false;
    }
    env->CallVoidMethod(obj, setter, value);
    return env->ExceptionCheck() == JNI_FALSE;
}

}  // namespace

extern "C" JNIEXPORT jobject JNICALL Java_com_quorvia_halvane_framecomposer_bench_JniContractProbe_buildResult(
    JNIEnv* env, jclass /*probe*/, jlong frameId, jlong timeStamp, jlong bodyOffset, jlong bodySize) {
    jclass cls = env->FindClass("com/quorvia/halvane/framecomposer/interfaces/GetMetaResult");
    if (cls == nullptr) {
        return nullptr;
    }
    jobject obj = env->AllocObject(cls);
    if (obj == nullptr) {
        return nullptr;
    }
    if (!Set(env, cls, obj, "setFrameId", frameId) || !Set(env, cls, obj, "setTimeStamp", timeStamp) ||
        !Set(env, cls, obj, "setBodyOffset", bodyOffset) || !Set(env, cls, obj, "setBodySize", bodySize)) {
        return nullptr;
    }
    return obj;
}
