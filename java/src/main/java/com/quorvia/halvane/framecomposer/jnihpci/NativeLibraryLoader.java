package com.quorvia.halvane.framecomposer.jnihpci;

import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;

/**
 * Loads the native library: from {@code java.library.path} when it is there,
 * otherwise the copy bundled in the jar for this platform, extracted to a
 * temporary file of its own, loaded, and removed.
 *
 * <p>Each class loader that loads this class extracts and loads its own copy,
 * so two class loaders in one JVM do not get in each other's way (a JVM lets
 * only one class loader load a given library file).
 */
final class NativeLibraryLoader {
    /** The folder to extract the bundled library to, for machines whose temp folder is mounted noexec. */
    static final String EXTRACT_DIR_PROPERTY = "com.quorvia.halvane.framecomposer.extractDir";

    private NativeLibraryLoader() {
    }

    /** This platform's folder in the jar, such as {@code linux-x86_64}. */
    static String platform() {
        String os = System.getProperty("os.name", "unknown").toLowerCase(Locale.ROOT);
        String arch = System.getProperty("os.arch", "unknown").toLowerCase(Locale.ROOT);
        if (os.startsWith("linux")) {
            os = "linux";
        } else if (os.startsWith("mac")) {
            os = "macos";
        } else if (os.startsWith("windows")) {
            os = "windows";
        }
        if (arch.equals("amd64") || arch.equals("x86-64")) {
            arch = "x86_64";
        } else if (arch.equals("arm64")) {
            arch = "aarch64";
        }
        return os + "-" + arch;
    }

    static void load(Class<?> owner, String name) {
        List<String> attempts = new ArrayList<>();
        try {
            System.loadLibrary(name);
            return;
        } catch (UnsatisfiedLinkError notOnPath) {
            attempts.add("System.loadLibrary on java.library.path ["
                    + System.getProperty("java.library.path", "") + "]: " + notOnPath.getMessage());
        }

        String resource = "/native/" + platform() + "/" + System.mapLibraryName(name);
        try (InputStream bundled = owner.getResourceAsStream(resource)) {
            if (bundled == null) {
                attempts.add("the copy bundled as " + resource + ": the jar holds none for " + platform());
            } else {
                loadExtracted(bundled, name, resource, attempts);
                return;
            }
        } catch (IOException | UnsatisfiedLinkError failed) {
            // loadExtracted has recorded what went wrong.
        }
        throw new UnsatisfiedLinkError("cannot load native library " + name + "; tried:\n  - "
                + String.join("\n  - ", attempts));
    }

    private static void loadExtracted(InputStream bundled, String name, String resource, List<String> attempts)
            throws IOException {
        String folderProperty = System.getProperty(EXTRACT_DIR_PROPERTY);
        Path folder = Path.of(folderProperty != null ? folderProperty : System.getProperty("java.io.tmpdir"));
        String where = "the copy bundled as " + resource + ", extracted to " + folder
                + (folderProperty != null ? "" : " (set -D" + EXTRACT_DIR_PROPERTY + " to use another folder)");
        Path file;
        try {
            file = Files.createTempFile(folder, "lib" + name + "-", ".so");
        } catch (IOException cannotCreate) {
            attempts.add(where + ": cannot create a file there: " + cannotCreate);
            throw cannotCreate;
        }
        try {
            Files.copy(bundled, file, StandardCopyOption.REPLACE_EXISTING);
            System.load(file.toAbsolutePath().toString());
        } catch (IOException | UnsatisfiedLinkError failed) {
            attempts.add(where + ": " + failed.getMessage());
            throw failed;
        } finally {
            // Once loaded, the library stays mapped; the file is not needed.
            try {
                Files.deleteIfExists(file);
            } catch (IOException stillInUse) {
                file.toFile().deleteOnExit();
            }
        }
    }
}
