#pragma once
// The localized message of a failure that may carry secrets the operation
// sent (a gift card's CVC echoed back in the backend's message, or in the
// text of an unexpected error): every secret is masked before the text
// reaches the state, a banner or the error report.

#include <QString>
#include <QStringList>

#include <exception>

QString secretSafeExceptionMessage(const std::exception_ptr &error, const QStringList &secrets);

// The text with every non-empty secret masked.
QString withSecretsMasked(QString text, const QStringList &secrets);
