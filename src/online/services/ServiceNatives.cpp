/*
 * Receives the calls that Java makes into native code. Billing results are converted to C++ values
 * and queued for iapManager on the main thread, while activity events go to the current device's
 * game services within the call itself. The difference follows from what they carry: converted
 * strings can wait in a queue, but JNI object references are valid only until the native call
 * returns. `linkServiceNatives` ties each of these functions to the Java class and method name it
 * serves.
 */
#include "online/services/ServiceNatives.h"

#include "_common/device/PlatformManager.h"
#include "engine/core/Jni.h"
#include "engine/core/Scheduler.h"
#include "java/VirtualMachine.h"
#include "online/services/iapManager.h"
#include "services/Services.h"

using engine::jni::toString;
using Activity = services::ActivityEvent::Kind;

namespace {

// Arguments are taken and captured by value, so the task owns its strings. Pass only converted
// values, never a jstring, which would no longer be valid when the task runs. The manager is
// looked up on the main thread, at the time the task runs.
template <class Operation, class... Arguments>
void toPurchases(Operation operation, Arguments... arguments) {
    engine::runOnMainThread([=] { (iapManager::getIns()->*operation)(arguments...); });
}

// Runs on the calling thread without a queue, because the event holds raw references from the JNI
// call. An event that arrives while there is no current device is dropped.
void toGameServices(const services::ActivityEvent& event) {
    if (services::Services* const device = services::current()) device->games.onActivityEvent(event);
}

void linkBillingNatives(java::VirtualMachine& machine) {
    // The function's type is left open because the natives differ in their parameters. Each one
    // must match its Java declaration.
    const auto link = [&](const char* name, auto function) {
        machine.linkNative(iapManager::kBillingClass, name, function);
    };
    // The text is the bare Java method name, while the function's own name also spells out package
    // and class as JNI prescribes. Renaming the method in Java means changing both.
    link("nativeIAPAlready", Java_com_zumbra_zumbraSDK_BillingActivity_nativeIAPAlready);
    link("nativeIAPRestoreItem", Java_com_zumbra_zumbraSDK_BillingActivity_nativeIAPRestoreItem);
    link("nativeIAPRestored", Java_com_zumbra_zumbraSDK_BillingActivity_nativeIAPRestored);
    link("nativeIAPComplete", Java_com_zumbra_zumbraSDK_BillingActivity_nativeIAPComplete);
    link("nativeIAPCancel", Java_com_zumbra_zumbraSDK_BillingActivity_nativeIAPCancel);
}

void linkActivityNatives(java::VirtualMachine& machine) {
    // Same scheme as for billing, but under the helper class, which is where Java declares the
    // activity methods.
    const auto link = [&](const char* name, auto function) {
        machine.linkNative(PlatformManager::kHelperClass, name, function);
    };
    link("nativeGpgsOnActivityCreated", Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeGpgsOnActivityCreated);
    link("nativeGpgsOnActivityStarted", Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeGpgsOnActivityStarted);
    link("nativeGpgsOnActivityResumed", Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeGpgsOnActivityResumed);
    link("nativeGpgsOnActivityPaused", Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeGpgsOnActivityPaused);
    link("nativeGpgsOnActivityStopped", Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeGpgsOnActivityStopped);
    link("nativeGpgsOnActivityDestroyed",
         Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeGpgsOnActivityDestroyed);
    link("nativeGpgsOnActivitySaveInstanceState",
         Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeGpgsOnActivitySaveInstanceState);
    link("nativeGpgsOnActivityResult", Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeGpgsOnActivityResult);
}

}  // namespace

void Java_com_zumbra_zumbraSDK_BillingActivity_nativeIAPAlready(JNIEnv* env, jclass, jstring productId,
                                                                jstring orderId) {
    // The strings are converted here, before the task is queued, while `env` and the references
    // are still valid on this thread.
    toPurchases(&iapManager::purchaseAlreadyOwned, toString(env, productId), toString(env, orderId));
}

void Java_com_zumbra_zumbraSDK_BillingActivity_nativeIAPRestoreItem(JNIEnv* env, jclass, jstring productId) {
    toPurchases(&iapManager::addRestoreItem, toString(env, productId));
}

void Java_com_zumbra_zumbraSDK_BillingActivity_nativeIAPRestored(JNIEnv*, jclass, jboolean ok) {
    constexpr int kRestored = 2;
    // `restoreComplete` takes a number, not a bool: 2 when the restore succeeded and 0 when it did
    // not.
    toPurchases(&iapManager::restoreComplete, ok ? kRestored : 0);
}

void Java_com_zumbra_zumbraSDK_BillingActivity_nativeIAPComplete(JNIEnv* env, jclass, jstring productId,
                                                                 jstring orderId, jboolean ok) {
    // A jboolean is an 8-bit number, so the comparison makes a real bool of it, and any value but
    // zero counts as success.
    toPurchases(&iapManager::purchaseFinished, toString(env, productId), toString(env, orderId),
                ok != JNI_FALSE);
}

void Java_com_zumbra_zumbraSDK_BillingActivity_nativeIAPCancel(JNIEnv*, jclass) {
    // Java names no product here, so the manager is told only that a purchase was cancelled.
    toPurchases(&iapManager::purchaseCancelled);
}

void Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeGpgsOnActivityCreated(JNIEnv*, jclass, jobject activity,
                                                                          jobject state) {
    // Android passes a null state when the activity starts fresh, so whoever receives the event
    // must expect one.
    toGameServices({Activity::Created, activity, state});
}

void Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeGpgsOnActivityStarted(JNIEnv*, jclass, jobject activity) {
    // Events without a bundle fill in only the kind and the activity; the other fields keep their
    // defaults.
    toGameServices({Activity::Started, activity});
}

void Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeGpgsOnActivityResumed(JNIEnv*, jclass, jobject activity) {
    toGameServices({Activity::Resumed, activity});
}

void Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeGpgsOnActivityPaused(JNIEnv*, jclass, jobject activity) {
    toGameServices({Activity::Paused, activity});
}

void Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeGpgsOnActivityStopped(JNIEnv*, jclass, jobject activity) {
    toGameServices({Activity::Stopped, activity});
}

void Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeGpgsOnActivityDestroyed(JNIEnv*, jclass,
                                                                            jobject activity) {
    toGameServices({Activity::Destroyed, activity});
}

void Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeGpgsOnActivitySaveInstanceState(JNIEnv*, jclass,
                                                                                    jobject activity,
                                                                                    jobject state) {
    // Android collects what is put into this bundle during the callback, so the services must have
    // handled the event before this returns.
    toGameServices({Activity::SaveInstanceState, activity, state});
}

void Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeGpgsOnActivityResult(JNIEnv*, jclass, jobject activity,
                                                                         jint requestCode, jint resultCode,
                                                                         jobject data) {
    // The result's intent travels in the field that holds the bundle for other events, and it may
    // be null. The two codes are both ints, so swapping them would still compile; the request code
    // comes first.
    toGameServices({Activity::Result, activity, data, requestCode, resultCode});
}

// A new native needs a line in one of these two helpers besides its definition.
void linkServiceNatives(java::VirtualMachine& machine) {
    linkBillingNatives(machine);
    linkActivityNatives(machine);
}
