package com.quorvia.halvane.framecomposer.jnihpci;

import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.ByteBuffer;
import java.nio.file.Path;

/**
 * Run in a child JVM whose class path does not hold the library classes:
 * loads them from the jar named in args[0] through class loaders of its own.
 * "one" loads the library once and composes; "two" uses two class loaders
 * at once, each with its own copy of the library and its own composer slot.
 */
public final class LoaderProbe {
    private LoaderProbe() {
    }

    private static final class Composer {
        final Object instance;
        final Class<?> type;

        Composer(Path jar) throws Exception {
            URLClassLoader loader = new URLClassLoader(new URL[] {jar.toUri().toURL()},
                    ClassLoader.getPlatformClassLoader());
            type = loader.loadClass("com.quorvia.halvane.framecomposer.jnihpci.JniHpciFrameComposer");
            instance = type.getConstructor().newInstance();
        }

        Object call(String name, Object... args) throws Throwable {
            for (Method method : type.getMethods()) {
                if (method.getName().equals(name)) {
                    try {
                        return method.invoke(instance, args);
                    } catch (InvocationTargetException thrown) {
                        throw thrown.getCause();
                    }
                }
            }
            throw new NoSuchMethodException(name);
        }

        int compose() throws Throwable {
            ByteBuffer frame = ByteBuffer.allocateDirect(1000);
            frame.put(4, (byte) 0x67);
            return ((ByteBuffer) call("SetMetaNative", 1L, 2L, frame)).capacity();
        }
    }

    public static void main(String[] args) throws Throwable {
        Path jar = Path.of(args[1]);
        try {
            Composer first = new Composer(jar);
            first.call("initNative", false);
            System.out.println("first composes " + first.compose());
            if (args[0].equals("two")) {
                Composer second = new Composer(jar);
                try {
                    second.compose();
                    System.out.println("second shares the first's slot");
                } catch (IllegalStateException empty) {
                    System.out.println("second has a slot of its own");
                }
                second.call("initNative", false);
                first.call("disposeNative");
                System.out.println("second composes " + second.compose());
                second.call("disposeNative");
            }
        } catch (UnsatisfiedLinkError failed) {
            System.out.println("UnsatisfiedLinkError: " + failed.getMessage());
        }
    }
}
