/*
 * Passes a share to a static Java method and returns its answer; the anchor rectangle is ignored
 * here.
 */
#include "online/services/SnsManager.h"

#include "engine/core/Jni.h"

bool SnsManager::sendImageShare(const std::string& title, const std::string& text,
                                const std::string& imagePath, const engine::Rect&) const {
    return engine::jni::callStatic(kShareClass, "openShareLink", title, text, imagePath);
}
