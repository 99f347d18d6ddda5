#include "java/ShareClass.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "java/VirtualMachine.h"

namespace java {

ShareClass::ShareClass(VirtualMachine& machine, std::string folder, std::function<void(bool)> onShared)
    : _machine(machine), _folder(std::move(folder)) {
    _machine.define(kName, "openShareLink",
                    [this, onShared = std::move(onShared)](const std::string& title, const std::string& text,
                                                           const std::string& imagePath) {
                        onShared(write(title, text, imagePath));
                    });
}

ShareClass::~ShareClass() {
    _machine.removeClass(kName);
}

bool ShareClass::write(const std::string& title, const std::string& text,
                       const std::string& imagePath) const {
    std::error_code shownByTheWrite;
    std::filesystem::create_directories(_folder, shownByTheWrite);

    std::string stem;
    for (int number = 1; stem.empty() || engine::files::exists(stem + ".txt"); ++number) {
        stem = _folder + "share-" + std::to_string(number);
    }
    if (!engine::files::write(stem + ".txt", title + "\n\n" + text + '\n')) return false;
    if (imagePath.empty()) return true;
    const auto image = engine::files::read(imagePath);
    return image &&
           engine::files::write(stem + std::filesystem::path(imagePath).extension().string(), *image);
}

}  // namespace java
