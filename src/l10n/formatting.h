#pragma once
// Display formatting in the active language: dates, times, amounts,
// addresses, elapsed time, and the one message a screen shows for an error.

#include "l10n/localizations.h"

#include <QDateTime>
#include <QString>

#include <exception>
#include <optional>

// Locale name for formatting: the active catalogue's, with Nynorsk as "no".
QString intlLocale();
// The application locale ("da", ..., "no"); what screens format under.
QString currentLocale();

QString formatDate(const QDateTime &date); // dd.MM.yyyy, local day
std::optional<QDateTime> tryParseDate(const QString &text); // strict dd.MM.yyyy, local midnight
QString formatDateLong(const QDateTime &date); // "Tue 5 Mar 2024"
QString formatFullDate(const QDateTime &date); // "Tuesday 5. March", not converted
QString formatDateTime(const QDateTime &date); // dd.MM.yyyy, HH:mm
QString formatTime(const QDateTime &date); // HH:mm
// Whether the backend gave a date: not left out, and not its zero value
// (the epoch, or the first day of year one).
bool isGivenDate(const QDateTime &date);
// Who did something and when, as the history of a record shows it
// ("Demo Manager - 30.12.2026, 10:15"): a date not given reads "–", and a
// name not given leaves the date alone.
QString formatByLine(const QString &name, const QDateTime &date);
QString formatAmount(double amount); // 1,234.50 (no currency)
// A count inside a text, its digits grouped as amounts are ("1 234").
QString formatCount(qint64 count);

// A catalogue message worded by a count ("Found 3 orders", "Löytyi 1 tuote"):
// the count chooses the plural form and goes in as its formatted text.
using CountedMessage = QString (AppLocalizations::*)(int count, const QString &countText) const;
QString countedText(CountedMessage message, qint64 count);
// The same as rich text, the count in bold wherever the language puts it.
QString countedRichText(CountedMessage message, qint64 count);

enum class AddressFormatSeparator { space, newline, comma };
QString toString(AddressFormatSeparator separator); // "AddressFormatSeparator.space"

QString formatAddress(const QString &streetAddress, const QString &city, const QString &postalCode,
    AddressFormatSeparator separator = AddressFormatSeparator::space);

QString timeAgo(const QDateTime &date);

// The backend's message for an API error, the no-connection text for a
// network failure, otherwise the generic text after reporting the error.
QString exceptionMessage(const std::exception_ptr &error);
QString exceptionMessage(const std::exception &error);
// Whether exceptionMessage has words of our own for the error (rather than
// the generic text): an API refusal, no contact, an unreadable answer...
bool hasOwnMessage(const std::exception &error);
