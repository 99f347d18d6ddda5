#pragma once

#include <string>
#include <utility>

#include "online/services/iapManager.h"

/// Notes what a purchase delegate is told: "credit(3,key,3000,order)success()".
class PurchaseLog final : public iapManagerDelegate {
public:
    /// What was noted since the last time.
    std::string take() { return std::exchange(_calls, {}); }

    void productReady() override { _calls += "ready()"; }
    void buyIAPSucc() override { _calls += "success()"; }
    void buyIAPError() override { _calls += "error()"; }
    void iapSendInfo(int index, const std::string& key, int price, const std::string& order) override {
        _calls +=
            "credit(" + std::to_string(index) + ',' + key + ',' + std::to_string(price) + ',' + order + ')';
    }

private:
    std::string _calls;
};
