#pragma once
// The backends a device can be linked against. The production backend is
// where the link form sends a device by default; the others are reached by
// a shortcut word typed into the connect-to-another-server dialog. Every
// address is a setting ("backend/<name>Url"); the environment variable
// ZADU_<NAME>_URL wins over it, so a developer can point a build at the
// stand-in backend without touching the preference store (scripts/run does).

#include "data/support/validators/form_validator.h"

#include <QString>

#include <optional>

QString productionBackendUrl();

// The lower-cased text compared with "stage", "local", "norvofi",
// "norvono", "norvodk" and "norvose" in that order; nothing for any other
// text ("local " with its space included).
std::optional<QString> environmentUrlForShortcut(const QString &text);

// Empty: fieldIsRequired. Not an absolute address (no scheme, or with a
// fragment): invalidUrl. An address that would carry passwords and tokens
// unencrypted (plain HTTP to anything but this machine): refused as well.
ValidationResult validateEnvironmentUrl(const QString &text);

// Plain HTTP to a loopback host: allowed for the stand-in backend, but the
// screens say that the connection is not encrypted.
bool isUnencryptedEnvironmentUrl(const QString &text);
