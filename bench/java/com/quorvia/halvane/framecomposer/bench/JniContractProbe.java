package com.quorvia.halvane.framecomposer.bench;

/**
 * The JNI calls that reading a message back cannot avoid (one class lookup,
 * one allocation, four method lookups and four calls), made by the library's
 * own result builder in a native call that does nothing else. Its cost is the
 * floor for GetMetaNative.
 */
final class JniContractProbe {
    static {
        System.loadLibrary("FrameComposerBenchProbe");
    }

    private JniContractProbe() {
    }

    static native Object buildResult(long frameId, long timeStamp, long bodyOffset, long bodySize);
}
