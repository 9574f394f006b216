// The read-back's JNI floor: the library's own result builder (one class
// lookup, one allocation, four method lookups and four calls) with nothing
// around it — no buffer access, no composer, no checks. GetMetaNative is
// measured against it.

#include <jni.h>

#include <cstdint>

#include "bridge/GetMetaResultBuilder.h"
#include "bridge/MetaResult.h"

extern "C" JNIEXPORT jobject JNICALL Java_com_quorvia_halvane_framecomposer_bench_JniContractProbe_buildResult(
    JNIEnv* env, jclass /*probe*/, jlong frameId, jlong timeStamp, jlong bodyOffset, jlong bodySize) {
    Quorvia::Halvane::FrameComposer::Bridge::MetaResult result;
    result.frameId = static_cast<std::uint32_t>(frameId);
    result.timeStamp = static_cast<std::uint32_t>(timeStamp);
    result.bodyOffset = static_cast<std::uint32_t>(bodyOffset);
    result.bodySize = static_cast<std::uint32_t>(bodySize);
    return Quorvia::Halvane::FrameComposer::Bridge::BuildGetMetaResult(env, result);
}
