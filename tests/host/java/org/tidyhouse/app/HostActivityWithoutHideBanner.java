package org.tidyhouse.app;

/** A test host that lacks hideAddBanner, as an older host might. */
public class HostActivityWithoutHideBanner extends HostActivityBase {
    public static void showAddBanner() {
        HostCallLog.record("showAddBanner", null);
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
}
