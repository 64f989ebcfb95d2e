#include "features/shared/serialnumbers/serialnumber_availability.h"

#include "foundation/exceptions.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

QString serialnumberAvailabilityErrorText(AvailabilityTypeENUM availabilityType)
{
    return availabilityType == AvailabilityTypeENUM::receive
        ? t().serialnumberAlreadyExistsOnWarehouse()
        : t().serialnumberValidationErrorNotFoundOnWarehouse();
}

QString serialnumberCheckFailureText(
    AvailabilityTypeENUM availabilityType, const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const VadiVoruDovAviviruvi &refusal) {
        // Only a client error is the backend's word on the number; a server
        // fault is no answer about it.
        if (refusal.apiException().statusCode() < 500)
            return serialnumberAvailabilityErrorText(availabilityType);
    } catch (...) {
    }
    return exceptionMessage(failure);
}
