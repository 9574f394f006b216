#pragma once

#include <jni.h>

#include <cstdint>

namespace Quorvia::Halvane::FrameComposer::Bridge {

// The bytes of a direct java.nio.ByteBuffer: its whole capacity, whatever its
// position and limit.
struct DirectBufferView {
    std::uint8_t* data = nullptr;
    std::uint64_t size = 0;
};

// Reaches the bytes of the buffer argument `argument` of entry point `call`.
// On a null or non-direct buffer it raises NullPointerException or
// IllegalArgumentException and returns false.
bool ViewDirectBuffer(JNIEnv* env, jobject buffer, const char* call, const char* argument, DirectBufferView& view);

// Java direct buffers that the garbage collector frees and the JVM counts
// against -XX:MaxDirectMemorySize, made through ByteBuffer.allocateDirect.
// Every function returns null with the Java exception pending when it fails.
namespace JavaDirectBuffers {

// A zero-filled direct buffer of `capacity` bytes, and its address.
jobject Allocate(JNIEnv* env, jint capacity, std::uint8_t*& address);

}  // namespace JavaDirectBuffers

}  // namespace Quorvia::Halvane::FrameComposer::Bridge
