package com.quorvia.halvane.framecomposer.jnihpci;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;

import com.quorvia.halvane.framecomposer.interfaces.GetMetaResult;
import java.nio.ByteBuffer;
import java.util.ArrayList;
import java.util.List;
import java.util.Random;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import org.junit.jupiter.api.Test;

class ConcurrencyTest {
    @Test
    void threadsComposeAndReadBackAtOnce() throws Exception {
        JniHpciFrameComposer composer = new JniHpciFrameComposer();
        composer.initNative(false);
        int threads = 4;
        ExecutorService pool = Executors.newFixedThreadPool(threads);
        try {
            List<Future<Integer>> results = new ArrayList<>();
            for (int t = 0; t < threads; t++) {
                final int thread = t;
                results.add(pool.submit(() -> {
                    Random random = new Random(thread);
                    for (int i = 0; i < 1500; i++) {
                        int size = random.nextInt(70_000);
                        int nal = random.nextBoolean() ? Frames.SPS_NAL_HEADER : Frames.IDR_NAL_HEADER;
                        ByteBuffer frame = Frames.frame(size, nal);
                        long frameId = ((long) thread << 32) | i;
                        long timeStamp = random.nextInt() & 0xFFFFFFFFL;
                        ByteBuffer message = composer.SetMetaNative(frameId, timeStamp, frame);
                        long headerLength = size > 4 && nal == Frames.SPS_NAL_HEADER ? 126 : 75;
                        assertEquals(new GetMetaResult(i, timeStamp, headerLength, size), composer.GetMetaNative(message));
                        assertArrayEquals(Frames.bytes(frame), Frames.slice(Frames.bytes(message), (int) headerLength, size));
                    }
                    return 1500;
                }));
            }
            for (Future<Integer> result : results) {
                assertEquals(1500, result.get());
            }
        } finally {
            pool.shutdown();
            composer.disposeNative();
        }
    }
}
