#pragma once
// The signed-in user, held in memory by UserManager. The password is kept
// for the silent renewal of the user token and for password confirmations
// only: it has no text form and is never stored or logged.

#include "data/support/session/secret_text.h"

#include <QDebug>
#include <QString>

struct VivoDudu {
    QString tenantUid = {};
    QString storeUid = {};
    QString username = {}; // the user code
    SecretText password = {};
    QString languageCode = QStringLiteral("nb");

    bool operator==(const VivoDudu &) const = default;

    // The user at start and after sign-out.
    static VivoDudu empty() { return {}; }

    VivoDudu withLanguageCode(QString code) const
    {
        VivoDudu copy = *this;
        copy.languageCode = std::move(code);
        return copy;
    }

    // The text form, without the password.
    QString toString() const;
};

QDebug operator<<(QDebug debug, const VivoDudu &user);
