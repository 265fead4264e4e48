package org.tidyhouse.app;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * What the test hosts were called with, and how they answer; read and set by the native
 * tests. The game may call from its own thread while a test reads, hence the locking.
 */
public final class HostCallLog {
    private static final List<String> calls = new ArrayList<>();
    private static boolean interstitialClosed = false;
    private static String failingMethod = "";
    private static boolean failUndescribably = false;
    private static final Map<String, Runnable> reactions = new HashMap<>();

    private HostCallLog() {}

    /**
     * Records "NAME" or "NAME ARGUMENT", then runs the reaction to NAME (outside the log's
     * lock); throws when NAME is the method set to fail.
     */
    static void record(String name, String argument) {
        Runnable reaction;
        boolean fail;
        boolean undescribable;
        synchronized (HostCallLog.class) {
            calls.add(argument == null ? name : name + " " + argument);
            reaction = reactions.get(name);
            fail = name.equals(failingMethod);
            undescribable = failUndescribably;
        }
        if (reaction != null) {
            reaction.run();
        }
        if (!fail) {
            return;
        }
        if (undescribable) {
            throw new UndescribableException();
        }
        throw new IllegalStateException(name + " failed on purpose");
    }

    static synchronized boolean interstitialClosed() {
        return interstitialClosed;
    }

    /** The calls recorded since the last reset, oldest first. */
    public static synchronized String[] calls() {
        return calls.toArray(new String[0]);
    }

    public static synchronized void setInterstitialClosed(boolean closed) {
        interstitialClosed = closed;
    }

    /**
     * Makes the named host method throw after recording its call ("" for none); an
     * undescribable failure throws an exception whose toString() throws as well.
     */
    public static synchronized void setFailingMethod(String name, boolean undescribable) {
        failingMethod = name;
        failUndescribably = undescribable;
    }

    /** Runs `reaction` on the calling thread each time the host method NAME is called. */
    public static synchronized void reactTo(String name, Runnable reaction) {
        reactions.put(name, reaction);
    }

    public static synchronized void reset() {
        calls.clear();
        reactions.clear();
        interstitialClosed = false;
        failingMethod = "";
        failUndescribably = false;
    }
}
