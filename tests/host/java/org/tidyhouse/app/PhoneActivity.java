package org.tidyhouse.app;

/**
 * The part of a phone's host activity that drives the game library: it loads the library,
 * calls the entry point on its own thread, starts the game, hands over its surface (here a
 * pixel buffer of the view's size) and passes touches, the back key and its lifecycle on.
 * It keeps the player's settings: the stored text goes to the game before it starts.
 * The game's calls come back to HostActivity (keepSettings among them).
 */
public final class PhoneActivity {
    private static boolean libraryLoaded = false;
    private static BufferSurface surface = null;

    private PhoneActivity() {}

    /**
     * The library is loaded once a process; an activity made again only starts the game again.
     * settings: the stored settings text, null when none is stored.
     */
    public static synchronized void onCreate(String libraryPath, String assetRoot, int width, int height,
                                             String settings) {
        if (!libraryLoaded) {
            System.load(libraryPath);
            libraryLoaded = true;
        }
        NativeGame.init();
        NativeGame.settings(settings);
        NativeGame.start(assetRoot, width, height);
        onSurfaceCreated(width, height);
    }

    /** A new surface for the game, as a SurfaceHolder.Callback's surfaceCreated hands one over. */
    public static synchronized BufferSurface onSurfaceCreated(int width, int height) {
        surface = new BufferSurface(width, height);
        NativeGame.setSurface(surface);
        return surface;
    }

    /** The surface goes away (surfaceDestroyed): the game stops drawing on it before this returns. */
    public static synchronized void onSurfaceDestroyed() {
        NativeGame.setSurface(null);
        surface = null;
    }

    public static synchronized BufferSurface surface() {
        return surface;
    }

    /** action: a MotionEvent's masked action (0 down, 1 up, 2 move, 3 cancel). */
    public static void onTouchEvent(int action, int pointerId, float x, float y) {
        NativeGame.touch(action, pointerId, x, y);
    }

    public static void onBackPressed() {
        NativeGame.backKey();
    }

    public static void onPause() {
        NativeGame.pause();
    }

    public static void onResume() {
        NativeGame.resume();
    }

    /** The host's own settings screen changed the stored settings while the game runs. */
    public static void onSettingsChanged(String settings) {
        NativeGame.settings(settings);
    }

    public static void onDestroy() {
        NativeGame.stop();
    }

    /** From now on the host method `name` pauses the game from inside, on the game's thread. */
    public static void pauseWhenCalled(String name) {
        HostCallLog.reactTo(name, NativeGame::pause);
    }

    /** From now on the host method `name` stops the game from inside, on the game's thread. */
    public static void stopWhenCalled(String name) {
        HostCallLog.reactTo(name, NativeGame::stop);
    }
}
