#pragma once
// Requests refused before they are sent, because sending them would go
// somewhere the caller did not mean or carry credentials in the clear, and
// answers refused while they arrive.

#include "foundation/exceptions.h"

// An id that cannot stand in a request path: empty, "." or "..", each of
// which would change the route the request goes to. The screens show a text
// of their own for it.
class InvalidPathIdException : public AppException {
public:
    explicit InvalidPathIdException(const QString &id);
};

// An environment address that would carry passwords and tokens in the clear
// (anything but https, except http to a loopback host), or that would take
// the request elsewhere on the backend than the client means (a dot
// segment, a query or a fragment in the address or in the API version).
class InsecureEnvironmentAddressException : public AppException {
public:
    explicit InsecureEnvironmentAddressException(const QString &address);
};

// An answer larger than the bound of its kind: it was cut off as it
// arrived, before it could fill the memory. The screens show a text of
// their own for it, with the bound.
class ResponseTooLargeException : public AppException {
public:
    explicit ResponseTooLargeException(qint64 limitBytes);
    qint64 limitBytes() const { return m_limitBytes; }

private:
    qint64 m_limitBytes;
};
