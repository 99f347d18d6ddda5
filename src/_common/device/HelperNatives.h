#pragma once

#include <jni.h>

// What the Java helper class calls, on a thread of its own.
extern "C" {

JNIEXPORT void JNICALL Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeSetInternalPath(JNIEnv*, jclass,
                                                                                      jstring path);
JNIEXPORT void JNICALL Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeSetExternalPath(JNIEnv*, jclass,
                                                                                      jstring path);
/// Defined with the other operations on the view, in media/PlatformManagerView.cpp.
JNIEXPORT void JNICALL
Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativePerformDeviceOrientation(JNIEnv*, jclass, jboolean portrait);
JNIEXPORT void JNICALL Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeChangedNetworkState(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeApkExpansionFilePath(JNIEnv*, jclass,
                                                                                           jstring path);
}
