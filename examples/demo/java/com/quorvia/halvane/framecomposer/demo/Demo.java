package com.quorvia.halvane.framecomposer.demo;

import com.quorvia.halvane.framecomposer.interfaces.GetMetaResult;
import com.quorvia.halvane.framecomposer.jnihpci.JniHpciFrameComposer;
import java.io.BufferedInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.PrintStream;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;

/**
 * Composes every access unit of an H.264 Annex B stream into an HPCI message,
 * reads each message back, checks it, and prints a table and a summary.
 *
 * <pre>java -jar quorvia-frame-composer.jar [FILE.h264] [--fake] [--fps N] [--out FILE]</pre>
 *
 * With no file it uses the sample clip inside the jar.
 */
public final class Demo {
    static final String SAMPLE = "sample.h264";
    static final String USAGE = "usage: java -jar quorvia-frame-composer.jar [FILE.h264] [--fake] [--fps N] [--out FILE]";

    static final int EXIT_USAGE = 2;
    static final int EXIT_BAD_INPUT = 3;
    static final int EXIT_MISMATCH = 4;

    private static final long FAKE_FRAME_ID = 111;
    private static final long FAKE_TIME_STAMP = 222;
    private static final long FAKE_BODY_OFFSET = 333;
    private static final long FAKE_BODY_SIZE = 444;

    /** A refusal with the message for the user and the exit status. */
    static final class DemoException extends Exception {
        private static final long serialVersionUID = 1L;
        final int status;

        DemoException(int status, String message) {
            super(message);
            this.status = status;
        }
    }

    private static final class Options {
        Path input;
        boolean fake;
        long fps = 25;
        Path out;
    }

    private final PrintStream table;
    private final PrintStream err;
    private final JniHpciFrameComposer composer = new JniHpciFrameComposer();

    Demo(PrintStream table, PrintStream err) {
        this.table = table;
        this.err = err;
    }

    public static void main(String[] args) {
        int status;
        try {
            new Demo(System.out, System.err).run(args);
            status = 0;
        } catch (DemoException refused) {
            System.err.println("demo: " + refused.getMessage());
            status = refused.status;
        }
        System.exit(status);
    }

    static Options parse(String[] args) throws DemoException {
        Options options = new Options();
        for (int i = 0; i < args.length; i++) {
            String arg = args[i];
            switch (arg) {
                case "--fake":
                    options.fake = true;
                    break;
                case "--fps":
                    options.fps = parseFps(i + 1 < args.length ? args[++i] : null);
                    break;
                case "--out":
                    if (i + 1 >= args.length) {
                        throw new DemoException(EXIT_USAGE, "--out needs a file\n" + USAGE);
                    }
                    options.out = Path.of(args[++i]);
                    break;
                case "-h":
                case "--help":
                    throw new DemoException(EXIT_USAGE, USAGE);
                default:
                    if (arg.startsWith("--") || options.input != null) {
                        throw new DemoException(EXIT_USAGE, "unexpected argument '" + arg + "'\n" + USAGE);
                    }
                    options.input = Path.of(arg);
            }
        }
        return options;
    }

    private static long parseFps(String value) throws DemoException {
        try {
            long fps = Long.parseLong(value);
            if (fps > 0) {
                return fps;
            }
        } catch (NumberFormatException notANumber) {
            // refused below
        }
        throw new DemoException(EXIT_USAGE, "--fps needs a whole number of frames per second above 0, not '"
                + value + "'\n" + USAGE);
    }

    private InputStream open(Options options) throws DemoException {
        if (options.input == null) {
            InputStream sample = Demo.class.getResourceAsStream(SAMPLE);
            if (sample == null) {
                throw new DemoException(EXIT_BAD_INPUT, "the sample clip is missing from the jar");
            }
            return sample;
        }
        Path file = options.input;
        if (Files.isDirectory(file)) {
            throw new DemoException(EXIT_BAD_INPUT, "cannot read " + file + ": it is a folder");
        }
        try {
            return Files.newInputStream(file);
        } catch (IOException cannotOpen) {
            throw new DemoException(EXIT_BAD_INPUT, "cannot read " + file + ": " + describe(cannotOpen));
        }
    }

    private static String describe(IOException failure) {
        String kind = failure.getClass().getSimpleName();
        if (kind.equals("NoSuchFileException")) {
            return "no such file";
        }
        if (kind.equals("AccessDeniedException")) {
            return "permission denied";
        }
        return failure.toString();
    }

    void run(String[] args) throws DemoException {
        Options options = parse(args);
        String source = options.input != null ? options.input.toString() : "the sample clip (" + SAMPLE + ")";
        composer.initNative(options.fake);
        try (InputStream in = new BufferedInputStream(open(options), 1 << 16);
             FileChannel out = options.out == null ? null : FileChannel.open(options.out,
                     StandardOpenOption.CREATE, StandardOpenOption.WRITE, StandardOpenOption.TRUNCATE_EXISTING)) {
            compose(new AnnexBReader(in), source, options, out);
        } catch (IOException failed) {
            throw new DemoException(EXIT_BAD_INPUT, "cannot read " + source + " or write its messages: "
                    + describe(failed));
        } finally {
            composer.disposeNative();
        }
    }

    private void compose(AnnexBReader reader, String source, Options options, FileChannel out)
            throws IOException, DemoException {
        AccessUnitSplitter splitter = new AccessUnitSplitter();
        Summary summary = new Summary();
        Progress progress = new Progress(err);
        byte[] unit;
        while ((unit = reader.next()) != null) {
            byte[] accessUnit = splitter.add(unit);
            if (accessUnit != null) {
                composeOne(accessUnit, summary, options, out);
                progress.update(summary.frames, reader.bytesRead());
            }
        }
        byte[] last = splitter.finish();
        if (last != null) {
            composeOne(last, summary, options, out);
        }
        progress.finish();
        if (reader.bytesRead() == 0) {
            throw new DemoException(EXIT_BAD_INPUT, source + " is empty; expected an H.264 Annex B byte stream");
        }
        if (!reader.sawStartCode()) {
            throw new DemoException(EXIT_BAD_INPUT, source + " holds no start code (00 00 01); expected an H.264"
                    + " Annex B byte stream");
        }
        summary.print(table, options.out);
    }

    private void composeOne(byte[] accessUnit, Summary summary, Options options, FileChannel out)
            throws IOException, DemoException {
        if (summary.frames == 0) {
            table.printf("%8s %14s %4s %7s %11s%n", "frame", "time stamp", "key", "header", "body bytes");
        }
        long frameId = summary.frames;
        long timeStamp = frameId * 90000 / options.fps;
        ByteBuffer frame = ByteBuffer.allocateDirect(accessUnit.length);
        frame.put(accessUnit).clear();

        long start = System.nanoTime();
        ByteBuffer message = composer.SetMetaNative(frameId, timeStamp, frame);
        summary.composeNanos += System.nanoTime() - start;
        GetMetaResult meta = composer.GetMetaNative(message);

        boolean keyFrame = meta.getBodyOffset() == 126;
        GetMetaResult expected = options.fake
                ? new GetMetaResult(FAKE_FRAME_ID, FAKE_TIME_STAMP, FAKE_BODY_OFFSET, FAKE_BODY_SIZE)
                : new GetMetaResult(frameId & 0xFFFFFFFFL, timeStamp & 0xFFFFFFFFL,
                        accessUnit.length > 4 && accessUnit[4] == 0x67 ? 126 : 75, accessUnit.length);
        if (!meta.equals(expected)) {
            throw new DemoException(EXIT_MISMATCH, "frame " + frameId + " read back as " + meta
                    + "; expected " + expected);
        }
        table.printf("%8d %14d %4s %7d %11d%n", meta.getFrameId(), meta.getTimeStamp(), keyFrame ? "yes" : "",
                meta.getBodyOffset(), meta.getBodySize());

        summary.frames++;
        summary.keyFrames += keyFrame ? 1 : 0;
        summary.bytesIn += accessUnit.length;
        summary.bytesOut += message.capacity();
        if (out != null) {
            while (message.hasRemaining()) {
                out.write(message);
            }
        }
    }

    private static final class Summary {
        long frames;
        long keyFrames;
        long bytesIn;
        long bytesOut;
        long composeNanos;

        void print(PrintStream table, Path out) {
            table.printf("frames %d, key frames %d, bytes in %d, bytes out %d, composed at %.0f frames/s%n",
                    frames, keyFrames, bytesIn, bytesOut,
                    composeNanos == 0 ? 0.0 : frames * 1e9 / composeNanos);
            if (out != null) {
                table.printf("messages written to %s%n", out);
            }
        }
    }

    /** A progress line on standard error, once a run has taken more than a second. */
    private static final class Progress {
        private final PrintStream err;
        private final long start = System.nanoTime();
        private long lastPrinted;
        private boolean printed;

        Progress(PrintStream err) {
            this.err = err;
        }

        void update(long frames, long bytes) {
            long now = System.nanoTime();
            if (now - start < 1_000_000_000L || now - lastPrinted < 250_000_000L) {
                return;
            }
            lastPrinted = now;
            printed = true;
            err.printf("\rdemo: %d frames, %.1f MiB read", frames, bytes / 1048576.0);
        }

        void finish() {
            if (printed) {
                err.println();
            }
        }
    }
}
