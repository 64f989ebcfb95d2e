#include "l10n/formatting.h"
#include "l10n/close_confirmation.h"

#include "foundation/clock.h"
#include "foundation/error_reporter.h"
#include "foundation/exceptions.h"
#include "foundation/request_exceptions.h"

#include <QDebug>
#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <algorithm>
#include <climits>

Q_LOGGING_CATEGORY(lcFormatting, "zadu.l10n.messages", QtInfoMsg)

QString intlLocale()
{
    const QString name = t().localeName();
    return name == u"nn" ? QStringLiteral("no") : name;
}

QString currentLocale()
{
    return Localization::instance().applicationLocale();
}

QString formatDate(const QDateTime &date)
{
    return QLocale(intlLocale()).toString(date.toLocalTime().date(), QStringLiteral("dd.MM.yyyy"));
}

std::optional<QDateTime> tryParseDate(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{2})\\.(\\d{2})\\.(\\d{4})$"));
    const auto m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid())
        return std::nullopt;
    return QDateTime(date, QTime(0, 0), Qt::LocalTime);
}

QString formatDateLong(const QDateTime &date)
{
    const QLocale locale(currentLocale());
    const QDate day = date.toLocalTime().date();
    // Finnish abbreviates its month names with a dot ("jouluk."), which the
    // rule below would drop: it writes the month as a number instead.
    if (locale.language() == QLocale::Finnish)
        return locale.toString(day, QStringLiteral("ddd d.M.yyyy"));
    QString text = locale.toString(day, QStringLiteral("ddd d. MMM yyyy"));
    // Keep the dot after the day only where both names are abbreviated with one.
    text.remove(text.indexOf(u'.'), 1);
    const qsizetype last = text.lastIndexOf(u'.');
    if (last >= 0)
        text.remove(last, 1);
    return text;
}

QString formatFullDate(const QDateTime &date)
{
    return QLocale(intlLocale()).toString(date.date(), QStringLiteral("dddd d. MMMM"));
}

QString formatDateTime(const QDateTime &date)
{
    return QLocale(currentLocale())
        .toString(date.toLocalTime(), QStringLiteral("dd.MM.yyyy, HH:mm"));
}

bool isGivenDate(const QDateTime &date)
{
    if (!date.isValid() || date.toMSecsSinceEpoch() == 0)
        return false;
    const QDate day = date.toUTC().date();
    return !(day.year() == 1 && day.month() == 1 && day.day() == 1);
}

QString formatByLine(const QString &name, const QDateTime &date)
{
    const QString when = isGivenDate(date) ? formatDateTime(date) : QStringLiteral("\u2013");
    const QString who = name.trimmed();
    return who.isEmpty() ? when : who + QStringLiteral(" - ") + when;
}

QString formatTime(const QDateTime &date)
{
    return QLocale(currentLocale()).toString(date.toLocalTime().time(), QStringLiteral("HH:mm"));
}

QString formatAmount(double amount)
{
    // An empty symbol would make Qt use the locale's own, so format with a
    // stand-in symbol and take it out again.
    const QChar placeholder(0xE000);
    QString text = QLocale(currentLocale()).toCurrencyString(amount, QString(placeholder), 2);
    text.remove(placeholder);
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    return text.mid(start);
}

QString closeConfirmationText(const QString &subject)
{
    // Inside a sentence the subject is a common noun: lower case, but in
    // German, where nouns keep their capital. Where the language puts it
    // first, the sentence still starts with a capital.
    const bool nounsCapitalised = Localization::instance().languageCode() == u"de";
    QString text = t().dialogCloseConfirmationText(nounsCapitalised ? subject : subject.toLower());
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString formatCount(qint64 count)
{
    // Grouped as amounts are shown in every language (1 234 567), so that a
    // count in a sentence reads like the amounts beside it.
    QString digits = QString::number(count);
    const qsizetype start = count < 0 ? 1 : 0;
    for (qsizetype i = digits.size() - 3; i > start; i -= 3)
        digits.insert(i, u' ');
    return digits;
}

QString countedText(CountedMessage message, qint64 count)
{
    const int chooser = int(std::clamp<qint64>(count, INT_MIN, INT_MAX));
    return (t().*message)(chooser, formatCount(count));
}

QString countedRichText(CountedMessage message, qint64 count)
{
    const QChar countMark(0xE000);
    const int chooser = int(std::clamp<qint64>(count, INT_MIN, INT_MAX));
    QString text = (t().*message)(chooser, countMark).toHtmlEscaped();
    text.replace(countMark, QStringLiteral("<b>") + formatCount(count) + QStringLiteral("</b>"));
    return text;
}

QString toString(AddressFormatSeparator separator)
{
    switch (separator) {
    case AddressFormatSeparator::space:
        return QStringLiteral("AddressFormatSeparator.space");
    case AddressFormatSeparator::newline:
        return QStringLiteral("AddressFormatSeparator.newline");
    case AddressFormatSeparator::comma:
        return QStringLiteral("AddressFormatSeparator.comma");
    }
    return {};
}

QString formatAddress(const QString &streetAddress, const QString &city, const QString &postalCode,
    AddressFormatSeparator separator)
{
    const QString s = separator == AddressFormatSeparator::space ? QStringLiteral(" ")
        : separator == AddressFormatSeparator::newline           ? QStringLiteral("\n")
                                                                 : QStringLiteral(", ");
    QString text = streetAddress;
    if (!postalCode.isEmpty()) {
        if (!text.isEmpty())
            text += s;
        text += postalCode;
    }
    if (!city.isEmpty()) {
        if (!postalCode.isEmpty())
            text += u' ';
        else if (!text.isEmpty())
            text += s;
        text += city;
    }
    return text;
}

QString timeAgo(const QDateTime &date)
{
    // One whole message per unit: a count set before a lower-cased noun
    // read "vor 2 tage" in German, which inflects the noun after "vor".
    const qint64 elapsedMs = date.msecsTo(Clock::currentDateTime());
    const qint64 days = elapsedMs / (24 * 3600 * 1000);
    if (days >= 30)
        return t().monthsAgo(int(days / 30));
    if (days >= 7)
        return t().weeksAgo(int(days / 7));
    if (days >= 1)
        return t().daysAgo(int(days));
    const qint64 hours = elapsedMs / (3600 * 1000);
    if (hours >= 1)
        return t().hoursAgo(int(hours));
    const qint64 minutes = elapsedMs / (60 * 1000);
    if (minutes < 1)
        return t().justNow();
    return t().minutesAgo(int(minutes));
}

QString exceptionMessage(const std::exception &error)
{
    if (const auto *e = dynamic_cast<const VadiVoruDovAviviruvi *>(&error)) {
        const ApiException &answer = e->apiException();
        if (const auto apiError = answer.apiError())
            return apiError->message;
        // The refusal names nothing a cashier could read: our own words,
        // with the status for support; the raw text goes to the log.
        qCWarning(lcFormatting).noquote() << answer.toString();
        return t().backendRefusedRequest(answer.statusCode());
    }
    // Online, but the backend did not answer: the service is out of reach,
    // not the device's connection, and the banner's probe follows it.
    if (dynamic_cast<const BackendNoAnswerException *>(&error))
        return t().backendNoAnswerMessage();
    if (isNetworkFailureError(error))
        return t().deviceNotConnectedToInternetExceptionMessage();
    if (dynamic_cast<const InvalidPathIdException *>(&error))
        return t().invalidPathIdExceptionMessage();
    if (const auto *e = dynamic_cast<const ResponseTooLargeException *>(&error))
        return t().responseTooLarge(int(e->limitBytes() / (1024 * 1024)));
    const auto *app = dynamic_cast<const AppException *>(&error);
    ErrorReporter::instance().captureException(
        app ? app->toString() : QString::fromUtf8(error.what()), currentStackTrace());
    if (app && app->isUnreadableAnswer())
        return t().invalidServerAnswer();
    return t().somethingWentWrong();
}

bool hasOwnMessage(const std::exception &error)
{
    const auto *app = dynamic_cast<const AppException *>(&error);
    return dynamic_cast<const VadiVoruDovAviviruvi *>(&error)
        || dynamic_cast<const BackendNoAnswerException *>(&error) || isNetworkFailureError(error)
        || dynamic_cast<const InvalidPathIdException *>(&error)
        || dynamic_cast<const ResponseTooLargeException *>(&error)
        || (app && app->isUnreadableAnswer());
}

QString exceptionMessage(const std::exception_ptr &error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return exceptionMessage(e);
    } catch (...) {
    }
    ErrorReporter::instance().captureException(
        QStringLiteral("Unknown error"), currentStackTrace());
    return t().somethingWentWrong();
}
