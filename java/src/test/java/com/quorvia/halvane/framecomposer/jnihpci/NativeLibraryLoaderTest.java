package com.quorvia.halvane.framecomposer.jnihpci;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;

/**
 * The jar alone is enough: with no library on java.library.path, the bundled
 * copy is extracted, loaded and removed. Each case runs in a fresh JVM.
 */
class NativeLibraryLoaderTest {
    private static final String NO_LIBRARY_PATH = "-Djava.library.path=/nonexistent";

    private static Path jar() {
        return ChildJvm.buildPath("framecomposer.jar");
    }

    private static long filesIn(Path folder) throws Exception {
        try (Stream<Path> files = Files.list(folder)) {
            return files.count();
        }
    }

    @Test
    void theJarAloneRunsTheDemoFromAnEmptyFolder(@TempDir Path workDir, @TempDir Path extractDir) throws Exception {
        Path jar = workDir.resolve("quorvia-frame-composer.jar");
        Files.copy(jar(), jar);
        ChildJvm.Result result = ChildJvm.runJava(List.of(NO_LIBRARY_PATH,
                "-D" + NativeLibraryLoader.EXTRACT_DIR_PROPERTY + "=" + extractDir, "-jar", jar.toString()), workDir);
        assertEquals(0, result.exitCode, String.join("\n", result.stderr));
        assertTrue(result.stdout.contains("       0              0  yes     126        3970"), result.stdout.toString());
        assertTrue(result.stdout.get(result.stdout.size() - 1)
                .startsWith("frames 100, key frames 4, bytes in 94124, bytes out 101828"), result.stdout.toString());
        assertEquals(0, filesIn(extractDir), "the extracted library is removed once loaded");
        assertEquals(1, filesIn(workDir), "nothing is left beside the jar");
    }

    @Test
    void twoClassLoadersEachLoadTheirOwnCopy() throws Exception {
        ChildJvm.Result result = ChildJvm.runJava(List.of(NO_LIBRARY_PATH, "-cp",
                ChildJvm.buildPath("framecomposer.testJar").toString(), LoaderProbe.class.getName(), "two",
                jar().toString()), null);
        assertEquals(0, result.exitCode, String.join("\n", result.stderr));
        assertEquals(List.of("first composes 1126", "second has a slot of its own", "second composes 1126"),
                result.stdout);
    }

    @Test
    void aFailedLoadSaysWhatWasTriedAndWhy() throws Exception {
        ChildJvm.Result result = ChildJvm.runJava(List.of(NO_LIBRARY_PATH,
                "-D" + NativeLibraryLoader.EXTRACT_DIR_PROPERTY + "=/nonexistent/extract", "-cp",
                ChildJvm.buildPath("framecomposer.testJar").toString(), LoaderProbe.class.getName(), "one",
                jar().toString()), null);
        assertEquals(0, result.exitCode, String.join("\n", result.stderr));
        String report = String.join("\n", result.stdout);
        assertTrue(report.startsWith("UnsatisfiedLinkError: cannot load native library "
                + JniHpciFrameComposer.LIBRARY_NAME + "; tried:"), report);
        assertTrue(report.contains("java.library.path [/nonexistent]"), report);
        assertTrue(report.contains("extracted to /nonexistent/extract: cannot create a file there"), report);
    }
}
