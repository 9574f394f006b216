package com.quorvia.halvane.framecomposer.jnihpci;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import com.quorvia.halvane.framecomposer.interfaces.GetMetaResult;
import java.nio.ByteBuffer;
import java.util.ArrayList;
import java.util.List;
import java.util.Random;
import java.util.concurrent.CyclicBarrier;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicLong;
import org.junit.jupiter.api.Test;

/**
 * Several threads drive the library with a random mix of valid calls and
 * every refused misuse. The slot is emptied between phases, when no other
 * call runs, and every thread then finds it empty. Each valid call must give
 * its exact result, each misuse its exception, and the JVM must come through.
 */
class StressTest {
    private static final int THREADS = 4;
    private static final int PHASES = 4;
    private static final int CALLS_PER_PHASE = 2500;

    private final JniHpciFrameComposer composer = new JniHpciFrameComposer();
    private final AtomicLong validCalls = new AtomicLong();
    private final AtomicLong misuses = new AtomicLong();

    private void validCall(Random random, int thread, int i) {
        int size = random.nextInt(20_000);
        int nal = random.nextBoolean() ? Frames.SPS_NAL_HEADER : random.nextInt(256);
        ByteBuffer frame = Frames.frame(size, nal);
        long frameId = random.nextLong();
        long timeStamp = random.nextLong();
        ByteBuffer message = composer.SetMetaNative(frameId, timeStamp, frame);
        long headerLength = size > 4 && nal == Frames.SPS_NAL_HEADER ? 126 : 75;
        assertEquals(headerLength + size, message.capacity());
        assertEquals(new GetMetaResult(frameId & 0xFFFFFFFFL, timeStamp & 0xFFFFFFFFL, headerLength, size),
                composer.GetMetaNative(message), "thread " + thread + " call " + i);
        assertArrayEquals(Frames.bytes(frame), Frames.slice(Frames.bytes(message), (int) headerLength, size));
        validCalls.incrementAndGet();
    }

    private void misuse(Random random) {
        switch (random.nextInt(5)) {
            case 0:
                assertThrows(NullPointerException.class, () -> composer.SetMetaNative(1, 2, null));
                break;
            case 1:
                assertThrows(NullPointerException.class, () -> composer.GetMetaNative(null));
                break;
            case 2:
                ByteBuffer heapFrame = ByteBuffer.allocate(random.nextInt(2000));
                assertThrows(IllegalArgumentException.class, () -> composer.SetMetaNative(1, 2, heapFrame));
                break;
            case 3:
                ByteBuffer heapMessage = ByteBuffer.allocate(200);
                assertThrows(IllegalArgumentException.class, () -> composer.GetMetaNative(heapMessage));
                break;
            default:
                ByteBuffer shortMessage = ByteBuffer.allocateDirect(random.nextInt(63));
                assertThrows(IllegalArgumentException.class, () -> composer.GetMetaNative(shortMessage));
                break;
        }
        misuses.incrementAndGet();
    }

    private void emptySlotCall(Random random) {
        if (random.nextBoolean()) {
            assertThrows(IllegalStateException.class, () -> composer.SetMetaNative(1, 2, Frames.frame(100, 0)));
        } else {
            assertThrows(IllegalStateException.class, () -> composer.GetMetaNative(ByteBuffer.allocateDirect(100)));
        }
        misuses.incrementAndGet();
    }

    @Test
    void validCallsAndMisusesFromManyThreads() throws Exception {
        CyclicBarrier phaseStart = new CyclicBarrier(THREADS + 1);
        CyclicBarrier phaseEnd = new CyclicBarrier(THREADS + 1);
        ExecutorService pool = Executors.newFixedThreadPool(THREADS);
        List<Future<?>> workers = new ArrayList<>();
        for (int t = 0; t < THREADS; t++) {
            final int thread = t;
            workers.add(pool.submit(() -> {
                Random random = new Random(1000 + thread);
                for (int phase = 0; phase < PHASES; phase++) {
                    phaseStart.await();
                    boolean installed = phase % 2 == 0;
                    for (int i = 0; i < CALLS_PER_PHASE; i++) {
                        if (!installed) {
                            emptySlotCall(random);
                        } else if (random.nextInt(4) == 0) {
                            misuse(random);
                        } else {
                            validCall(random, thread, i);
                        }
                    }
                    phaseEnd.await();
                }
                return null;
            }));
        }
        for (int phase = 0; phase < PHASES; phase++) {
            // Between phases nothing else runs: the slot is changed only then.
            if (phase % 2 == 0) {
                composer.initNative(false);
            } else {
                composer.disposeNative();
            }
            phaseStart.await(60, TimeUnit.SECONDS);
            phaseEnd.await(120, TimeUnit.SECONDS);
        }
        for (Future<?> worker : workers) {
            worker.get();
        }
        pool.shutdown();

        System.out.printf("stress: %d threads, %d valid calls, %d misuses refused%n",
                THREADS, validCalls.get(), misuses.get());
        assertEquals((long) THREADS * PHASES * CALLS_PER_PHASE, validCalls.get() + misuses.get());
        assertTrue(validCalls.get() > 0 && misuses.get() > 0);

        assertLibraryStillWorks();
    }

    private void assertLibraryStillWorks() {
        composer.initNative(false);
        ByteBuffer message = composer.SetMetaNative(7, 9, Frames.frame(1000, Frames.SPS_NAL_HEADER));
        assertEquals(new GetMetaResult(7, 9, 126, 1000), composer.GetMetaNative(message));
        composer.disposeNative();
    }

    /**
     * disposeNative and initNative racing with calls on other threads: each
     * call either completes with its exact result or finds the slot empty.
     */
    @Test
    void disposeRacingWithCallsNeverCrashes() throws Exception {
        AtomicLong completed = new AtomicLong();
        AtomicLong foundEmpty = new AtomicLong();
        AtomicLong toggles = new AtomicLong();
        ExecutorService pool = Executors.newFixedThreadPool(THREADS);
        List<Future<?>> workers = new ArrayList<>();
        for (int t = 0; t < THREADS - 1; t++) {
            final int thread = t;
            workers.add(pool.submit(() -> {
                Random random = new Random(2000 + thread);
                for (int i = 0; i < CALLS_PER_PHASE * 2; i++) {
                    int size = random.nextInt(5000);
                    try {
                        ByteBuffer message = composer.SetMetaNative(i, thread, Frames.frame(size, Frames.SPS_NAL_HEADER));
                        assertEquals(new GetMetaResult(i, thread, size > 4 ? 126 : 75, size),
                                composer.GetMetaNative(message));
                        completed.incrementAndGet();
                    } catch (IllegalStateException empty) {
                        assertTrue(empty.getMessage().contains("no composer is installed"), empty.getMessage());
                        foundEmpty.incrementAndGet();
                    }
                }
                return null;
            }));
        }
        Future<?> toggler = pool.submit(() -> {
            while (!workers.stream().allMatch(Future::isDone)) {
                composer.initNative(false);
                composer.disposeNative();
                toggles.incrementAndGet();
            }
            return null;
        });
        for (Future<?> worker : workers) {
            worker.get();
        }
        toggler.get();
        pool.shutdown();
        System.out.printf("dispose race: %d calls completed, %d found the slot empty, %d init/dispose pairs%n",
                completed.get(), foundEmpty.get(), toggles.get());
        assertEquals((long) (THREADS - 1) * CALLS_PER_PHASE * 2, completed.get() + foundEmpty.get());
        assertLibraryStillWorks();
    }
}
