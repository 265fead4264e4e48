package org.tidyhouse.app;

/**
 * The game's native library as the host activity sees it. Loading the library registers
 * these methods. Call init() once on the activity's own thread, hand over the stored
 * settings(), then start() the game on its thread and hand it the surface to draw on. Every other call may come from any
 * thread, the game's own included (from inside a host method the game called).
 * See docs/android.md.
 */
public final class NativeGame {
    private NativeGame() {}

    /** The native entry point: makes the game's application and finds this host's classes. */
    public static native void init();

    /**
     * The player's settings as the host stored them (the text the host's keepSettings last
     * received), or null when none are stored yet. Called before start() they are what the
     * game starts with; while the game runs (after the host's own settings screen) they
     * replace its settings before the next frame.
     */
    public static native void settings(String text);

    /** Starts the game's thread; the view is width x height pixels, the pack under assetRoot. */
    public static native void start(String assetRoot, int width, int height);

    /** A touch: the MotionEvent's masked action, its pointer id and view pixels (y down). */
    public static native void touch(int action, int pointerId, float x, float y);

    /** The back key, pressed and released. */
    public static native void backKey();

    /** Returns once the game has stopped its frames (on the game's thread: before its next frame). */
    public static native void pause();

    /** Returns once the game has started its frames again (on the game's thread: before its next frame). */
    public static native void resume();

    /** Ends the game's thread and waits for it (on the game's thread: it ends after the current frame). */
    public static native void stop();

    /**
     * The surface to draw on after start(): an android.view.Surface (from surfaceCreated and
     * again from surfaceChanged), or null from surfaceDestroyed. Returns once the game no
     * longer draws on the surface it had. Without a surface the game neither ticks nor draws.
     */
    public static native void setSurface(Object surface);
}
