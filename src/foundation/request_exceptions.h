#pragma once
// Requests refused before they are sent, because sending them would go
// somewhere the caller did not mean or carry credentials in the clear.

#include "foundation/exceptions.h"

// An id that cannot stand in a request path: empty, "." or "..", each of
// which would change the route the request goes to. The screens show a text
// of their own for it.
class InvalidPathIdException : public AppException {
public:
    explicit InvalidPathIdException(const QString &id);
};

// An environment address that would carry passwords and tokens in the clear:
// anything but https, except http to a loopback host.
class InsecureEnvironmentAddressException : public AppException {
public:
    explicit InsecureEnvironmentAddressException(const QString &address);
};
