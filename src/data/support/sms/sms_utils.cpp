/*
 * Measures a text as an SMS. One pass counts code points and, as long as each character is in one
 * of the two GSM sets, septets; the first character outside them turns the whole text into
 * Unicode. The counts then give the number of parts, from which capacity() takes its figure.
 */
#include "data/support/sms/sms_utils.h"

#include <QSet>

namespace {

// The basic table of the GSM 03.38 default alphabet, without its escape code.
const QSet<char32_t> &basicSet()
{
    static const QSet<char32_t> set = [] {
        QSet<char32_t> s;
        const char32_t *table
            = U"@£$¥èéùìòÇ\nØø\rÅåΔ_ΦΓΛΩΠΨΣΘΞÆæßÉ !\"#¤%&'()*+,-./0123456789:;<=>?"
              U"¡ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÑÜ§¿abcdefghijklmnopqrstuvwxyzäöñüà";
        for (const char32_t *p = table; *p; ++p)
            s.insert(*p);
        return s;
    }();
    return set;
}

// Escape plus character; the extension table's form feed is not offered.
bool inExtensionSet(char32_t c)
{
    switch (c) {
    case U'^':
    case U'{':
    case U'}':
    case U'\\':
    case U'[':
    case U'~':
    case U']':
    case U'|':
    case U'€':
        return true;
    default:
        return false;
    }
}

int divideRoundingUp(int n, int d)
{
    return (n + d - 1) / d;
}

} // namespace

namespace SmsUtils {

SmsMetrics calculateSmsMetrics(const QString &text)
{
    int codePoints = 0;
    int septets = 0;
    bool gsm7 = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A lone half of a surrogate pair stays as it is; being in neither set, it makes the text
        // Unicode.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        ++codePoints;
        // Septets no longer matter, but the code points must still be counted to the end.
        if (!gsm7)
            continue;
        if (basicSet().contains(c))
            septets += 1;
        else if (inExtensionSet(c))
            septets += 2;
        else
            gsm7 = false;
    }
    // An empty text is one part; 161 septets are (161 + 152) / 153 = 2.
    if (gsm7)
        return { true, codePoints, septets <= 160 ? 1 : divideRoundingUp(septets, 153) };
    return { false, codePoints, codePoints <= 70 ? 1 : divideRoundingUp(codePoints, 67) };
}

int capacity(const SmsMetrics &m)
{
    if (m.isGsm7)
        return m.segmentCount <= 1 ? 160 : 153 * m.segmentCount;
    return m.segmentCount <= 1 ? 70 : 67 * m.segmentCount;
}

} // namespace SmsUtils
