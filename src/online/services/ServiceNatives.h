/*
 * Declares the functions that Java calls into: store results on one side, the steps of an
 * activity's life on the other. The Java runtime finds such a function by its exported name, which
 * spells out package, class and method, so a rename in Java must be repeated here. A jclass as
 * second parameter marks a static native method, so what a handler needs comes in as arguments.
 * Object arguments are local references, valid only on the calling thread and until the call
 * returns. Text has to be converted, and objects turned into global references, before they go to
 * another thread.
 */
#pragma once

#include <jni.h>

namespace java {
class VirtualMachine;
}

/// Makes the natives below known to the desktop's Java side.
void linkServiceNatives(java::VirtualMachine& machine);

// What the Java side calls, on a thread of its own.
extern "C" {

// The store's results, which are handed to the main thread.
JNIEXPORT void JNICALL Java_com_zumbra_zumbraSDK_BillingActivity_nativeIAPAlready(JNIEnv*, jclass,
                                                                                  jstring productId,
                                                                                  jstring orderId);
JNIEXPORT void JNICALL Java_com_zumbra_zumbraSDK_BillingActivity_nativeIAPRestoreItem(JNIEnv*, jclass,
                                                                                      jstring productId);
// Names no product: it carries one outcome, while restored products are reported by
// nativeIAPRestoreItem, one id a call.
JNIEXPORT void JNICALL Java_com_zumbra_zumbraSDK_BillingActivity_nativeIAPRestored(JNIEnv*, jclass,
                                                                                   jboolean ok);
// Here `ok` has to be looked at before the ids are used, since a failure comes through the same
// function as a success.
JNIEXPORT void JNICALL Java_com_zumbra_zumbraSDK_BillingActivity_nativeIAPComplete(JNIEnv*, jclass,
                                                                                   jstring productId,
                                                                                   jstring orderId,
                                                                                   jboolean ok);
JNIEXPORT void JNICALL Java_com_zumbra_zumbraSDK_BillingActivity_nativeIAPCancel(JNIEnv*, jclass);

// The life of the activity, which is passed on to the game services.
JNIEXPORT void JNICALL Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeGpgsOnActivityCreated(JNIEnv*, jclass,
                                                                                            jobject activity,
                                                                                            jobject state);
JNIEXPORT void JNICALL Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeGpgsOnActivityStarted(JNIEnv*, jclass,
                                                                                            jobject activity);
JNIEXPORT void JNICALL Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeGpgsOnActivityResumed(JNIEnv*, jclass,
                                                                                            jobject activity);
JNIEXPORT void JNICALL Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeGpgsOnActivityPaused(JNIEnv*, jclass,
                                                                                           jobject activity);
JNIEXPORT void JNICALL Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeGpgsOnActivityStopped(JNIEnv*, jclass,
                                                                                            jobject activity);
JNIEXPORT void JNICALL
Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeGpgsOnActivityDestroyed(JNIEnv*, jclass, jobject activity);
JNIEXPORT void JNICALL Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeGpgsOnActivitySaveInstanceState(
    JNIEnv*, jclass, jobject activity, jobject state);
// The result code is Android's: -1 for success, 0 for cancelled. `data` may be null, as an
// activity can finish without handing back an intent.
JNIEXPORT void JNICALL Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeGpgsOnActivityResult(
    JNIEnv*, jclass, jobject activity, jint requestCode, jint resultCode, jobject data);
}
