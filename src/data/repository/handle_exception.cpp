/*
 * Translates a caught API failure and classifies failures afterwards. FailureMapping passes what
 * it caught to handleException, which leaves only by throwing; code that holds the resulting
 * exception can then put it to the two predicates, which answer false for a null pointer.
 */
#include "data/repository/handle_exception.h"

#include "foundation/error_reporter.h"
#include "foundation/exceptions.h"

#include <QLoggingCategory>

#include <typeinfo>

namespace {
// With QtInfoMsg as the threshold, the debug line below stays silent until a logging rule enables
// it.
Q_LOGGING_CATEGORY(lcHandleException, "zadu.data.errors", QtInfoMsg)
}

void handleException(std::exception_ptr error, const QString &stackTrace)
{
    try {
        // Rethrowing makes the stored type visible to the catch clause; a type it does not match
        // leaves from here unchanged.
        std::rethrow_exception(error);
    } catch (const ApiException &e) {
        // Only the API's own exception is mapped; a subclass travels on as it is.
        if (typeid(e) != typeid(ApiException))
            throw;
        const auto apiError = e.apiError();
        if (apiError && apiError->code == u"ErrInvalidToken") {
            ErrorReporter::instance().captureException(e.toString(), stackTrace);
            throw InvalidDeviceTokenException::instance();
        }
        // Code and message go into one arg() call, so a "%3" inside the code is not taken for a
        // placeholder.
        VadiVoruDovAviviruvi wrapped(e);
        // One line per refusal: a wrong PIN is an everyday answer, not a
        // fault worth a stack trace on standard error.
        qCDebug(lcHandleException).noquote()
            << QStringLiteral("The backend refused the request: status %1, code %2, message %3")
                   .arg(e.statusCode())
                   .arg(wrapped.errorCode().value_or(QStringLiteral("null")),
                       wrapped.errorMessage().value_or(QStringLiteral("null")).simplified());
        throw wrapped;
    }
}

void handleException(std::exception_ptr error)
{
    handleException(std::move(error), currentStackTrace());
}

bool isRefusedWith(const std::exception_ptr &failure, const QString &code)
{
    // std::rethrow_exception must not be given a null pointer.
    if (!failure)
        return false;
    try {
        std::rethrow_exception(failure);
    } catch (const VadiVoruDovAviviruvi &e) {
        // The code is optional: a refusal without one matches nothing, not even an empty string.
        return e.errorCode() == code;
    } catch (...) {
        return false;
    }
}

bool isUnansweredFailure(const std::exception_ptr &failure)
{
    if (!failure)
        return false;
    // A status of 0 or below counts as no answer: 0 and 503 give true, 404 and 500 give false.
    const auto gatewayOrNone
        = [](int status) { return status <= 0 || status == 502 || status == 503 || status == 504; };
    try {
        std::rethrow_exception(failure);
    } catch (const NoInternetConnectionException &) {
        return true;
    } catch (const VadiVoruDovAviviruvi &e) {
        return gatewayOrNone(e.apiException().statusCode());
    } catch (const ApiException &e) {
        // Takes an ApiException that was never mapped, such as a subclass that handleException let
        // through.
        return gatewayOrNone(e.statusCode());
    } catch (...) {
        return false;
    }
}
