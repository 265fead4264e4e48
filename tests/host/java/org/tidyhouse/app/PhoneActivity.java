package org.tidyhouse.app;

/**
 * The part of a phone's host activity that drives the game library: it loads the library,
 * calls the entry point on its own thread, starts the game and passes touches, the back
 * key and its lifecycle on. The game's calls come back to HostActivity.
 */
public final class PhoneActivity {
    private static boolean libraryLoaded = false;

    private PhoneActivity() {}

    /** The library is loaded once a process; an activity made again only starts the game again. */
    public static synchronized void onCreate(String libraryPath, String assetRoot, int width, int height) {
        if (!libraryLoaded) {
            System.load(libraryPath);
            libraryLoaded = true;
        }
        NativeGame.init();
        NativeGame.start(assetRoot, width, height);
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

    public static void onDestroy() {
        NativeGame.stop();
    }
}
