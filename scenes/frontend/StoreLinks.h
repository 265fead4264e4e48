// The main menu's store links, built from the build settings: the app's details page
// and the publisher's page, each with its query value percent-encoded.
#pragma once

#include <string>
#include <string_view>

// Percent-encodes everything but the unreserved characters (letters, digits, "-._~"),
// byte by byte, so "Tidy House Games" becomes "Tidy%20House%20Games".
std::string percentEncode(std::string_view text);

// "https://" + host + path + "?id=" + the encoded value.
std::string storePageUrl(std::string_view host, std::string_view path, std::string_view id);

// The pages of this build's store host, package id and publisher name.
std::string appDetailsUrl();
std::string developerPageUrl();
