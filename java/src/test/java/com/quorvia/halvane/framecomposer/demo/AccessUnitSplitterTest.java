package com.quorvia.halvane.framecomposer.demo;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;

import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

class AccessUnitSplitterTest {
    /** Splits a stream into access units, streaming as the demo does. */
    static List<byte[]> split(InputStream in) throws IOException {
        AnnexBReader reader = new AnnexBReader(in);
        AccessUnitSplitter splitter = new AccessUnitSplitter();
        List<byte[]> units = new ArrayList<>();
        byte[] nal;
        while ((nal = reader.next()) != null) {
            byte[] done = splitter.add(nal);
            if (done != null) {
                units.add(done);
            }
        }
        byte[] last = splitter.finish();
        if (last != null) {
            units.add(last);
        }
        return units;
    }

    /**
     * A stream written as NAL units separated by spaces, each a hex string
     * whose first byte is its NAL header; "3:" marks a three-byte start code.
     * The expected split is given as the number of NAL units in each access unit.
     */
    @ParameterizedTest(name = "{0}")
    @CsvSource(delimiter = '|', value = {
        "parameter sets go with the key picture|67AA 68BB 6588 4188 4188|3,1,1",
        "a picture of several slices stays whole|6588 6540 6520 4188 4140|3,2",
        "SEI and delimiter start the next picture|6588 06AA 4188 09F0 4188|1,2,2",
        "three- and four-byte start codes|67AA 3:68BB 3:6588 3:4188|3,1",
        "a slice before any first slice starts the stream|4140 4188|1,1",
    })
    void splitsWherePicturesStart(String name, String nals, String expected) throws IOException {
        ByteArrayOutputStream stream = new ByteArrayOutputStream();
        for (String nal : nals.split(" ")) {
            boolean threeByte = nal.startsWith("3:");
            stream.writeBytes(threeByte ? new byte[] {0, 0, 1} : new byte[] {0, 0, 0, 1});
            String hex = threeByte ? nal.substring(2) : nal;
            for (int i = 0; i < hex.length(); i += 2) {
                stream.write(Integer.parseInt(hex.substring(i, i + 2), 16));
            }
        }
        byte[] bytes = stream.toByteArray();
        List<byte[]> units = split(new ByteArrayInputStream(bytes));

        List<Integer> counts = new ArrayList<>();
        ByteArrayOutputStream joined = new ByteArrayOutputStream();
        for (byte[] unit : units) {
            joined.writeBytes(unit);
            int nalCount = 0;
            AnnexBReader reader = new AnnexBReader(new ByteArrayInputStream(unit));
            while (reader.next() != null) {
                nalCount++;
            }
            counts.add(nalCount);
        }
        List<Integer> expectedCounts = new ArrayList<>();
        for (String count : expected.split(",")) {
            expectedCounts.add(Integer.parseInt(count));
        }
        assertEquals(expectedCounts, counts);
        assertArrayEquals(bytes, joined.toByteArray(), "access units put together are the stream");
    }

    @Test
    void bytesBeforeTheFirstStartCodeAreDroppedAndTrailingZerosKept() throws IOException {
        byte[] stream = {0x12, 0x34, 0, 0, 0, 1, 0x65, (byte) 0x88, 0, 0, 0, 0, 1, 0x41, (byte) 0x88, 0, 0};
        List<byte[]> units = split(new ByteArrayInputStream(stream));
        assertEquals(2, units.size());
        assertArrayEquals(new byte[] {0, 0, 0, 1, 0x65, (byte) 0x88, 0}, units.get(0));
        assertArrayEquals(new byte[] {0, 0, 0, 1, 0x41, (byte) 0x88, 0, 0}, units.get(1));
    }

    @Test
    void theSampleClipSplitsIntoItsHundredPictures() throws IOException {
        try (InputStream sample = Demo.class.getResourceAsStream(Demo.SAMPLE)) {
            List<byte[]> units = split(sample);
            assertEquals(100, units.size());
            long keyFrames = units.stream().filter(u -> u.length > 4 && u[4] == 0x67).count();
            assertEquals(4, keyFrames, "one key frame a second for four seconds");
            assertEquals(94124, units.stream().mapToLong(u -> u.length).sum());
        }
    }
}
