package com.quorvia.halvane.framecomposer.interfaces;

import java.util.Objects;

/**
 * The metadata read back from one composed message: frame id, time stamp,
 * body offset and body size. Each value is an unsigned 32-bit number, held in
 * a {@code long} from 0 to 4294967295.
 *
 * <p>The native library creates instances without running a constructor and
 * fills them through the four setters.
 */
public final class GetMetaResult {
    private long frameId;
    private long timeStamp;
    private long bodyOffset;
    private long bodySize;

    public GetMetaResult() {
    }

    public GetMetaResult(long frameId, long timeStamp, long bodyOffset, long bodySize) {
        this.frameId = frameId;
        this.timeStamp = timeStamp;
        this.bodyOffset = bodyOffset;
        this.bodySize = bodySize;
    }

    public long getFrameId() {
        return frameId;
    }

    public void setFrameId(long frameId) {
        this.frameId = frameId;
    }

    public long getTimeStamp() {
        return timeStamp;
    }

    public void setTimeStamp(long timeStamp) {
        this.timeStamp = timeStamp;
    }

    /** Where the frame starts in the message: the header length. */
    public long getBodyOffset() {
        return bodyOffset;
    }

    public void setBodyOffset(long bodyOffset) {
        this.bodyOffset = bodyOffset;
    }

    /** The frame length recorded in the header (its low 32 bits). */
    public long getBodySize() {
        return bodySize;
    }

    public void setBodySize(long bodySize) {
        this.bodySize = bodySize;
    }

    @Override
    public boolean equals(Object other) {
        if (this == other) {
            return true;
        }
        if (!(other instanceof GetMetaResult)) {
            return false;
        }
        GetMetaResult that = (GetMetaResult) other;
        return frameId == that.frameId && timeStamp == that.timeStamp
                && bodyOffset == that.bodyOffset && bodySize == that.bodySize;
    }

    @Override
    public int hashCode() {
        return Objects.hash(frameId, timeStamp, bodyOffset, bodySize);
    }

    @Override
    public String toString() {
        return "GetMetaResult{frameId=" + frameId + ", timeStamp=" + timeStamp
                + ", bodyOffset=" + bodyOffset + ", bodySize=" + bodySize + "}";
    }
}
