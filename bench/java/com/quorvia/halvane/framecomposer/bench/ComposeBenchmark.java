package com.quorvia.halvane.framecomposer.bench;

import com.quorvia.halvane.framecomposer.interfaces.GetMetaResult;
import com.quorvia.halvane.framecomposer.jnihpci.JniHpciFrameComposer;
import java.nio.ByteBuffer;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CyclicBarrier;

/**
 * Measures the JNI paths beside their pure-Java and JNI-floor references in
 * one JVM. Candidates that are compared run in the same rounds, in
 * alternating order, so that noise (GC, frequency, the other core) hits them
 * alike; each keeps its best round after a warm-up.
 *
 * <p>Prints one CSV row per measurement:
 * {@code operation,frame_bytes,ns_per_op,payload_bytes,reference}.
 */
public final class ComposeBenchmark {
    private static final int[] FRAME_SIZES = {1 << 10, 64 << 10, 1 << 20, 8 << 20};
    // Batches long enough to span several young collections, so that each
    // candidate pays its share of reclaiming the buffers it allocates.
    private static final long BATCH_NANOS = 250_000_000L;
    private static final int ROUNDS = 9;
    private static final int THREAD_ROUNDS = 4;
    private static final long WARM_UP_NANOS = 1_500_000_000L;

    /** Keeps results alive so that no candidate's work can be optimised away. */
    private static volatile long sink;

    private interface Op {
        long run(int i);
    }

    private static final class Candidate {
        final String name;
        final Op op;
        final String reference;
        double bestNanosPerOp = Double.MAX_VALUE;

        Candidate(String name, String reference, Op op) {
            this.name = name;
            this.reference = reference;
            this.op = op;
        }
    }

    private ComposeBenchmark() {
    }

    private static long runBatch(Op op, int count) {
        long local = 0;
        long start = System.nanoTime();
        for (int i = 0; i < count; i++) {
            local += op.run(i);
        }
        long elapsed = System.nanoTime() - start;
        sink += local;
        return elapsed;
    }

    /** Runs the candidates in alternating order for ROUNDS rounds; each keeps its best. */
    private static void compare(List<Candidate> candidates) {
        long warmUpEnd = System.nanoTime() + WARM_UP_NANOS;
        while (System.nanoTime() < warmUpEnd) {
            for (Candidate c : candidates) {
                runBatch(c.op, 64);
            }
        }
        // One batch size for all, so that each round gives every candidate the same work.
        long slowest = 1;
        for (Candidate c : candidates) {
            slowest = Math.max(slowest, runBatch(c.op, 4096) / 4096);
        }
        int count = (int) Math.max(64, Math.min(20_000_000, BATCH_NANOS / slowest));
        for (int round = 0; round < ROUNDS; round++) {
            for (int k = 0; k < candidates.size(); k++) {
                Candidate c = candidates.get(round % 2 == 0 ? k : candidates.size() - 1 - k);
                c.bestNanosPerOp = Math.min(c.bestNanosPerOp, (double) runBatch(c.op, count) / count);
            }
        }
    }

    private static void print(Candidate c, int frameBytes, long payloadBytes) {
        System.out.printf("%s,%d,%.1f,%d,%s%n", c.name, frameBytes, c.bestNanosPerOp, payloadBytes, c.reference);
    }

    private static ByteBuffer keyFrame(int size) {
        ByteBuffer frame = ByteBuffer.allocateDirect(size);
        for (int i = 0; i < size; i++) {
            frame.put(i, (byte) (i * 31 + 7));
        }
        frame.put(0, (byte) 0).put(1, (byte) 0).put(2, (byte) 0).put(3, (byte) 1).put(4, (byte) 0x67);
        return frame;
    }

    private static void compose(JniHpciFrameComposer composer) {
        for (int size : FRAME_SIZES) {
            ByteBuffer frame = keyFrame(size);
            Candidate java = new Candidate("java-compose", "-",
                    i -> JavaCompose.compose(i, i, frame).capacity());
            Candidate jni = new Candidate("SetMetaNative", "java-compose",
                    i -> composer.SetMetaNative(i, i, frame).capacity());
            compare(List.of(java, jni));
            print(java, size, size);
            print(jni, size, size);
        }
    }

    private static void readBack(JniHpciFrameComposer composer) {
        ByteBuffer message = composer.SetMetaNative(7, 9, keyFrame(1 << 10));
        Candidate java = new Candidate("java-read", "-", i -> JavaCompose.read(message).getBodySize());
        Candidate floor = new Candidate("jni-contract-floor", "-",
                i -> ((GetMetaResult) JniContractProbe.buildResult(i, 9, 126, 1024)).getBodySize());
        Candidate jni = new Candidate("GetMetaNative", "jni-contract-floor",
                i -> composer.GetMetaNative(message).getBodySize());
        compare(List.of(java, floor, jni));
        print(java, 1 << 10, 0);
        print(floor, 1 << 10, 0);
        print(jni, 1 << 10, 0);
    }

    /** Wall time per frame while {@code threads} threads run the op together, each on its own frame. */
    private static double threadedNanosPerFrame(int threads, ByteBuffer[] frames, int framesPerThread,
                                                ThreadOp op) throws Exception {
        CyclicBarrier start = new CyclicBarrier(threads + 1);
        List<Thread> workers = new ArrayList<>();
        for (int t = 0; t < threads; t++) {
            ByteBuffer frame = frames[t];
            Thread worker = new Thread(() -> {
                try {
                    start.await();
                    long local = 0;
                    for (int i = 0; i < framesPerThread; i++) {
                        local += op.run(i, frame);
                    }
                    sink += local;
                } catch (Exception e) {
                    throw new IllegalStateException(e);
                }
            });
            worker.start();
            workers.add(worker);
        }
        start.await();
        long begin = System.nanoTime();
        for (Thread worker : workers) {
            worker.join();
        }
        return (double) (System.nanoTime() - begin) / ((long) threads * framesPerThread);
    }

    private interface ThreadOp {
        long run(int i, ByteBuffer frame);
    }

    /**
     * Compose on one thread and on two, for the library and for pure Java:
     * the pure-Java pair shows how far the JVM's own direct-buffer allocation
     * lets any compose scale.
     */
    private static void threads(JniHpciFrameComposer composer) throws Exception {
        ThreadOp jni = (i, frame) -> composer.SetMetaNative(i, i, frame).capacity();
        ThreadOp java = (i, frame) -> JavaCompose.compose(i, i, frame).capacity();
        for (int size : new int[] {1 << 10, 64 << 10, 1 << 20}) {
            ByteBuffer[] frames = {keyFrame(size), keyFrame(size)};
            // About half a second of work per run: shorter runs end before the
            // reference handler has caught up with the buffers dropped.
            int framesPerThread = (int) Math.max(100, 5_000_000_000L / (2L * size + 4096));
            Candidate jniOne = new Candidate("SetMetaNative-1-thread", "-", null);
            Candidate jniTwo = new Candidate("SetMetaNative-2-threads", "SetMetaNative-1-thread", null);
            Candidate javaOne = new Candidate("java-compose-1-thread", "-", null);
            Candidate javaTwo = new Candidate("java-compose-2-threads", "java-compose-1-thread", null);
            for (int round = 0; round < THREAD_ROUNDS + 1; round++) {
                double[] nanos = {
                    threadedNanosPerFrame(1, frames, framesPerThread, jni),
                    threadedNanosPerFrame(2, frames, framesPerThread, jni),
                    threadedNanosPerFrame(1, frames, framesPerThread, java),
                    threadedNanosPerFrame(2, frames, framesPerThread, java),
                };
                if (round >= 1) {  // the first round warms up
                    jniOne.bestNanosPerOp = Math.min(jniOne.bestNanosPerOp, nanos[0]);
                    jniTwo.bestNanosPerOp = Math.min(jniTwo.bestNanosPerOp, nanos[1]);
                    javaOne.bestNanosPerOp = Math.min(javaOne.bestNanosPerOp, nanos[2]);
                    javaTwo.bestNanosPerOp = Math.min(javaTwo.bestNanosPerOp, nanos[3]);
                }
            }
            for (Candidate c : List.of(jniOne, jniTwo, javaOne, javaTwo)) {
                print(c, size, size);
            }
        }
    }

    public static void main(String[] args) throws Exception {
        JniHpciFrameComposer composer = new JniHpciFrameComposer();
        composer.initNative(false);
        System.out.println("operation,frame_bytes,ns_per_op,payload_bytes,reference");
        compose(composer);
        readBack(composer);
        threads(composer);
        composer.disposeNative();
    }
}
