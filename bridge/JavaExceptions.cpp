#include "bridge/JavaExceptions.h"

namespace Quorvia::Halvane::FrameComposer::Bridge {

namespace {

const char* ClassName(JavaException kind) {
    switch (kind) {
        case JavaException::IllegalArgument:
            return "java/lang/IllegalArgumentException";
        case JavaException::IllegalState:
            return "java/lang/IllegalStateException";
        case JavaException::NullPointer:
            return "java/lang/NullPointerException";
        case JavaException::OutOfMemory:
            return "java/lang/OutOfMemoryError";
    }
    return "java/lang/IllegalStateException";
}

}  // namespace

void ThrowJava(JNIEnv* env, JavaException kind, const char* message) {
    jclass exceptionClass = env->FindClass(ClassName(kind));
    // When even the exception class cannot be found, FindClass has left its
    // own error pending, which the caller returns with just the same.
    if (exceptionClass != nullptr) {
        env->ThrowNew(exceptionClass, message);
        env->DeleteLocalRef(exceptionClass);
    }
}

}  // namespace Quorvia::Halvane::FrameComposer::Bridge
