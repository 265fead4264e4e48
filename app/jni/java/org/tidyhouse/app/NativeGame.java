package org.tidyhouse.app;

/**
 * The game's native library as the host activity sees it. Loading the library registers
 * these methods. Call init() once on the activity's own thread, then start() the game on
 * its thread; touches, the back key and the lifecycle may come from any thread.
 */
public final class NativeGame {
    private NativeGame() {}

    /** The native entry point: makes the game's application and finds this host's classes. */
    public static native void init();

    /** Starts the game's thread; the view is width x height pixels, the pack under assetRoot. */
    public static native void start(String assetRoot, int width, int height);

    /** A touch: the MotionEvent's masked action, its pointer id and view pixels (y down). */
    public static native void touch(int action, int pointerId, float x, float y);

    /** The back key, pressed and released. */
    public static native void backKey();

    /** Returns once the game has stopped its frames. */
    public static native void pause();

    /** Returns once the game has started its frames again. */
    public static native void resume();

    /** Ends the game's thread and waits for it. */
    public static native void stop();
}
