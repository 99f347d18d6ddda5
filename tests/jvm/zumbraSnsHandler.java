package com.zumbra.zumbraSDK.sns;

import static probe.Calls.note;

/** The share handler as a phone declares it. */
public final class zumbraSnsHandler {
    public static void openShareLink(String title, String text, String image) { note(title, text, image); }
}
