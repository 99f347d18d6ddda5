#include "_common/device/HelperNatives.h"

#include "_common/device/PlatformManager.h"
#include "_common/storage/PathManager.h"
#include "engine/core/Jni.h"
#include "engine/core/Scheduler.h"

using engine::jni::toString;

void Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeSetInternalPath(JNIEnv* env, jclass, jstring path) {
    engine::runOnMainThread(
        [path = toString(env, path)] { PathManager::getInstance()->setInternalPath(path); });
}

void Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeSetExternalPath(JNIEnv* env, jclass, jstring path) {
    engine::runOnMainThread(
        [path = toString(env, path)] { PathManager::getInstance()->setSDCardPath(path); });
}

void Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeChangedNetworkState(JNIEnv*, jclass) {
    PlatformManager::onNetworkStatusChanged();
}

void Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeApkExpansionFilePath(JNIEnv* env, jclass, jstring path) {
    PlatformManager::getInstance()->setApkExpansionFilePath(toString(env, path));
}
