package com.quorvia.halvane.framecomposer.jnihpci;

import static org.junit.jupiter.api.Assertions.assertTrue;
import static org.junit.jupiter.api.Assertions.fail;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.TimeUnit;

/**
 * Runs a main class in a fresh JVM under -Xcheck:jni, with the native library
 * on its library path, and fails on any JNI warning it prints.
 */
final class ChildJvm {
    static final class Result {
        final int exitCode;
        final List<String> stdout;
        final List<String> stderr;

        Result(int exitCode, List<String> stdout, List<String> stderr) {
            this.exitCode = exitCode;
            this.stdout = stdout;
            this.stderr = stderr;
        }
    }

    private ChildJvm() {
    }

    /** A path handed to the test JVM by the build as a system property. */
    static Path buildPath(String property) {
        String value = System.getProperty(property);
        assertTrue(value != null && !value.isEmpty(), "the build passes -D" + property);
        return Path.of(value);
    }

    /** Runs a main class with the build's native library on java.library.path. */
    static Result run(List<Path> classPath, String mainClass, String... args) throws IOException, InterruptedException {
        List<String> tail = new ArrayList<>();
        tail.add("-Djava.library.path=" + System.getProperty("java.library.path"));
        tail.add("-cp");
        tail.add(joinPath(classPath));
        tail.add(mainClass);
        tail.addAll(List.of(args));
        return runJava(tail, null);
    }

    static String joinPath(List<Path> classPath) {
        List<String> entries = new ArrayList<>();
        classPath.forEach(p -> entries.add(p.toString()));
        return String.join(File.pathSeparator, entries);
    }

    /** Runs {@code java -Xcheck:jni} with the given options and arguments, in {@code workDir} when not null. */
    static Result runJava(List<String> optionsAndArgs, Path workDir) throws IOException, InterruptedException {
        List<String> command = new ArrayList<>();
        command.add(Path.of(System.getProperty("java.home"), "bin", "java").toString());
        command.add("-Xcheck:jni");
        command.addAll(optionsAndArgs);

        Path out = Files.createTempFile("child-jvm", ".out");
        Path err = Files.createTempFile("child-jvm", ".err");
        try {
            ProcessBuilder builder = new ProcessBuilder(command);
            if (workDir != null) {
                builder.directory(workDir.toFile());
            }
            Process process = builder
                    .redirectOutput(out.toFile())
                    .redirectError(err.toFile())
                    .start();
            if (!process.waitFor(120, TimeUnit.SECONDS)) {
                process.destroyForcibly();
                fail("child JVM did not finish: " + command);
            }
            Result result = new Result(process.exitValue(), Files.readAllLines(out), Files.readAllLines(err));
            for (List<String> lines : List.of(result.stdout, result.stderr)) {
                for (String line : lines) {
                    if (line.contains("WARNING in native method") || line.contains("FATAL ERROR in native method")) {
                        fail("JNI check failed in child JVM: " + line + "\nstderr: " + result.stderr);
                    }
                }
            }
            return result;
        } finally {
            Files.deleteIfExists(out);
            Files.deleteIfExists(err);
        }
    }
}
