package com.quorvia.halvane.framecomposer.demo;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.io.ByteArrayOutputStream;
import java.io.PrintStream;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

class DemoTest {
    private final ByteArrayOutputStream table = new ByteArrayOutputStream();
    private final ByteArrayOutputStream errors = new ByteArrayOutputStream();

    private Demo demo() {
        return new Demo(new PrintStream(table, true, StandardCharsets.UTF_8),
                new PrintStream(errors, true, StandardCharsets.UTF_8));
    }

    private String output() {
        return table.toString(StandardCharsets.UTF_8);
    }

    @ParameterizedTest(name = "{0}")
    @CsvSource(delimiter = '|', value = {
        "missing file|missing.h264||3|cannot read {dir}/missing.h264: no such file",
        "a folder|.||3|it is a folder",
        "empty file|empty.h264||3|empty.h264 is empty; expected an H.264 Annex B byte stream",
        "no start code|text.h264|this is not video|3|holds no start code (00 00 01)",
        "unknown option|--loud||2|unexpected argument '--loud'",
        "bad frame rate|--fps|0|2|--fps needs a whole number of frames per second above 0, not '0'",
    })
    void badInputGetsAClearMessageAndAStatus(String name, String argument, String content, int status,
                                             String message, @TempDir Path dir) throws Exception {
        Files.write(dir.resolve("empty.h264"), new byte[0]);
        Files.writeString(dir.resolve("text.h264"), "this is not video, not even close");
        String[] args = argument.startsWith("--")
                ? (content == null ? new String[] {argument} : new String[] {argument, content})
                : new String[] {dir.resolve(argument).toString()};
        Demo.DemoException refused = assertThrows(Demo.DemoException.class, () -> demo().run(args));
        assertEquals(status, refused.status);
        String expected = message.replace("{dir}", dir.toString());
        assertTrue(refused.getMessage().contains(expected), refused.getMessage());
        assertEquals("", output(), "no table for bad input");
    }

    @Test
    void theSampleClipIsComposedCheckedAndWrittenOut(@TempDir Path dir) throws Exception {
        Path out = dir.resolve("messages.hpci");
        demo().run(new String[] {"--fps", "30", "--out", out.toString()});
        String[] lines = output().split("\n");
        assertEquals("   frame     time stamp  key  header  body bytes", lines[0]);
        assertEquals("       1           3000           75        1354", lines[2]);
        assertTrue(output().contains("frames 100, key frames 4, bytes in 94124, bytes out 101828"), output());

        // The file holds the messages one after another: walk them by their headers.
        ByteBuffer messages = ByteBuffer.wrap(Files.readAllBytes(out)).order(ByteOrder.LITTLE_ENDIAN);
        assertEquals(101828, messages.capacity());
        int count = 0;
        for (int at = 0; at < messages.capacity(); count++) {
            assertEquals(count, messages.getInt(at + 2));
            int headerLength = messages.getInt(at + 59) != 0 ? 126 : 75;
            at += headerLength + messages.getInt(at + 34);
        }
        assertEquals(100, count);
    }

    @Test
    void theFakeComposerIsCheckedAgainstItsFixedValues() throws Exception {
        demo().run(new String[] {"--fake"});
        assertTrue(output().contains("frames 100, key frames 0, bytes in 94124, bytes out 300"), output());
    }
}
