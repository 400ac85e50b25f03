// The record server's base address (scheme://host[:port]), a setting with a built-in default under
// a reserved name that never resolves, so that without a configured server every request fails
// fast and the boards stay empty.
#pragma once

#include <string>

namespace RecordServer {

// "https://records.quillborn.invalid".
const char* DefaultAddress();
// The address requests go to: the default until SetAddress accepts another.
const std::string& Address();
// Takes an http or https URL with a host and at most a port (a single trailing "/" is allowed).
// Anything else (other schemes, no host, user information, a path, query or fragment, blanks or
// control characters) is refused with one log line, keeping the address as it was.
bool SetAddress(const std::string& url);

}  // namespace RecordServer
