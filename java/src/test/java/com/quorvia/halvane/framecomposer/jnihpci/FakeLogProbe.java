package com.quorvia.halvane.framecomposer.jnihpci;

import java.nio.ByteBuffer;

/** Run in a child JVM: drives the fake composer through two objects so its log can be read. */
public final class FakeLogProbe {
    private FakeLogProbe() {
    }

    public static void main(String[] args) {
        JniHpciFrameComposer first = new JniHpciFrameComposer();
        JniHpciFrameComposer second = new JniHpciFrameComposer();
        first.initNative(true);
        ByteBuffer empty = ByteBuffer.allocateDirect(0);
        ByteBuffer message = second.SetMetaNative(4294967301L, 4294967295L, empty);
        System.out.println("message " + message.capacity() + " " + message.get(0) + " " + message.get(1) + " "
                + message.get(2) + " direct " + message.isDirect());
        ByteBuffer frame = ByteBuffer.allocateDirect(1000);
        frame.position(500).limit(600);
        second.SetMetaNative(-7, Long.MIN_VALUE + 9, frame);
        System.out.println("read back " + first.GetMetaNative(message));
        second.disposeNative();
        System.out.println("disposed");
    }
}
