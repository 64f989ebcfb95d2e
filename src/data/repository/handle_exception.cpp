#include "data/repository/handle_exception.h"

#include "foundation/error_reporter.h"
#include "foundation/exceptions.h"

#include <QLoggingCategory>

#include <typeinfo>

namespace {
Q_LOGGING_CATEGORY(lcHandleException, "handleException")
}

void handleException(std::exception_ptr error, const QString &stackTrace)
{
    try {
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
        VadiVoruDovAviviruvi wrapped(e);
        qCDebug(lcHandleException).noquote() << wrapped.toString() << e.toString() << "\n"
                                             << stackTrace;
        throw wrapped;
    }
}

void handleException(std::exception_ptr error)
{
    handleException(std::move(error), currentStackTrace());
}
