package com.quorvia.halvane.framecomposer.jnihpci;

import java.nio.ByteBuffer;
import java.nio.ByteOrder;

/** Frames and messages for the tests, built byte by byte. */
final class Frames {
    static final int SPS_NAL_HEADER = 0x67;
    static final int IDR_NAL_HEADER = 0x65;

    private Frames() {
    }

    /**
     * A direct buffer of {@code size} bytes: a four-byte start code, the NAL
     * header byte, then a counting pattern that shows a misplaced body.
     */
    static ByteBuffer frame(int size, int nalHeader) {
        ByteBuffer frame = ByteBuffer.allocateDirect(size);
        for (int i = 0; i < size; i++) {
            frame.put(i, patternByte(i));
        }
        byte[] prefix = {0, 0, 0, 1, (byte) nalHeader};
        for (int i = 0; i < Math.min(size, prefix.length); i++) {
            frame.put(i, prefix[i]);
        }
        return frame;
    }

    static byte patternByte(int index) {
        return (byte) (index * 31 + 7);
    }

    /** Every byte of the buffer, from 0 to its capacity. */
    static byte[] bytes(ByteBuffer buffer) {
        byte[] bytes = new byte[buffer.capacity()];
        buffer.duplicate().clear().get(bytes);
        return bytes;
    }

    static byte[] slice(byte[] bytes, int from, int length) {
        byte[] part = new byte[length];
        System.arraycopy(bytes, from, part, 0, length);
        return part;
    }

    /** A little-endian view of the whole buffer, for reading header fields. */
    static ByteBuffer littleEndian(ByteBuffer message) {
        return message.duplicate().clear().order(ByteOrder.LITTLE_ENDIAN);
    }
}
