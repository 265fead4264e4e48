package org.tidyhouse.app;

import java.nio.ByteBuffer;

/**
 * The test host's surface: a direct buffer of width x height R, G, B, A bytes that the game
 * draws into, and a copy of the first and of the latest frame it posted, taken on the
 * game's thread between its frames.
 */
public final class BufferSurface {
    private final ByteBuffer pixels;
    private final int width;
    private final int height;
    private int posted = 0;
    private byte[] first = null;
    private byte[] latest = null;

    public BufferSurface(int width, int height) {
        this.width = width;
        this.height = height;
        pixels = ByteBuffer.allocateDirect(width * height * 4);
    }

    public ByteBuffer pixels() {
        return pixels;
    }

    public int width() {
        return width;
    }

    public int height() {
        return height;
    }

    /** Called by the game after each frame. */
    public synchronized void posted() {
        byte[] copy = new byte[pixels.capacity()];
        pixels.duplicate().get(copy);
        if (first == null) {
            first = copy;
        }
        latest = copy;
        ++posted;
    }

    public synchronized int postedFrames() {
        return posted;
    }

    public synchronized byte[] firstFrame() {
        return first;
    }

    public synchronized byte[] latestFrame() {
        return latest;
    }
}
