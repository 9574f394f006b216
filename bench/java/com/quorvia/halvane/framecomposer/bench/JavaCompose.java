package com.quorvia.halvane.framecomposer.bench;

import com.quorvia.halvane.framecomposer.interfaces.GetMetaResult;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;

/** The same messages composed and read in plain Java, the way a Java engineer would write it. */
final class JavaCompose {
    private JavaCompose() {
    }

    static ByteBuffer compose(long frameId, long timeStamp, ByteBuffer frame) {
        int size = frame.capacity();
        boolean keyFrame = size > 4 && frame.get(4) == 0x67;
        int headerLength = keyFrame ? 126 : 75;
        ByteBuffer message = ByteBuffer.allocateDirect(headerLength + size).order(ByteOrder.LITTLE_ENDIAN);
        message.putInt(2, (int) frameId)
                .putLong(10, (int) timeStamp)
                .putInt(34, size)
                .put(46, (byte) (keyFrame ? 3 : 0))
                .putInt(59, keyFrame ? 1 : 0);
        message.position(headerLength);
        message.put(frame.duplicate().clear());
        return message.clear();
    }

    static GetMetaResult read(ByteBuffer message) {
        ByteBuffer fields = message.duplicate().order(ByteOrder.LITTLE_ENDIAN);
        return new GetMetaResult(
                Integer.toUnsignedLong(fields.getInt(2)),
                Integer.toUnsignedLong(fields.getInt(10)),
                fields.getInt(59) != 0 ? 126 : 75,
                Integer.toUnsignedLong(fields.getInt(34)));
    }
}
