#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <time.h>

// Pins the process time zone so that local-time results are reproducible.
inline void pinTimeZone(const char *zone)
{
    qputenv("TZ", QByteArray(zone));
    tzset();
}
