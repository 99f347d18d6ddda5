#pragma once

#include <cstdint>
#include <string>

#include "online/api/ApiClient.h"
#include "online/app/_chargeManager.h"

namespace engine {
class Node;
}
struct _noticeItem;

/// The hooks by which this game fills in the framework's start-up and services.
class appCustomizeInfo final : public ChargeHooks {
public:
    /// Enables the languages, adds the game's texts and sets the alert hook.
    static void init();
    static void initIAP();
    static void initAudioResource();
    /// The application settings of a first start.
    static void setDefaultAppInfo();
    /// Start-up is done: applies the saved language.
    static void ready();

    static void onApplicationDidEnterBackground() {}
    /// Any thread.
    static void onApplicationWillEnterForeground();

    static void showIndicator(engine::Node* layer);
    static void hideIndicator(engine::Node* layer);

    // This game has no item that refills: it reports its count as always full.
    std::uint64_t getChargeItemValue() override;
    void addChargedItemOnTime(int) override {}
    void showChargeRemainSecs(int) override {}
    static void setFirstChargeItem(std::uint64_t) {}

    // Nor has it rewards for installations, pictures that depend on the language, or a report of its start.
    static void giveAppInstallReward(const _noticeItem&, int) {}
    static void removeLangImageCache(const std::string&) {}
    static void loadLangImageCache(const std::string&) {}
    static void sendRunFinished(bool, ServerErrorCode) {}
};
