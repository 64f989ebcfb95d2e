#pragma once
// The availability check that both serial-number dialogs make, and what a
// failure of it means. A refusal from the backend is its answer about the
// stock; a check that never got an answer (no connection, a server fault)
// says nothing about the number, so it must neither accept nor refuse it.

#include "data/models/stock/warehouse_model.h"

#include <QString>

#include <exception>

// The refusal's text for the kind of movement.
QString serialnumberAvailabilityErrorText(AvailabilityTypeENUM availabilityType);

// The text to show for a failed check: the refusal's text when the backend
// refused the number, else the failure's own localized text (the user may
// try again).
QString serialnumberCheckFailureText(
    AvailabilityTypeENUM availabilityType, const std::exception_ptr &failure);
