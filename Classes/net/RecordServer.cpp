/*
 * Keeps the one base address that requests go to and replaces it only with a URL that passes every
 * check. SetAddress gives the text to normalized, which takes off the scheme, one trailing slash
 * and the port, has the host checked and returns either the rebuilt address or a reason to log.
 * The stored form does not end in "/", so a path that begins with one can be appended directly.
 */
#include "net/RecordServer.h"

#include <cctype>
#include <optional>

#include "engine/base/Log.h"

namespace RecordServer {

namespace {

constexpr const char* kDefault = "https://records.quillborn.invalid";
constexpr const char* kSchemes[] = {"http://", "https://"};
constexpr long kLastPort = 65535;

std::string& current() {
    static std::string address = kDefault;
    return address;
}

std::string lowered(std::string text) {
    // The cast is needed because tolower is undefined for a negative char other than EOF.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool isHostNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

bool isAddressChar(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
}

// A host name (letters, digits, "-", ".") or a bracketed IPv6 address, lower-cased.
std::optional<std::string> checkedHost(const std::string& host) {
    if (host.empty()) return std::nullopt;
    if (host.front() == '[') {
        // "[]" is refused by the length test; the loop then looks only at what stands between the
        // brackets.
        if (host.size() < 3 || host.back() != ']') return std::nullopt;
        for (size_t i = 1; i + 1 < host.size(); ++i) {
            if (!isAddressChar(host[i])) return std::nullopt;
        }
        return lowered(host);
    }
    for (char c : host) {
        if (!isHostNameChar(c)) return std::nullopt;
    }
    if (host.front() == '.' || host.front() == '-') return std::nullopt;
    return lowered(host);
}

// 1-65535 in decimal digits.
bool isPort(const std::string& port) {
    // At most five digits keep the value at 99999 or less, so the sum below cannot overflow before
    // the range is tested.
    if (port.empty() || port.size() > 5) return false;
    long value = 0;
    for (char c : port) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + (c - '0');
    }
    return value >= 1 && value <= kLastPort;
}

// The address in its plain form (lower-case scheme and host, no trailing "/"), or why not.
std::optional<std::string> normalized(const std::string& url, std::string& why) {
    const std::string lower = lowered(url);
    const char* scheme = nullptr;
    for (const char* s : kSchemes) {
        if (lower.rfind(s, 0) == 0) scheme = s;
    }
    if (!scheme) {
        why = "only http:// and https:// addresses are used";
        return std::nullopt;
    }
    // Lowering keeps the length, so the scheme found in the lowered copy can be cut from the
    // original text.
    std::string rest = url.substr(std::char_traits<char>::length(scheme));
    // Only one slash is taken off; a second one stays and is refused below as a path.
    if (!rest.empty() && rest.back() == '/') rest.pop_back();
    if (rest.find_first_of("@") != std::string::npos) {
        why = "user information is not sent";
        return std::nullopt;
    }
    if (rest.find_first_of("/?#") != std::string::npos) {
        why = "the address takes no path, query or fragment";
        return std::nullopt;
    }
    std::string host = rest;
    std::string port;
    size_t colon = rest.rfind(':');
    // A last colon with "]" after it belongs to the bracketed address, not to a port. "[a::b]"
    // stays whole, while "[a::b]:80" splits into "[a::b]" and "80".
    if (colon != std::string::npos && rest.find(']', colon) == std::string::npos) {
        host = rest.substr(0, colon);
        port = rest.substr(colon + 1);
        if (!isPort(port)) {
            why = "the port must be 1-65535";
            return std::nullopt;
        }
    }
    std::optional<std::string> checked = checkedHost(host);
    if (!checked) {
        why = host.empty() ? "there is no host" : "the host is not a host name or address";
        return std::nullopt;
    }
    // The port's digits are kept as typed: "0080" passes as 80 but stays "0080".
    return std::string(scheme) + *checked + (port.empty() ? "" : ":" + port);
}

}  // namespace

const char* DefaultAddress() {
    return kDefault;
}

const std::string& Address() {
    return current();
}

bool SetAddress(const std::string& url) {
    std::string why;
    std::optional<std::string> address = normalized(url, why);
    if (!address) {
        eng::log("record server: \"%s\" refused (%s); keeping %s", eng::printable(url).c_str(),
                 why.c_str(), current().c_str());
        return false;
    }
    current() = *address;
    return true;
}

}  // namespace RecordServer
