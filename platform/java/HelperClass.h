#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "java/DeviceProfile.h"

namespace java {

class VirtualMachine;

/// The application's helper class, answered for a desktop, for as long as this object lives.
/// A desktop has no vibrator, icon badge, notification tray or store, and nothing may leave the machine,
/// so requests for those are only noted.
class HelperClass {
public:
    static constexpr const char* kName = "com/zumbra/zumbraSDK/KarvelHelperEx";

    explicit HelperClass(VirtualMachine& machine, DeviceProfile profile = {});
    ~HelperClass();

    /// To be changed only while no other thread calls the class.
    DeviceProfile& profile() { return _profile; }

    /// True at first. A change is reported to the library while it has a receiver registered.
    void setNetworkAvailable(bool available);

    /// Tells the library where the application's storage is, as a phone does at launch.
    void reportStorage(const std::string& internalFolder, const std::string& externalFolder);

    /// The noted requests, oldest first, each its method's name and arguments: "playVibration 30".
    std::vector<std::string> requests() const;

private:
    void defineFacts();
    void defineNetwork();
    template <class... Parameters>
    void defineRequest(const char* name);

    VirtualMachine& _machine;
    DeviceProfile _profile;
    std::atomic<bool> _portrait = true;
    std::atomic<bool> _networkAvailable = true;
    std::atomic<bool> _reportsNetwork = false;
    mutable std::mutex _requestsMutex;
    std::vector<std::string> _requests;
};

}  // namespace java
