/*
 * Builds the local services around one shared screen, installs them as the current ones and takes
 * them down again. The store and share classes come back here through callbacks, which turn their
 * requests into dialogs.
 */
#include "services/local/LocalServices.h"

#include "engine/core/Files.h"
#include "services/local/screen/Look.h"

using engine::files::writableFolder;

namespace services {

LocalServices::LocalServices(java::VirtualMachine& machine, Options options)
    : _screen(std::move(options.translate)),
      _ads(_screen),
      _analytics(writableFolder() + "services/analytics.log"),
      _remoteConfig(writableFolder() + "remote_config.json"),
      _games(writableFolder() + "services/", std::move(options.lobby), _screen),
      _billing(machine, std::bind_front(&LocalServices::showCheckout, this)),
      _share(machine, writableFolder() + "shares/", std::bind_front(&LocalServices::showShared, this)) {
    // Comes last, when every service that the set refers to has been constructed.
    install(&_services);
}

LocalServices::~LocalServices() {
    // Another set may have been installed since, and that one must stay. Uninstalling precedes
    // settling, so callbacks that run meanwhile no longer find this set as the current one.
    if (current() == &_services) install(nullptr);
    settle();  // A score that was submitted just before quitting is kept.
}

void LocalServices::settle() {
    _ads.settle();
    _analytics.settle();
    _remoteConfig.settle();
    _games.settle();
    _billing.settle();
}

// Turns the buyer's choice into the answer: accepting gives true, closing gives false. Each
// handler owns a copy of `answer`, since the dialog outlasts this call.
void LocalServices::showCheckout(const std::function<void(bool)>& answer) {
    _screen.show({.picture = look::tickPicture(),
                  .title = _screen.text("SERVICE_PURCHASE_TITLE"),
                  .body = _screen.text("SERVICE_PURCHASE_BODY"),
                  .acceptText = _screen.text("SERVICE_PURCHASE_ACCEPT"),
                  .closeText = _screen.text("BTN_TEXT_CANCEL"),
                  .onAccept = [answer] { answer(true); },
                  .onClose = [answer] { answer(false); }});
}

void LocalServices::showShared(bool written) {
    // The body names the share folder in both cases; only the title and the picture tell success
    // from failure.
    _screen.show({.picture = written ? look::tickPicture() : nullptr,
                  .title = _screen.text(written ? "SERVICE_SHARED" : "SERVICE_NOT_SHARED"),
                  .body = _share.folder(),
                  .closeText = _screen.text("SERVICE_CLOSE")});
}

}  // namespace services
