// Questions about web addresses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Platform::Url {

/// Percent-encodes everything but letters, digits and "-._~".
std::string Escape(std::string_view text);
std::string Unescape(std::string_view text);

/// "/", "a/" and "b" for "any://host/a/b?query", each as it is written. None unless the address is absolute.
std::vector<std::string> PathSegments(std::string_view url);

/// Whether the game may send a request there: HTTPS anywhere, or plain HTTP to this machine.
bool IsSecure(std::string_view url);

/// Whether the host is "localhost" or a loopback address.
bool IsLoopback(std::string_view url);

/// Whether scheme, host and port agree. False when either address is malformed.
bool HaveSameOrigin(std::string_view first, std::string_view second);

}  // namespace Velmora::Platform::Url
