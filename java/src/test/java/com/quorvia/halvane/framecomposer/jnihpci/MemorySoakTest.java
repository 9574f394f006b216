package com.quorvia.halvane.framecomposer.jnihpci;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import com.quorvia.halvane.framecomposer.interfaces.GetMetaResult;
import java.io.IOException;
import java.io.RandomAccessFile;
import java.lang.management.ManagementFactory;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.Path;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;

/**
 * Messages live in JVM-accounted direct memory: run with
 * -XX:MaxDirectMemorySize=64m, where composing far more than that only works
 * if every dropped message is reclaimed.
 */
@Tag("soak")
class MemorySoakTest {
    private static final String LIMIT = "-XX:MaxDirectMemorySize=64m";
    private final JniHpciFrameComposer composer = new JniHpciFrameComposer();

    @BeforeEach
    void requireTheLimitAndInstall() {
        assertTrue(ManagementFactory.getRuntimeMXBean().getInputArguments().contains(LIMIT),
                "the soak runs in a JVM started with " + LIMIT);
        composer.initNative(false);
    }

    @AfterEach
    void dispose() {
        composer.disposeNative();
    }

    private static long residentBytes() throws IOException {
        for (String line : Files.readAllLines(Path.of("/proc/self/status"))) {
            if (line.startsWith("VmRSS:")) {
                return Long.parseLong(line.replaceAll("[^0-9]", "")) * 1024;
            }
        }
        throw new IOException("no VmRSS in /proc/self/status");
    }

    @Test
    void fourGibibytesOfMessagesComposeWithinSixtyFourMebibytesOfDirectMemory() throws IOException {
        ByteBuffer frame = Frames.frame(1 << 20, Frames.SPS_NAL_HEADER);
        for (int i = 0; i < 64; i++) {
            composer.SetMetaNative(i, i, frame);
        }
        long before = residentBytes();
        long composed = 0;
        for (int i = 0; i < 4096; i++) {
            ByteBuffer message = composer.SetMetaNative(i, i, frame);
            assertEquals(126 + (1 << 20), message.capacity());
            composed += message.capacity();
        }
        long growth = residentBytes() - before;
        System.out.printf("soak: %d MiB composed in 1 MiB frames, resident memory grew by %d MiB%n",
                composed >> 20, growth >> 20);
        assertTrue(composed >= 4L << 30);
        assertTrue(growth < 256L << 20, "resident memory grew by " + (growth >> 20) + " MiB");
    }

    @Test
    void aMessageBeyondTheLimitIsAnOutOfMemoryErrorAndTheLibraryGoesOn(@TempDir Path folder) throws IOException {
        // A mapped frame is not counted against the limit; its 128 MiB message would be.
        try (RandomAccessFile file = new RandomAccessFile(folder.resolve("big.h264").toFile(), "rw")) {
            file.setLength(128L << 20);
            ByteBuffer frame = file.getChannel().map(FileChannel.MapMode.READ_ONLY, 0, 128L << 20);
            assertThrows(OutOfMemoryError.class, () -> composer.SetMetaNative(1, 2, frame));
        }
        ByteBuffer message = composer.SetMetaNative(7, 9, Frames.frame(1000, Frames.SPS_NAL_HEADER));
        assertEquals(new GetMetaResult(7, 9, 126, 1000), composer.GetMetaNative(message));
    }
}
