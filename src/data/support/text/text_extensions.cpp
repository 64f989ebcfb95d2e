/*
 * Treats blank texts, reads numbers leniently and builds short labels for display. The StringX
 * functions depend on their arguments alone and leave the number forms to number_text. Blank means
 * empty after trimming, yet the placeholder functions hand a text that is not blank back
 * untrimmed. formatStoreName and selectWarehouseItemLabel also ask DeviceManager, so their results
 * change with the device's tenant and store.
 */
#include "data/support/text/text_extensions.h"

#include "data/support/text/number_text.h"
#include "device/device_manager.h"

#include <QRegularExpression>

#include <array>
#include <utility>

namespace StringX {

bool isNullOrEmpty(const QString &text)
{
    return text.isNull() || text.trimmed().isEmpty();
}

bool isNullOrEmpty(const std::optional<QString> &text)
{
    return !text || isNullOrEmpty(*text);
}

QString ifNullOrEmptyPlaceholder(const std::optional<QString> &text, const QString &placeholder)
{
    // isNullOrEmpty is true for nullopt, so the text is only dereferenced when there is one.
    return isNullOrEmpty(text) ? placeholder : *text;
}

QString ifEmptyPlaceholder(const QString &text, const QString &placeholder)
{
    return text.trimmed().isEmpty() ? placeholder : text;
}

QString normalized(const std::optional<QString> &text)
{
    return text ? text->trimmed().toLower() : QStringLiteral("");
}

QString capitalize(const QString &text)
{
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1).toLower();
}

qint64 toInt(const QString &text)
{
    // Whole numbers only: "12.5" gives 0, not 12.
    return readWholeNumber(text).value_or(0);
}

double toDouble(const QString &text)
{
    return tryToDouble(text).value_or(0);
}

std::optional<double> tryToDouble(const QString &text)
{
    QString s = text;
    // "1,5" reads as 1.5; "1.234,5" ends up with two points and does not read.
    s.replace(u',', u'.');
    return readNumber(s);
}

bool isNumeric(const QString &text)
{
    // The comma is not replaced here, so "1,5" is not numeric although tryToDouble reads it.
    return readNumber(text).has_value();
}

QString trimAll(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        if (!c.isSpace())
            result += c;
    }
    return result;
}

bool isEanNumberFormat(const QString &text)
{
    // Length and digits are all that is looked at; the check digit is not computed.
    static const QRegularExpression ean(QStringLiteral("^\\d{8}$|^\\d{12}$|^\\d{13}$"));
    return !text.isEmpty() && ean.match(text).hasMatch();
}

QString getInitials(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression notLetters(QStringLiteral("[^a-zA-Z]"));
    QString initials;
    for (QString word : text.trimmed().split(blanks, Qt::SkipEmptyParts)) {
        // Other characters go before the first letter is taken, so "(Anna) Berg" gives AB; a word
        // left empty adds no initial.
        word.remove(notLetters);
        if (!word.isEmpty())
            initials += word.at(0).toUpper();
    }
    if (initials.isEmpty())
        return QStringLiteral("?");
    return initials.left(2);
}

QString appendIf(const QString &text, bool flag, const QString &other)
{
    return flag ? text + u' ' + other : text;
}

QString appendColonIf(const QString &text, bool flag)
{
    return flag ? text + u':' : text;
}

QString removeHtmlTags(const QString &text)
{
    // A "<" with no ">" after it is not a tag and stays in the text.
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const std::array<std::pair<const char16_t *, const char16_t *>, 30> entities = { {
        { u"&amp;", u"&" },
        { u"&lt;", u"<" },
        { u"&gt;", u">" },
        { u"&quot;", u"\"" },
        { u"&#39;", u"'" },
        { u"&nbsp;", u" " },
        { u"&#43;", u"+" },
        { u"&apos;", u"'" },
        { u"&hellip;", u"…" },
        { u"&ndash;", u"-" },
        { u"&mdash;", u"—" },
        { u"&lsquo;", u"'" },
        { u"&rsquo;", u"'" },
        { u"&ldquo;", u"\"" },
        { u"&rdquo;", u"\"" },
        { u"&copy;", u"©" },
        { u"&reg;", u"®" },
        { u"&trade;", u"™" },
        { u"&euro;", u"€" },
        { u"&cent;", u"¢" },
        { u"&pound;", u"£" },
        { u"&yen;", u"¥" },
        { u"&sect;", u"§" },
        { u"&bull;", u"•" },
        { u"&middot;", u"·" },
        { u"&deg;", u"°" },
        { u"&plusmn;", u"±" },
        { u"&para;", u"¶" },
        { u"&times;", u"×" },
        { u"&divide;", u"÷" },
    } };
    QString result = text;
    // Tags go before the entities are replaced, so that a "<" written as an entity stays as text
    // instead of being taken for the start of a tag.
    result.remove(tag);
    for (const auto &[entity, replacement] : entities) {
        result.replace(QString::fromUtf16(entity), QString::fromUtf16(replacement));
    }
    return result;
}

} // namespace StringX

QString formatStoreName(const QString &storeName)
{
    const QString tenant = DeviceManager::instance().tenantName();
    // Without a tenant name the prefix would be a single blank, and the store name would lose its
    // first one.
    if (tenant.isEmpty())
        return storeName;
    QString result = storeName;
    // The blank is part of what is searched for, so a store named exactly like the tenant keeps
    // its name.
    const QString prefix = tenant + u' ';
    const qsizetype at = result.indexOf(prefix);
    if (at >= 0)
        result.remove(at, prefix.size());
    return result;
}

QString obfuscateString(const QString &text)
{
    if (text.size() < 2)
        return text;
    const qsizetype masked = (text.size() + 1) / 2;
    return QString(masked, u'*') + text.mid(masked);
}

QString selectWarehouseItemLabel(
    const QString &warehouseName, const QString &warehouseStoreUid, const QString &storeName)
{
    if (warehouseStoreUid == DeviceManager::instance().currentStoreUid())
        return warehouseName;
    QString name = warehouseName;
    // The blank keeps the store "Oslo" from matching "Osloveien"; "Oslo Lager" becomes "Oslo -
    // Lager".
    const QString prefix = storeName + u' ';
    if (name.startsWith(prefix))
        name.remove(prefix);
    return storeName + QStringLiteral(" - ") + name;
}
