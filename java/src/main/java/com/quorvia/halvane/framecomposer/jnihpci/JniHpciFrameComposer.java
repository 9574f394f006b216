package com.quorvia.halvane.framecomposer.jnihpci;

import com.quorvia.halvane.framecomposer.interfaces.GetMetaResult;
import java.nio.ByteBuffer;

/**
 * Wraps H.264 frames in HPCI frame headers and reads the headers back, in
 * native code.
 *
 * <p>All instances share one process-wide composer: call {@link #initNative}
 * first, then {@link #SetMetaNative} and {@link #GetMetaNative} from any number
 * of threads, then {@link #disposeNative}. A call that overlaps
 * {@code disposeNative} on another thread either completes or finds no
 * composer and throws {@link IllegalStateException}.
 *
 * <p>Buffers are read in full, from their first byte to their capacity;
 * position and limit are ignored. Misuse is refused with an exception:
 * {@link IllegalStateException} when no composer is installed,
 * {@link NullPointerException} for a null buffer,
 * {@link IllegalArgumentException} for a heap buffer or a message too short
 * to read back.
 */
public class JniHpciFrameComposer {
    /**
     * The native library's name. It is loaded from {@code java.library.path}
     * when there, otherwise from the copy bundled in the jar.
     */
    public static final String LIBRARY_NAME = "Quorvia.Halvane.FrameComposer.JniHpciFrameComposer";

    static {
        NativeLibraryLoader.load(JniHpciFrameComposer.class, LIBRARY_NAME);
    }

    /**
     * Installs the composer every instance uses: the fake one, which logs each
     * call to standard output and answers with fixed values, when
     * {@code useFake} is true; the HPCI composer otherwise. Replaces any
     * composer installed before.
     */
    public native void initNative(boolean useFake);

    /** Releases the installed composer; does nothing when none is installed. */
    public native void disposeNative();

    /**
     * Composes one message: the header for the frame, then the frame bytes.
     * The frame id and time stamp are stored as their low 32 bits.
     *
     * @param frame a direct buffer holding exactly one encoded frame
     * @return a new direct buffer whose capacity is the message length
     */
    public native ByteBuffer SetMetaNative(long frameId, long timeStamp, ByteBuffer frame);

    /**
     * Reads frame id, time stamp, body offset and body size back from a
     * composed message held in a direct buffer.
     */
    public native GetMetaResult GetMetaNative(ByteBuffer frame);
}
