package com.quorvia.halvane.framecomposer.jnihpci;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.nio.ByteBuffer;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.Test;

class ComposerSlotTest {
    private final JniHpciFrameComposer first = new JniHpciFrameComposer();
    private final JniHpciFrameComposer second = new JniHpciFrameComposer();
    private final ByteBuffer keyFrame = Frames.frame(1000, Frames.SPS_NAL_HEADER);

    @AfterEach
    void dispose() {
        first.disposeNative();
    }

    private static void assertSlotEmpty(JniHpciFrameComposer composer) {
        IllegalStateException compose = assertThrows(IllegalStateException.class,
                () -> composer.SetMetaNative(1, 2, Frames.frame(10, 0)));
        assertTrue(compose.getMessage().contains("initNative"), compose.getMessage());
        IllegalStateException readBack = assertThrows(IllegalStateException.class,
                () -> composer.GetMetaNative(ByteBuffer.allocateDirect(200)));
        assertTrue(readBack.getMessage().contains("initNative"), readBack.getMessage());
    }

    @Test
    void oneSlotIsSharedByEveryObject() {
        first.initNative(false);
        assertEquals(1126, second.SetMetaNative(1, 2, keyFrame).capacity());

        second.initNative(true);
        assertEquals(3, first.SetMetaNative(1, 2, keyFrame).capacity(), "the later initNative decides for both");

        second.disposeNative();
        assertSlotEmpty(first);
        assertSlotEmpty(second);
    }

    @Test
    void initReplacesAndDisposeTwiceIsHarmless() {
        first.initNative(false);
        first.initNative(true);
        assertEquals(3, first.SetMetaNative(1, 2, keyFrame).capacity());
        first.initNative(false);
        assertEquals(1126, first.SetMetaNative(1, 2, keyFrame).capacity());

        first.disposeNative();
        first.disposeNative();
        assertSlotEmpty(first);

        first.initNative(false);
        assertEquals(1126, first.SetMetaNative(1, 2, keyFrame).capacity());
    }

    @Test
    void racingInitAndDisposeNeverBreakTheSlot() throws Exception {
        Thread[] threads = new Thread[4];
        for (int t = 0; t < threads.length; t++) {
            final boolean useFake = t % 2 == 0;
            final JniHpciFrameComposer composer = t < 2 ? first : second;
            threads[t] = new Thread(() -> {
                for (int i = 0; i < 20_000; i++) {
                    if (i % 3 == 2) {
                        composer.disposeNative();
                    } else {
                        composer.initNative(useFake);
                    }
                }
            });
            threads[t].start();
        }
        for (Thread thread : threads) {
            thread.join();
        }
        first.initNative(false);
        assertEquals(1126, first.SetMetaNative(1, 2, keyFrame).capacity());
    }
}
