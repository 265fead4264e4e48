/*
 * Builds the two store addresses by joining a host, a fixed path and an encoded id, with host and
 * id taken from the build settings.
 */
#include "scenes/frontend/StoreLinks.h"

#include "host/BuildSettings.h"

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string percentEncode(std::string_view text) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char ch : text) {
        // A plain char may be signed, and a negative value shifted right would index outside
        // kHexDigits.
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            encoded += ch;
        } else {
            encoded += '%';
            // The high half comes first: '&' is 0x26, so it becomes %26.
            encoded += kHexDigits[c >> 4];
            encoded += kHexDigits[c & 0x0F];
        }
    }
    return encoded;
}

std::string storePageUrl(std::string_view host, std::string_view path, std::string_view id) {
    std::string url = "https://";
    url += host;
    url += path;
    url += "?id=";
    // Only the id is encoded; host and path go in as given, so the path keeps its slashes.
    url += percentEncode(id);
    return url;
}

std::string appDetailsUrl() {
    return storePageUrl(buildSettings::storeHost, "/store/apps/details", buildSettings::packageId);
}

std::string developerPageUrl() {
    return storePageUrl(buildSettings::storeHost, "/store/apps/developer", buildSettings::publisherName);
}
