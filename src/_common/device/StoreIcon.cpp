// The one operation of PlatformManager that needs the web, which the network layer provides.

#include <string_view>

#include "_common/AppSettings.h"
#include "_common/device/PlatformManager.h"
#include "_common/text/UrlText.h"

namespace {

/// Drops the text up to and including the marker; false, changing nothing, when there is none.
bool skipPast(std::string_view& text, std::string_view marker) {
    const std::size_t position = text.find(marker);
    if (position == std::string_view::npos) return false;
    text.remove_prefix(position + marker.size());
    return true;
}

std::string findIconUrl(std::string_view page, const std::string& appId) {
    const bool hasEntry = skipPast(page, "data-docid=\"" + appId + "\"") || skipPast(page, "class=\"dQrBL\"");
    if (!hasEntry || !skipPast(page, "<img") || !skipPast(page, "src=\"")) return {};
    const std::string address(page.substr(0, page.find('"')));
    return address.starts_with("//") ? "https:" + address : address;
}

}  // namespace

std::string PlatformManager::getAppIconUrl(const std::string& appId) const {
    if (!_fnFetchPage) return {};
    const std::optional<std::string> page =
        _fnFetchPage(AppSettings::get().storeWebUrl + "/store/apps/details?id=" + URLencode(appId));
    return page ? findIconUrl(*page, appId) : std::string();
}
