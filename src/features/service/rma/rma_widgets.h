#pragma once
// Small parts shared by the RMA screens: the status chip (the list and the
// dialog), and the line breaking of the references' tooltips.

#include "data/support/enums/catalogue_client_enums.h"

#include <QString>

class GlobalChipWidget;

GlobalChipWidget *rmaOrderStatusChip(RMAOrderStatusResponseENUM status, bool dense = false);

// Lines of about 20 code units: a word crossing the 20th position stays
// whole on its line; only a run of more than 20 without a blank is cut.
// Each line is trimmed; the result ends without a line feed.
QString splitStringIntoLines(const QString &text);
