package com.quorvia.halvane.framecomposer.demo;

import java.io.ByteArrayOutputStream;

/**
 * Groups NAL units into access units, one coded picture each. A new access
 * unit starts, once the current one holds a slice, at an access unit
 * delimiter, a sequence or picture parameter set, an SEI message, or a slice
 * whose first_mb_in_slice is 0.
 */
final class AccessUnitSplitter {
    private static final int SLICE = 1;
    private static final int IDR_SLICE = 5;
    private static final int SEI = 6;
    private static final int SPS = 7;
    private static final int PPS = 8;
    private static final int ACCESS_UNIT_DELIMITER = 9;

    private final ByteArrayOutputStream current = new ByteArrayOutputStream();
    private boolean currentHasSlice;

    /**
     * Adds one NAL unit (with its start code). Returns the access unit it
     * completes, or null while the current one goes on.
     */
    byte[] add(byte[] unit) {
        int header = AnnexBReader.startCodeLength(unit);
        int type = unit.length > header ? unit[header] & 0x1F : 0;
        boolean slice = type == SLICE || type == IDR_SLICE;
        boolean startsPicture = type == ACCESS_UNIT_DELIMITER || type == SPS || type == PPS || type == SEI
                || (type >= 14 && type <= 18) || (slice && firstMbInSliceIsZero(unit, header));
        byte[] finished = null;
        if (currentHasSlice && startsPicture) {
            finished = current.toByteArray();
            current.reset();
            currentHasSlice = false;
        }
        current.write(unit, 0, unit.length);
        currentHasSlice |= slice;
        return finished;
    }

    /** The last access unit, or null when nothing is left. */
    byte[] finish() {
        if (current.size() == 0) {
            return null;
        }
        byte[] last = current.toByteArray();
        current.reset();
        currentHasSlice = false;
        return last;
    }

    /** first_mb_in_slice is ue(v) coded: 0 is the single bit 1. */
    private static boolean firstMbInSliceIsZero(byte[] unit, int header) {
        return unit.length > header + 1 && (unit[header + 1] & 0x80) != 0;
    }
}
