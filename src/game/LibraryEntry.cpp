/*
 * Prepares the native side before Java code calls it. On the desktop, loadLibrary binds the native
 * functions to the helper class by name and then runs the same JNI_OnLoad that a Java machine
 * calls when it loads a library.
 */
#include "game/LibraryEntry.h"

#include "_common/device/HelperNatives.h"
#include "_common/device/PlatformManager.h"
#include "engine/core/Jni.h"
#include "java/VirtualMachine.h"
#include "online/services/ServiceNatives.h"

namespace {

void linkHelperNatives(java::VirtualMachine& machine) {
    const auto link = [&](const char* name, auto function) {
        machine.linkNative(PlatformManager::kHelperClass, name, function);
    };
    // Each name must equal that of the native method declared in the Java class, since the binding
    // goes by this text.
    link("nativeSetInternalPath", Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeSetInternalPath);
    link("nativeSetExternalPath", Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeSetExternalPath);
    link("nativePerformDeviceOrientation",
         Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativePerformDeviceOrientation);
    link("nativeChangedNetworkState", Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeChangedNetworkState);
    link("nativeApkExpansionFilePath", Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeApkExpansionFilePath);
}

}  // namespace

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::jni::setVm(vm);
    // Now, because a native may need it on a Java thread, where no singleton can be created safely.
    PlatformManager::getInstance();
    return JNI_VERSION_1_6;
}

void loadLibrary(java::VirtualMachine& machine) {
    linkHelperNatives(machine);
    linkServiceNatives(machine);
    // Comes last, so that the natives are already bound when the start-up code runs.
    JNI_OnLoad(machine.vm(), nullptr);
}
