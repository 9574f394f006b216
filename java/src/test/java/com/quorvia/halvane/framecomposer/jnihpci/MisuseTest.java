package com.quorvia.halvane.framecomposer.jnihpci;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import com.quorvia.halvane.framecomposer.interfaces.GetMetaResult;
import java.io.RandomAccessFile;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.file.Path;
import java.util.List;
import java.util.stream.Stream;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;
import org.junit.jupiter.api.io.TempDir;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;

/** Every misuse gets a named exception that says what was wrong, and the library keeps working. */
class MisuseTest {
    private static final JniHpciFrameComposer COMPOSER = new JniHpciFrameComposer();

    @BeforeEach
    void installHpci() {
        COMPOSER.initNative(false);
    }

    @AfterEach
    void libraryStillWorksThenDispose() {
        ByteBuffer message = COMPOSER.SetMetaNative(7, 9, Frames.frame(1000, Frames.SPS_NAL_HEADER));
        assertEquals(new GetMetaResult(7, 9, 126, 1000), COMPOSER.GetMetaNative(message));
        COMPOSER.disposeNative();
    }

    static Stream<Arguments> misuses() {
        ByteBuffer heapFrame = ByteBuffer.allocate(100);
        return Stream.of(
            Arguments.of("compose a null frame", NullPointerException.class,
                (Executable) () -> COMPOSER.SetMetaNative(1, 2, null), List.of("SetMetaNative", "null", "direct")),
            Arguments.of("compose a heap frame", IllegalArgumentException.class,
                (Executable) () -> COMPOSER.SetMetaNative(1, 2, heapFrame), List.of("SetMetaNative", "not a direct")),
            Arguments.of("read back null", NullPointerException.class,
                (Executable) () -> COMPOSER.GetMetaNative(null), List.of("GetMetaNative", "null")),
            Arguments.of("read back a heap message", IllegalArgumentException.class,
                (Executable) () -> COMPOSER.GetMetaNative(heapFrame), List.of("GetMetaNative", "not a direct")),
            Arguments.of("read back 62 bytes", IllegalArgumentException.class,
                (Executable) () -> COMPOSER.GetMetaNative(ByteBuffer.allocateDirect(62)), List.of("62 bytes", "at least 63")),
            Arguments.of("read back an empty buffer", IllegalArgumentException.class,
                (Executable) () -> COMPOSER.GetMetaNative(ByteBuffer.allocateDirect(0)), List.of("0 bytes", "at least 63")),
            Arguments.of("read back the fake's 3-byte message", IllegalArgumentException.class,
                (Executable) () -> COMPOSER.GetMetaNative(ByteBuffer.allocateDirect(3)), List.of("3 bytes", "at least 63")));
    }

    @ParameterizedTest(name = "{0}")
    @MethodSource("misuses")
    void refusedWithANamedException(String name, Class<? extends Throwable> expected, Executable call,
                                    List<String> messageParts) {
        Throwable thrown = assertThrows(expected, call);
        for (String part : messageParts) {
            assertTrue(thrown.getMessage().contains(part), "'" + thrown.getMessage() + "' says " + part);
        }
    }

    @Test
    void aFrameWhoseMessageWouldNotFitAJavaBufferIsRefused(@TempDir Path folder) throws Exception {
        // A sparse file mapped read-only: a direct buffer of almost 2 GiB that costs no memory.
        int tooLarge = Integer.MAX_VALUE - 1023;
        try (RandomAccessFile file = new RandomAccessFile(folder.resolve("huge.h264").toFile(), "rw")) {
            file.setLength(tooLarge);
            ByteBuffer frame = file.getChannel().map(FileChannel.MapMode.READ_ONLY, 0, tooLarge);
            IllegalArgumentException thrown = assertThrows(IllegalArgumentException.class,
                    () -> COMPOSER.SetMetaNative(1, 2, frame));
            assertTrue(thrown.getMessage().contains(tooLarge + " bytes"), thrown.getMessage());
            assertTrue(thrown.getMessage().contains("at most " + (tooLarge - 1)), thrown.getMessage());
        }
    }
}
