/*
 * Edits a date as one text in the short format of the current language, with a count of days from
 * today beside it. Typing updates the count and reports the parsed date, or none, but leaves
 * m_selected alone; submitting a date within the limits stores it and rewrites the text. The hint,
 * the parsing and the display share dateFormat(), so a shown date can be read back.
 */
#include "ui/fields/global_date_form_field_widget.h"

#include "data/support/dates/date_utils.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/fields/global_text_field_widget.h"

#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QStyle>
#include <QVBoxLayout>

#include <cstdlib>

QString GlobalDateFormFieldWidget::dateFormat()
{
    QString format
        = QLocale(Localization::instance().languageCode()).dateFormat(QLocale::ShortFormat);
    // Two-digit years would read "26" as 1926.
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)yy(?!y)"));
    // The look-arounds match exactly two letters: "dd/MM/yy" becomes "dd/MM/yyyy", while
    // "dd.MM.yyyy" stays as it is.
    format.replace(shortYear, QStringLiteral("yyyy"));
    return format;
}

std::optional<QDate> GlobalDateFormFieldWidget::parse(const QString &text)
{
    const QDate date
        = QLocale(Localization::instance().languageCode()).toDate(text.trimmed(), dateFormat());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

GlobalDateFormFieldWidget::GlobalDateFormFieldWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
    , m_selected(m_args.initialDate)
{
    m_daysLabel = new QLabel;
    m_daysLabel->setTextFormat(Qt::PlainText);
    m_daysLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_field = new GlobalTextFieldWidget({
        .autofocus = m_args.autofocus,
        .labelText = m_args.labelText,
        .hintText = dateFormat(),
        .suffixIcon = m_daysLabel,
        .onSubmitted =
            [this](const QString &text) {
                const auto date = parse(text);
                // Both limits are themselves allowed. A refused text stays in the box, with no
                // callback and m_selected unchanged.
                if (!date || *date < m_args.firstDate || *date > m_args.lastDate)
                    return;
                m_selected = date;
                rebuildText();
                if (m_args.onDateSubmitted)
                    m_args.onDateSubmitted(*date);
            },
        .onChanged =
            [this](const QString &text) {
                // No limits apply while typing: the owner also gets dates outside them, and an
                // unfinished text arrives as no date.
                const auto date = parse(text);
                updateDays(date);
                if (m_args.onChanged)
                    m_args.onChanged(date);
            },
        .selectAllOnFocus = false,
        .validator = {},
        .style = m_args.style,
        .keyboardType = FieldInputKind::datetime,
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_field);
    setFocusProxy(m_field);
    rebuildText();
    // Selects the starting text once, so the first key replaces it; it has to follow rebuildText,
    // which puts that text in.
    if (m_args.autofocus)
        m_field->setValue({ m_field->text(), { 0, int(m_field->text().size()) } });
}

QString GlobalDateFormFieldWidget::text() const
{
    return m_field->text();
}

void GlobalDateFormFieldWidget::rebuildText()
{
    m_field->setText(m_selected
            ? QLocale(Localization::instance().languageCode()).toString(*m_selected, dateFormat())
            : QString());
    updateDays(m_selected);
}

void GlobalDateFormFieldWidget::updateDays(std::optional<QDate> date)
{
    // Counted from today's local date: on 10 May, 13 May gives 3 and 8 May gives -2.
    m_days = date ? std::optional<int>(int(localNow().date().daysTo(*date))) : std::nullopt;
    m_daysLabel->setText(daysLabelText());
    m_daysLabel->setProperty(
        "role", m_days && *m_days < 0 ? QStringLiteral("daysPast") : QStringLiteral("daysAhead"));
    // A style sheet does not react to a changed property by itself; polishing again applies the
    // rules for the new role.
    m_daysLabel->style()->unpolish(m_daysLabel);
    m_daysLabel->style()->polish(m_daysLabel);
}

QString GlobalDateFormFieldWidget::daysLabelText() const
{
    if (!m_days)
        return {};
    const QString sign = *m_days >= 0 ? QStringLiteral("+") : QString();
    // The number goes in without its sign and the text with it: 3 gives 3 and a text led by "+",
    // -2 gives 2 and the text of -2. Today counts as "+" as well.
    return t().dayCount(int(std::abs(*m_days)), sign + formatCount(*m_days));
}

ValidationResult GlobalDateFormFieldWidget::errorText()
{
    const auto date = parse(text());
    ValidationResult result;
    // An empty box does not parse either, so it gets the format message. A date within the limits
    // hands on an empty result.
    if (!date)
        result = m_args.invalidFormatText;
    else if (*date < m_args.firstDate || *date > m_args.lastDate)
        result = m_args.outOfRangeText;
    m_field->setErrorText(result);
    return result;
}

void GlobalDateFormFieldWidget::setInitialDate(std::optional<QDate> date)
{
    if (date == m_args.initialDate)
        return;
    m_args.initialDate = date;
    // The queued call reads m_args when it runs, so after two quick changes both calls show the
    // newer date. No date clears the box.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_selected = m_args.initialDate;
            rebuildText();
        },
        Qt::QueuedConnection);
}
