/*
 * Turns an exception into the text to show, and decides by the exception's type whether the given
 * secrets are replaced in it first. The error is rethrown to learn that type; the masked text of
 * an unexpected one is wrapped in a new runtime_error so that exceptionMessage can word it as
 * usual.
 */
#include "features/sale/sale_cubit/sale_errors.h"

#include "foundation/exceptions.h"
#include "foundation/request_exceptions.h"
#include "foundation/secret_masking.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <stdexcept>

QString withSecretsMasked(QString text, const QStringList &secrets)
{
    for (const QString &secret : secrets) {
        // QString::replace with an empty search string would insert the mask throughout the text.
        if (!secret.isEmpty())
            text.replace(secret, secretMask.toString());
    }
    return text;
}

QString secretSafeExceptionMessage(const std::exception_ptr &error, const QStringList &secrets)
{
    if (secrets.isEmpty())
        return exceptionMessage(error);
    try {
        // Rethrowing a null exception_ptr is undefined, so a null error goes on to the last
        // return.
        if (error)
            std::rethrow_exception(error);
    } catch (const VadiVoruDovAviviruvi &refusal) {
        return withSecretsMasked(exceptionMessage(refusal), secrets);
    } catch (const InvalidPathIdException &e) {
        return exceptionMessage(e);
    } catch (const std::exception &e) {
        if (isNetworkFailureError(e))
            return exceptionMessage(e);
        // An unexpected failure is reported with its text: report the text
        // without the secrets instead.
        const auto *app = dynamic_cast<const AppException *>(&e);
        const QString text = app ? app->toString() : QString::fromUtf8(e.what());
        const std::runtime_error masked(withSecretsMasked(text, secrets).toStdString());
        const QString shown = exceptionMessage(masked);
        return app && app->isUnreadableAnswer() ? t().invalidServerAnswer() : shown;
    } catch (...) {
    }
    return exceptionMessage(error);
}
