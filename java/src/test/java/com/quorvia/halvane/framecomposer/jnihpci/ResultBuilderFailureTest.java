package com.quorvia.halvane.framecomposer.jnihpci;

import static org.junit.jupiter.api.Assertions.assertEquals;

import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.jar.JarFile;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

/**
 * The result object is built through whatever GetMetaResult the caller's
 * class loader finds; when that class is broken, its exception reaches the
 * caller. Each case runs in a child JVM with a replacement GetMetaResult
 * placed ahead of the real one.
 */
class ResultBuilderFailureTest {
    private static final String STILL_WORKS = "still composes 1126";

    private static List<String> probe(List<Path> classPath) throws Exception {
        ChildJvm.Result result = ChildJvm.run(classPath, ResultBuilderProbe.class.getName());
        assertEquals(0, result.exitCode, String.join("\n", result.stderr));
        return result.stdout;
    }

    private static List<Path> withFixture(String fixture) {
        return List.of(ChildJvm.buildPath("framecomposer.fixtures").resolve(fixture + ".jar"),
                ChildJvm.buildPath("framecomposer.jar"), ChildJvm.buildPath("framecomposer.testJar"));
    }

    @ParameterizedTest(name = "{0}")
    @CsvSource(delimiter = '|', value = {
        "missing-setter|setFrameId 7;setTimeStamp 9;setBodyOffset 126;threw java.lang.NoSuchMethodError: setBodySize",
        "throwing-setter|setFrameId 7;threw java.lang.UnsupportedOperationException: setTimeStamp refuses 9",
        "constructor-defaults|setFrameId 7;setTimeStamp 9;setBodyOffset 126;setBodySize 1000;result 7 9 126 1000",
    })
    void settersRunInOrderOnAnUnconstructedObjectAndFailuresReachTheCaller(String fixture, String expected)
            throws Exception {
        List<String> lines = new ArrayList<>(List.of(expected.split(";")));
        lines.add(STILL_WORKS);
        assertEquals(lines, probe(withFixture(fixture)));
    }

    @Test
    void aMissingResultClassReachesTheCaller(@TempDir Path folder) throws Exception {
        // Only the native class and its loader, without GetMetaResult beside them.
        try (JarFile jar = new JarFile(ChildJvm.buildPath("framecomposer.jar").toFile())) {
            for (String name : List.of("JniHpciFrameComposer", "NativeLibraryLoader")) {
                String entry = "com/quorvia/halvane/framecomposer/jnihpci/" + name + ".class";
                Path target = folder.resolve(entry);
                Files.createDirectories(target.getParent());
                try (InputStream in = jar.getInputStream(jar.getEntry(entry))) {
                    Files.copy(in, target);
                }
            }
        }
        assertEquals(List.of(
                "threw java.lang.NoClassDefFoundError: com/quorvia/halvane/framecomposer/interfaces/GetMetaResult",
                STILL_WORKS), probe(List.of(folder, ChildJvm.buildPath("framecomposer.testJar"))));
    }
}
