#pragma once
// How long an SMS is: texts in the GSM 03.38 alphabet count in septets (160
// in one message, 153 per part of a longer one), others as Unicode (70, 67).

#include <QString>

struct SmsMetrics {
    bool isGsm7 = true;
    int characterCount = 0; // code points of the text
    int segmentCount = 1;

    bool operator==(const SmsMetrics &) const = default;
};

namespace SmsUtils {
SmsMetrics calculateSmsMetrics(const QString &text);
// The capacity the composer shows: 160 or 153 per part, 70 or 67 for Unicode.
int capacity(const SmsMetrics &metrics);
} // namespace SmsUtils
