/*
 * Lays out two date fields and a button in one row and passes what happens in them to the
 * callbacks in m_args. A day that parses is reported as it changes; the button and the form's
 * submit shortcut both run submit(), which calls the owner only when neither field has an error.
 * The owner's to-date comes back through setToDate() and caps the from-field.
 */
#include "features/reports/reports_date_range_form_widget.h"

#include "l10n/localizations.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/widgets/global_button.h"

#include <QHBoxLayout>
#include <QKeyEvent>

ReportsDateRangeFormWidget::ReportsDateRangeFormWidget(
    ReportsDateRangeFormArgs args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("reportsDateRangeForm"));
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(20);

    m_from = new GlobalDateFieldWidget({
        .isRequired = true,
        .blankIsEmpty = true,
        .showDatePicker = true,
        .labelText = t().fromDate(),
        .initialDate = m_args.fromDate,
        .firstDate = earliestDate(),
        .lastDate = m_args.toDate,
        // An emptied field reports nothing: the owner keeps its last day.
        .onChanged =
            [this](std::optional<QDate> day) {
                if (day && m_args.onFromDateChanged)
                    m_args.onFromDateChanged(*day);
            },
        .onArrowLeft = m_args.onArrowLeft,
    });
    m_from->setObjectName(QStringLiteral("reportsFromDate"));
    m_from->setFixedWidth(220);
    line->addWidget(m_from, 0, Qt::AlignTop);

    // No lastDate here: only the from-field is limited by the other date, so the order of the two
    // days is checked from that side.
    m_to = new GlobalDateFieldWidget({
        .isRequired = true,
        .blankIsEmpty = true,
        .showDatePicker = true,
        .labelText = t().toDate(),
        .initialDate = m_args.toDate,
        .firstDate = earliestDate(),
        .onChanged =
            [this](std::optional<QDate> day) {
                if (day && m_args.onToDateChanged)
                    m_args.onToDateChanged(*day);
            },
    });
    m_to->setObjectName(QStringLiteral("reportsToDate"));
    m_to->setFixedWidth(220);
    line->addWidget(m_to, 0, Qt::AlignTop);

    m_update = GlobalButtonPrimary::submit([this] { submit(); }, { .label = t().update() });
    m_update->setObjectName(QStringLiteral("reportsUpdateButton"));
    line->addWidget(m_update, 0, Qt::AlignTop);
    line->addStretch(1);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new GlobalFormShortcuts(row, { .onSubmit = [this] { submit(); } }));

    // Only a plain Arrow Down with a callback set is taken. With a modifier held, or without
    // onArrowDown, the key is ignored and stays free for other handlers.
    addKeyHandler(this, [this](const QKeyEvent &event) {
        if (!wasArrowDownPressedDown(event) || event.modifiers() != Qt::NoModifier
            || !m_args.onArrowDown)
            return KeyResult::ignored;
        m_args.onArrowDown();
        return KeyResult::handled;
    });
    setFocusProxy(m_from->dayBox());
}

void ReportsDateRangeFormWidget::setToDate(QDate toDate)
{
    m_args.toDate = toDate;
    m_from->setLimits(earliestDate(), toDate);
}

bool ReportsDateRangeFormWidget::submit()
{
    // Both fields are asked before deciding; a short-circuited test would skip the to-field
    // whenever the from-field fails.
    const bool fromValid = !m_from->errorText().has_value();
    const bool toValid = !m_to->errorText().has_value();
    if (!fromValid || !toValid)
        return false;
    if (m_args.onSubmitted)
        m_args.onSubmitted();
    // True means that both fields passed, also when no onSubmitted was given.
    return true;
}
