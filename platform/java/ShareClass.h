#pragma once

#include <functional>
#include <string>

namespace java {

class VirtualMachine;

/// The application's share handler, for as long as this object lives. Each share becomes "share-N.txt" in a
/// folder, with a copy of its picture beside it.
class ShareClass {
public:
    static constexpr const char* kName = "com/zumbra/zumbraSDK/sns/zumbraSnsHandler";

    /// `onShared` hears, on the thread that called the class, whether the share was written.
    ShareClass(VirtualMachine& machine, std::string folder, std::function<void(bool written)> onShared);
    ~ShareClass();

    /// Ends with "/".
    const std::string& folder() const { return _folder; }

private:
    bool write(const std::string& title, const std::string& text, const std::string& imagePath) const;

    VirtualMachine& _machine;
    std::string _folder;
};

}  // namespace java
