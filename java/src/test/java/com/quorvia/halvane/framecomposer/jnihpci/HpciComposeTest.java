package com.quorvia.halvane.framecomposer.jnihpci;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.io.RandomAccessFile;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.file.Path;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

class HpciComposeTest {
    private final JniHpciFrameComposer composer = new JniHpciFrameComposer();

    @BeforeEach
    void installHpci() {
        composer.initNative(false);
    }

    @AfterEach
    void dispose() {
        composer.disposeNative();
    }

    @ParameterizedTest(name = "{0} bytes, NAL header {1} -> {2}-byte header")
    @CsvSource({
        "1000, 0x67, 126", // sequence parameter set: key frame
        "1000, 0x65, 75",  // IDR slice with no parameter sets in front
        "1000, 0x27, 75",  // a sequence parameter set with another nal_ref_idc does not count
        "65536, 0x67, 126",
        "5, 0x67, 126",    // the shortest frame that has a fifth byte
        "4, 0x67, 75",     // too short to have one: a non-key frame
        "1, 0x67, 75",
        "0, 0x67, 75",
    })
    void messageIsTheHeaderThenTheWholeFrame(int size, String nalHeader, int headerLength) {
        ByteBuffer frame = Frames.frame(size, Integer.decode(nalHeader));
        ByteBuffer message = composer.SetMetaNative(3, 4, frame);

        assertTrue(message.isDirect());
        assertEquals(headerLength + size, message.capacity());
        assertEquals(0, message.position());
        assertEquals(message.capacity(), message.limit());
        ByteBuffer fields = Frames.littleEndian(message);
        boolean keyFrame = headerLength == 126;
        assertEquals(3, fields.getInt(2));
        assertEquals(4L, fields.getLong(10));
        assertEquals(size, fields.getInt(34));
        assertEquals(keyFrame ? 3 : 0, fields.get(46));
        assertEquals(keyFrame ? 1 : 0, fields.getInt(59));
        assertArrayEquals(Frames.bytes(frame), Frames.slice(Frames.bytes(message), headerLength, size));
    }

    @ParameterizedTest(name = "frame id {0}, time stamp {1}")
    @CsvSource({
        "4294967301, 5, 5, 5",                      // 2^32 + 5 keeps its low 32 bits
        "-1, 4294967295, -1, -1",                   // low 32 bits all set: -1, sign-extended to 64 bits
        "2147483648, 2147483648, -2147483648, -2147483648",
        "0, -4294967296, 0, 0",
        "305419896, 305419896, 305419896, 305419896",
    })
    void longsAreNarrowedToTheirLow32BitsAndTheTimeStampSignExtended(
            long frameId, long timeStamp, int storedFrameId, long storedTimeStamp) {
        ByteBuffer message = composer.SetMetaNative(frameId, timeStamp, Frames.frame(100, 0x41));
        ByteBuffer fields = Frames.littleEndian(message);
        assertEquals(storedFrameId, fields.getInt(2));
        assertEquals(storedTimeStamp, fields.getLong(10));
    }

    @Test
    void wholeCapacityIsReadWhateverThePositionAndLimit() {
        ByteBuffer frame = Frames.frame(1000, Frames.SPS_NAL_HEADER);
        frame.position(10).limit(20);
        ByteBuffer message = composer.SetMetaNative(1, 2, frame);
        assertEquals(1126, message.capacity());
        assertArrayEquals(Frames.bytes(frame), Frames.slice(Frames.bytes(message), 126, 1000));
    }

    @Test
    void readOnlyAndFileMappedFramesAreComposed(@TempDir Path folder) throws Exception {
        ByteBuffer readOnly = Frames.frame(300, Frames.SPS_NAL_HEADER).asReadOnlyBuffer();
        assertEquals(426, composer.SetMetaNative(1, 2, readOnly).capacity());

        Path file = folder.resolve("frame.h264");
        try (RandomAccessFile raf = new RandomAccessFile(file.toFile(), "rw")) {
            raf.write(Frames.bytes(Frames.frame(500, Frames.IDR_NAL_HEADER)));
            ByteBuffer mapped = raf.getChannel().map(FileChannel.MapMode.READ_ONLY, 0, 500);
            ByteBuffer message = composer.SetMetaNative(1, 2, mapped);
            assertEquals(575, message.capacity());
            assertArrayEquals(Frames.bytes(mapped), Frames.slice(Frames.bytes(message), 75, 500));
        }
    }

    @Test
    void eachMessageHasMemoryOfItsOwn() {
        ByteBuffer first = composer.SetMetaNative(1, 1, Frames.frame(200, Frames.IDR_NAL_HEADER));
        ByteBuffer second = composer.SetMetaNative(2, 2, Frames.frame(200, Frames.IDR_NAL_HEADER));
        first.put(100, (byte) 0x5A);
        assertEquals(Frames.patternByte(25), second.get(100));
        assertEquals(2, Frames.littleEndian(second).getInt(2));
    }
}
