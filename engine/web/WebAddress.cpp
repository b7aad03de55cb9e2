/*
 * Writes file addresses and reduces addresses to origins that can be compared as plain strings.
 */
#include "engine/web/WebAddress.h"

#include <glib.h>

namespace Engine::WebAddress {

std::string OfFile(const std::filesystem::path& file) {
    // The conversion accepts absolute paths only; a failure gives an empty string.
    g_autofree char* address =
        g_filename_to_uri(std::filesystem::absolute(file).lexically_normal().c_str(), nullptr, nullptr);
    return address != nullptr ? address : "";
}

std::string Origin(const std::string& address) {
    const auto flags = static_cast<GUriFlags>(G_URI_FLAGS_PARSE_RELAXED | G_URI_FLAGS_ENCODED);
    g_autoptr(GUri) uri = g_uri_parse(address.c_str(), flags, nullptr);
    if (uri == nullptr) {
        return "";
    }
    const std::string scheme = g_uri_get_scheme(uri);
    if (scheme == "file") {
        return "file://";
    }
    if ((scheme != "http" && scheme != "https") || g_uri_get_host(uri) == nullptr) {
        return "";
    }
    g_autofree char* host = g_ascii_strdown(g_uri_get_host(uri), -1);
    // GLib gives -1 for a port that is not written, so http with host Shop and no port becomes
    // shop:80, equal to the written form.
    const int usualPort = scheme == "http" ? 80 : 443;
    return scheme + "://" + host + ":" + std::to_string(g_uri_get_port(uri) < 0 ? usualPort : g_uri_get_port(uri));
}

} // namespace Engine::WebAddress
