package com.zumbra.zumbraSDK;

import static probe.Calls.note;

/** The helper class as a phone declares it, with answers that a test can recognise. */
public final class KarvelHelperEx {
    public static native void nativeSetInternalPath(String path);
    public static native void nativeSetExternalPath(String path);
    public static native void nativeChangedNetworkState();
    public static native void nativePerformDeviceOrientation(boolean portrait);
    public static native void nativeApkExpansionFilePath(String path);
    public static native void nativeGpgsOnActivityCreated(Object activity, Object state);
    public static native void nativeGpgsOnActivityStarted(Object activity);
    public static native void nativeGpgsOnActivityResumed(Object activity);
    public static native void nativeGpgsOnActivityPaused(Object activity);
    public static native void nativeGpgsOnActivityStopped(Object activity);
    public static native void nativeGpgsOnActivitySaveInstanceState(Object activity, Object state);
    public static native void nativeGpgsOnActivityDestroyed(Object activity);
    public static native void nativeGpgsOnActivityResult(Object activity, int request, int result, Object data);

    /** Takes an activity, for which any object will do, through one step of its life. */
    public static void liveThrough(int step) {
        Object activity = new Object();
        switch (step) {
            case 0 -> nativeGpgsOnActivityCreated(activity, null);
            case 1 -> nativeGpgsOnActivityStarted(activity);
            case 2 -> nativeGpgsOnActivityResumed(activity);
            case 3 -> nativeGpgsOnActivityPaused(activity);
            case 4 -> nativeGpgsOnActivityStopped(activity);
            case 5 -> nativeGpgsOnActivitySaveInstanceState(activity, "state");
            case 6 -> nativeGpgsOnActivityDestroyed(activity);
            default -> nativeGpgsOnActivityResult(activity, 1, 2, "data");
        }
    }

    public static String getDeviceCountryCode() { return "KR"; }
    public static String getDeviceLanguageCode() { return "ko"; }
    public static String getDeviceModel() { return "\uC624\uBAA9 \uD83D\uDE00"; }
    public static String getDeviceOSVersion() { return "14"; }
    public static float getDeviceTimeZone() { return 5.5f; }
    public static String getMacAddress() { return "02:00"; }
    public static String getAppVersion() { return "2.5"; }
    public static String getAppDisplayName() { return "Title"; }
    public static String getAppBundleID() { return "org.kivo"; }
    public static String getHttpUserAgent() { return "Agent"; }
    public static boolean getPortraitOnDevice() { return true; }
    public static boolean isNetworkAvailable() { return true; }
    public static boolean isNetworkReachability3G() { return true; }
    public static boolean isAppInstalled(String id) { return id.equals("org.kivo"); }

    public static void setKeepScreenOn(boolean on) { note(on); }
    public static void setPortraitOnDevice(boolean portrait) { note(portrait); }
    public static void openIntent(String address) { note(address); }
    public static void playVibration(int milliseconds) { note(milliseconds); }
    public static void setBadgeIconCount(int count) { note(count); }
    public static void setLocalNotification(int id, String title, String text, int a, int b) {
        note(id, title, text, a, b);
    }
    public static void clearLocalNotification(int id, String title, String text, int a, int b) {
        note(id, title, text, a, b);
    }
    public static void clearAllLocalNotification() { note(); }
    public static void runSystemGC() { note(); }
    public static void unregistNetworkStateReceiver() { note(); }
    public static void initGDPR() { note(); }

    /** Answers from a Java thread, as a phone's receiver does. */
    public static void registNetworkStateReceiver() throws InterruptedException {
        Thread receiver = new Thread(KarvelHelperEx::nativeChangedNetworkState);
        receiver.start();
        receiver.join();
    }
}
