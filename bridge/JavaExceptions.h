#pragma once

#include <jni.h>

#include <exception>
#include <new>
#include <string>
#include <type_traits>

namespace Quorvia::Halvane::FrameComposer::Bridge {

enum class JavaException {
    IllegalArgument,
    IllegalState,
    NullPointer,
    OutOfMemory,
};

// Raises the Java exception with the message. The caller returns to Java at
// once afterwards and makes no further JNI call while it is pending.
void ThrowJava(JNIEnv* env, JavaException kind, const char* message);

inline void ThrowJava(JNIEnv* env, JavaException kind, const std::string& message) {
    ThrowJava(env, kind, message.c_str());
}

// Runs the body of an entry point so that no C++ exception ever unwinds into
// the JVM: a failed native allocation becomes an OutOfMemoryError, anything
// else an IllegalStateException. On such a failure the entry point returns
// null (or nothing).
template <typename Body>
auto RunGuarded(JNIEnv* env, Body&& body) noexcept -> decltype(body()) {
    using Result = decltype(body());
    try {
        return body();
    } catch (const std::bad_alloc&) {
        ThrowJava(env, JavaException::OutOfMemory, "native memory could not be allocated for the call");
    } catch (const std::exception& failure) {
        ThrowJava(env, JavaException::IllegalState, failure.what());
    } catch (...) {
        ThrowJava(env, JavaException::IllegalState, "the native call failed unexpectedly");
    }
    if constexpr (!std::is_void_v<Result>) {
        return Result{};
    }
}

}  // namespace Quorvia::Halvane::FrameComposer::Bridge
