/*
 * Starts the game on the desktop: the options are read, folders and settings are put in place,
 * then the Java side and the services are built and the game runs in a window. The writable folder
 * must be set before it is reported as storage, and the settings applied before the device profile
 * reads them. A failure on the main thread travels as an exception to main, which prints it and
 * returns failure.
 */
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "_common/AppSettings.h"
#include "_common/device/PlatformManager.h"
#include "_common/localization/LocalizeManager.h"
#include "desktop/Faults.h"
#include "desktop/Options.h"
#include "engine/app/Window.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "game/LibraryEntry.h"
#include "game/startup/AppEntry.h"
#include "java/HelperClass.h"
#include "java/VirtualMachine.h"
#include "services/local/LocalServices.h"
#include "ui_toolkit/extras/shaders/ShaderSprite.h"

namespace {

namespace fs = std::filesystem;

void setUpFolders(const std::string& dataDir) {
    // Found from the program's own path, not the working directory: /usr/bin/kivo leads to
    // /usr/share/kivo.
    const fs::path resources = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/kivo";
    if (!fs::is_directory(resources))
        throw std::runtime_error("the game's files are not in " + resources.string());
    engine::files::setResourceFolders({resources});

    engine::files::setWritableFolder(dataDir);
    // The process number keeps two games that start on one folder from removing each other's
    // probe, as this runs before the hold is taken.
    const std::string probe = engine::files::writableFolder() + ".probe" + std::to_string(getpid());
    if (!engine::files::write(probe, ""))
        throw std::runtime_error("cannot write to the data folder " + dataDir);
    engine::files::remove(probe);

    // Two games on one folder would overwrite each other's files. Held until the process ends, in any way.
    static const engine::files::FolderHold hold(engine::files::writableFolder());
    if (hold.isTakenElsewhere())
        throw std::runtime_error("the data folder " + dataDir + " is in use by a game that is still running");
}

void applySettings(const desktop::Options& options) {
    AppSettings& settings = AppSettings::get();
    // The parser refuses empty values, so an empty string here means that the option was not given
    // and the setting stays as it is.
    if (!options.server.empty()) settings.serverHost = options.server;
    if (options.caFile.empty()) return;
    // Resolved now, so that a later change of the working directory cannot redirect it. Reading it
    // once makes a wrong path end the start with a clear message.
    settings.caFile = fs::absolute(options.caFile);
    if (!engine::files::read(settings.caFile)) throw std::runtime_error("cannot read " + options.caFile);
}

java::DeviceProfile deviceProfile() {
    java::DeviceProfile profile = java::DeviceProfile::ofThisMachine();
    profile.packageId = AppSettings::get().packageId;
    profile.appVersion = KIVO_VERSION;
    return profile;
}

/// The game with sound. The sound card is opened only once there is a window, so that a start which fails
/// says nothing but why.
class DesktopGame final : public AppEntry {
    bool onLaunch() override {
        engine::Audio::instance().open();
        // The game itself stays clear of the toolkit's extras, and never asks for the picture.
        PlatformManager::getInstance()->setLauncherImageMaker(
            [] { return ShaderSprite::createLauncherImage(); });
        return AppEntry::onLaunch();
    }

    void onShutdown() override {
        // The reverse of onLaunch: the game shuts down while the sound is still open.
        AppEntry::onShutdown();
        engine::Audio::instance().close();
    }
};

/// Stands in for the phone, and runs the game on it.
void play(const desktop::Options& options) {
    setUpFolders(options.dataDir);
    applySettings(options);

    // Locals go in reverse order, so the game ends first and the machine outlives the helper and
    // the services built on it.
    java::VirtualMachine machine;
    java::HelperClass helper(machine, deviceProfile());
    helper.setNetworkAvailable(!options.offline);
    const services::LocalServices services(machine, {.translate = localized, .lobby = "kivo"});
    loadLibrary(machine);
    helper.reportStorage(engine::files::writableFolder(), engine::files::writableFolder());

    DesktopGame game;
    engine::runInWindow(game,
                        {.title = helper.profile().appName, .size = options.size, .iconFile = "icon.png"});
}

}  // namespace

int main(int argc, char** argv) {
    // Set before any thread can start. Exceptions on the main thread are caught below instead,
    // which unwinds play and destroys its locals; stopOnFault does not.
    std::set_terminate(desktop::stopOnFault);
    try {
        const auto options = desktop::Options::parse({argv + 1, argv + argc});
        // Help wins over version, and neither touches a folder nor opens a window.
        if (options.help) {
            std::cout << desktop::kUsage;
        } else if (options.version) {
            std::cout << "kivo " KIVO_VERSION "\n";
        } else {
            play(options);
        }
    } catch (...) {
        desktop::tellFault(std::current_exception());
        return EXIT_FAILURE;
    }
}
