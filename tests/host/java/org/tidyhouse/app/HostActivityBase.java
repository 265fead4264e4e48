package org.tidyhouse.app;

/** The base class of the test host: opens links. */
public class HostActivityBase {
    public static void openURL(String url) {
        HostCallLog.record("openURL", url);
    }
}
