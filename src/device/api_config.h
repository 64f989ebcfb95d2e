#pragma once
// Where requests go and how they introduce themselves, read afresh from the
// current device link on every call.

#include <QString>

#include <optional>

class ApiConfig {
public:
    static ApiConfig &instance();

    // The environment address without its last three characters when it ends
    // in "/vx" (any case); otherwise the address + "/" + the link's version.
    // Throws std::logic_error when no device link is loaded, and
    // InsecureEnvironmentAddressException when the link's address may not
    // carry credentials (see isSecureEnvironmentUrl), is not a plain
    // backend address (see isPlainEnvironmentUrl) or its version is not a
    // plain path segment (see isPlainEnvironmentVersion).
    QString getBaseUrl() const;
    QString getUserAgent() const;

    // The pure rule of getBaseUrl().
    static QString baseUrlFor(const QString &environmentUrl, const QString &environmentVersion);

    // Whether an environment address may carry passwords and tokens: https,
    // or http to a loopback host (the stand-in backend on this machine).
    static bool isSecureEnvironmentUrl(const QString &environmentUrl);
    // Whether a device link's address is one that paths may be joined to:
    // an http or https origin with at most a path, with
    // no user information, query or fragment and no "." or ".." segment.
    // A kept address that is not would send the device's token elsewhere
    // on the backend than the client means.
    static bool isPlainEnvironmentUrl(const QString &environmentUrl);
    // Whether a device link's API version is one path segment as the
    // backend names its versions ("v2"): letters, digits, "-", "_" and "."
    // but no "." or ".." segment, so nothing in it that a server reads as
    // another path, a query, a fragment or an escape.
    static bool isPlainEnvironmentVersion(const QString &environmentVersion);
    // All three rules: what requests and token renewals are sent to.
    static bool isSendableEnvironment(
        const QString &environmentUrl, const QString &environmentVersion);

private:
    ApiConfig() = default;
};
