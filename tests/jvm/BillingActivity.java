package com.zumbra.zumbraSDK;

import static probe.Calls.note;

/** The billing class as a phone declares it. A product's id says how its purchase ends. */
public final class BillingActivity {
    public static native void nativeIAPAlready(String product, String order);
    public static native void nativeIAPRestoreItem(String product);
    public static native void nativeIAPRestored(boolean ok);
    public static native void nativeIAPComplete(String product, String order, boolean ok);
    public static native void nativeIAPCancel();

    public static void setBillingKey(String key) { note(key.length()); }
    public static void addIAPInfo(String product, boolean consumable) { note(product, consumable); }
    public static void updatePriceInfoIAP() { note(); }
    public static String getPriceIAP(String product) { return product.equals("sold") ? "\u20A91,000" : null; }
    public static String getPurchaseJsonIAP(String product) { return "{\"purchaseState\":0}"; }

    public static void buyPurchaseIAP(String product) throws InterruptedException {
        answer(() -> {
            switch (product) {
                case "sold" -> nativeIAPComplete(product, "order", true);
                case "owned" -> nativeIAPAlready(product, null);
                case "failed" -> nativeIAPComplete(null, null, false);
                default -> nativeIAPCancel();
            }
        });
    }

    public static void restorePurchaseIAP() throws InterruptedException {
        answer(() -> {
            nativeIAPRestoreItem("sold");
            nativeIAPRestored(true);
        });
    }

    private static void answer(Runnable result) throws InterruptedException {
        Thread store = new Thread(result);
        store.start();
        store.join();
    }
}
