package com.quorvia.halvane.framecomposer.jnihpci;

import static org.junit.jupiter.api.Assertions.assertEquals;

import java.util.List;
import org.junit.jupiter.api.Test;

class FakeComposerLogTest {
    @Test
    void fakeLogsEveryCallOnStandardOutput() throws Exception {
        ChildJvm.Result result = ChildJvm.run(
                List.of(ChildJvm.buildPath("framecomposer.jar"), ChildJvm.buildPath("framecomposer.testJar")),
                FakeLogProbe.class.getName());
        assertEquals(0, result.exitCode, String.join("\n", result.stderr));
        assertEquals(List.of(
                "FakeFrameComposer::SetMD was called",
                "FakeFrameComposer::SetMD sizeIn:0",
                "FakeFrameComposer::SetMD frameId:5",
                "FakeFrameComposer::SetMD timeStamp:-1",
                "message 3 1 2 3 direct true",
                "FakeFrameComposer::SetMD was called",
                "FakeFrameComposer::SetMD sizeIn:1000",
                "FakeFrameComposer::SetMD frameId:-7",
                "FakeFrameComposer::SetMD timeStamp:9",
                "FakeFrameComposer::GetMD was called",
                "read back GetMetaResult{frameId=111, timeStamp=222, bodyOffset=333, bodySize=444}",
                "disposed"), result.stdout);
    }
}
