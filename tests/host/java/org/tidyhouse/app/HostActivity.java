package org.tidyhouse.app;

/** The test host with every method the game calls. */
public class HostActivity extends HostActivityBase {
    public static void showAddBanner() {
        HostCallLog.record("showAddBanner", null);
    }

    public static void hideAddBanner() {
        HostCallLog.record("hideAddBanner", null);
    }

    public static void requestNewInterstitial() {
        HostCallLog.record("requestNewInterstitial", null);
    }

    public static void showAdmobInterstitial() {
        HostCallLog.record("showAdmobInterstitial", null);
    }

    public static boolean isInterstialClosed() {
        HostCallLog.record("isInterstialClosed", null);
        return HostCallLog.interstitialClosed();
    }

    public static void showExitDialogue() {
        HostCallLog.record("showExitDialogue", null);
    }

    public static void keepSettings(String text) {
        HostCallLog.record("keepSettings", text);
    }
}
