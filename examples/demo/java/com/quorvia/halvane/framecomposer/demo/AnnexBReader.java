package com.quorvia.halvane.framecomposer.demo;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;

/**
 * Reads NAL units from an H.264 Annex B byte stream, one at a time, without
 * holding more than the current unit. Each unit is returned with its start
 * code (00 00 01 or 00 00 00 01) in front, so that the units put back
 * together are the stream's bytes from its first start code on.
 */
final class AnnexBReader {
    private final InputStream in;
    private final ByteArrayOutputStream unit = new ByteArrayOutputStream();
    private boolean inUnit;
    private int pendingZeros;
    private long bytesRead;
    private boolean sawStartCode;

    AnnexBReader(InputStream in) {
        this.in = in;
    }

    /** The next NAL unit with its start code, or null at the end of the stream. */
    byte[] next() throws IOException {
        int b;
        while ((b = in.read()) >= 0) {
            bytesRead++;
            if (b == 0) {
                pendingZeros++;
                continue;
            }
            if (b == 1 && pendingZeros >= 2) {
                // Zeros beyond a four-byte start code trail the unit before.
                int prefixZeros = Math.min(pendingZeros, 3);
                byte[] finished = null;
                if (inUnit) {
                    writeZeros(pendingZeros - prefixZeros);
                    finished = unit.toByteArray();
                }
                unit.reset();
                writeZeros(prefixZeros);
                unit.write(1);
                pendingZeros = 0;
                inUnit = true;
                sawStartCode = true;
                if (finished != null) {
                    return finished;
                }
                continue;
            }
            if (inUnit) {  // bytes before the first start code are not part of any unit
                writeZeros(pendingZeros);
                unit.write(b);
            }
            pendingZeros = 0;
        }
        if (!inUnit) {
            return null;
        }
        writeZeros(pendingZeros);
        pendingZeros = 0;
        inUnit = false;
        return unit.toByteArray();
    }

    long bytesRead() {
        return bytesRead;
    }

    boolean sawStartCode() {
        return sawStartCode;
    }

    private void writeZeros(int count) {
        for (int i = 0; i < count; i++) {
            unit.write(0);
        }
    }

    /** The length of the start code in front of a unit: 3 or 4. */
    static int startCodeLength(byte[] unit) {
        return unit.length > 3 && unit[2] == 0 ? 4 : 3;
    }
}
