package com.quorvia.halvane.framecomposer.jnihpci;

import static org.junit.jupiter.api.Assertions.assertEquals;

import com.quorvia.halvane.framecomposer.interfaces.GetMetaResult;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

class ReadBackTest {
    private final JniHpciFrameComposer composer = new JniHpciFrameComposer();

    @AfterEach
    void dispose() {
        composer.disposeNative();
    }

    @ParameterizedTest(name = "compose({0}, {1}, {2} bytes, NAL {3}) reads back as {4} {5} {6} {7}")
    @CsvSource({
        "7, 9, 1000, 0x67, 7, 9, 126, 1000",
        "7, -1, 1000, 0x65, 7, 4294967295, 75, 1000",               // unsigned on the way out
        "2147483648, 0, 10, 0x41, 2147483648, 0, 75, 10",
        "4294967301, 4294967295, 0, 0x67, 5, 4294967295, 75, 0",
        "-2, -4294967296, 5, 0x67, 4294967294, 0, 126, 5",
    })
    void hpciRoundTrip(long frameId, long timeStamp, int size, String nalHeader,
                       long expectedFrameId, long expectedTimeStamp, long bodyOffset, long bodySize) {
        composer.initNative(false);
        ByteBuffer message = composer.SetMetaNative(frameId, timeStamp, Frames.frame(size, Integer.decode(nalHeader)));
        assertEquals(new GetMetaResult(expectedFrameId, expectedTimeStamp, bodyOffset, bodySize),
                composer.GetMetaNative(message));
    }

    @Test
    void hpciReadsTheFlagNotTheFrameTypeByteAndNothingPastByte62() {
        composer.initNative(false);
        Object[][] cases = {
            // flag, frame-type byte, body offset
            {2, (byte) 0, 126L},
            {0x01000000, (byte) 0, 126L},
            {0, (byte) 3, 75L},
        };
        for (Object[] c : cases) {
            // Exactly the 63 bytes that are read back.
            ByteBuffer header = ByteBuffer.allocateDirect(63).order(ByteOrder.LITTLE_ENDIAN);
            header.putInt(2, 0xFFFFFFFF).putLong(10, 0x1234567887654321L).putInt(34, 0x80000000);
            header.put(46, (byte) c[1]).putInt(59, (int) c[0]);
            assertEquals(new GetMetaResult(4294967295L, 0x87654321L, (long) c[2], 2147483648L),
                    composer.GetMetaNative(header), "flag " + c[0]);
        }
    }

    @Test
    void fakeAnswersFixedValuesForAnyDirectBuffer() {
        composer.initNative(false);
        ByteBuffer hpciMessage = composer.SetMetaNative(7, 9, Frames.frame(1000, Frames.SPS_NAL_HEADER));
        composer.initNative(true);
        ByteBuffer fakeMessage = composer.SetMetaNative(7, 9, Frames.frame(10, 0));
        GetMetaResult fixed = new GetMetaResult(111, 222, 333, 444);
        for (ByteBuffer message : new ByteBuffer[] {hpciMessage, fakeMessage, ByteBuffer.allocateDirect(0)}) {
            assertEquals(fixed, composer.GetMetaNative(message));
        }
    }
}
