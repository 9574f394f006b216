package com.quorvia.halvane.framecomposer.jnihpci;

import java.nio.ByteBuffer;

/**
 * Run in a child JVM whose GetMetaResult may be broken or missing: reads one
 * message back, prints what came of it, then shows the library still works.
 */
public final class ResultBuilderProbe {
    private ResultBuilderProbe() {
    }

    public static void main(String[] args) {
        JniHpciFrameComposer composer = new JniHpciFrameComposer();
        composer.initNative(false);
        ByteBuffer frame = ByteBuffer.allocateDirect(1000);
        frame.put(4, (byte) 0x67);
        ByteBuffer message = composer.SetMetaNative(7, 9, frame);
        try {
            Object result = composer.GetMetaNative(message);
            System.out.println("result " + result);
        } catch (Throwable thrown) {
            System.out.println("threw " + thrown.getClass().getName() + ": " + thrown.getMessage());
        }
        System.out.println("still composes " + composer.SetMetaNative(1, 2, frame).capacity());
        composer.disposeNative();
    }
}
