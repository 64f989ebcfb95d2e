/*
 * Asks for the date until which the open order is parked and passes it to the sale. park() takes
 * the default from startDate(), builds the body and waits for the confirm dialog. Meanwhile each
 * date change travels by signal into a shared value that outlives the body, and that value is what
 * the sale receives.
 */
#include "features/sale/dialogs/park_order_valid_until_dialog.h"

#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/shared/device_context.h"
#include "foundation/clock.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/icons/kit_icons.h"
#include "ui/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

ParkOrderValidUntilBody::ParkOrderValidUntilBody(std::optional<QDate> start, QWidget *parent)
    : QWidget(parent)
    , m_date(start)
{
    setObjectName(QStringLiteral("parkOrderValidUntilBody"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // Dates before today show as invalid, but any complete date is taken.
    m_field = new GlobalDateFieldWidget({ .labelText = t().validToDate(),
        .initialDate = start,
        .firstDate = Clock::currentDateTime().toLocalTime().date(),
        .onChanged = [this](std::optional<QDate> date) { setDate(date); } });
    column->addWidget(m_field);
    auto *line = new QHBoxLayout;
    line->setSpacing(8);
    line->addWidget(new KitIconWidget(KitIcon::infoOutline, 18), 0, Qt::AlignTop);
    m_information = new QLabel;
    m_information->setObjectName(QStringLiteral("parkOrderValidUntilInformation"));
    m_information->setTextFormat(Qt::PlainText);
    m_information->setWordWrap(true);
    setTextStyle(m_information, TextStyleRole::bodySmall);
    line->addWidget(m_information, 1);
    column->addLayout(line);
    // Comes last because setDate() writes to the information label, which must exist by now. The
    // signal it emits here reaches no one yet, as callers can connect only after construction.
    setDate(start);
}

void ParkOrderValidUntilBody::setDate(std::optional<QDate> date)
{
    m_date = date;
    Q_EMIT dateChanged(date);
    // Without a date the sentence is built with an empty string; 5 March 2025 reads 05.03.2025.
    m_information->setText(
        t().orderParkValidUntil(date ? date->toString(QStringLiteral("dd.MM.yyyy")) : QString()));
}

QString ParkOrderValidUntilBody::information() const
{
    return m_information->text();
}

namespace ParkOrderValidUntilDialog {

std::optional<QDate> startDate(const SaleCubit &sale)
{
    // The stored time is turned into local time before the day is cut off, since a moment late in
    // the evening can fall on another day in UTC.
    if (const Order *order = sale.state().openOrder(); order && order->validUntil)
        return order->validUntil->toLocalTime().date();
    // A negative lifespan counts as 0, which gives today. With 3 days, 3 * 24 * 3600 = 259200
    // seconds are added, so 10 May becomes 13 May.
    const qint64 days = std::max<qint64>(
        0, shared_device::info().tenant.appSettings.defaultParkedOrderLifespanDays);
    return Clock::currentDateTime().toLocalTime().addSecs(days * 24 * 3600).date();
}

QCoro::Task<> park(QPointer<QWidget> context, QPointer<SaleCubit> sale)
{
    if (!context || !sale || !sale->state().hasOpenOrder())
        co_return;
    const std::optional<QDate> start = startDate(*sale);
    auto *body = new ParkOrderValidUntilBody(start);
    // The body goes with the dialog: the date is kept outside it.
    auto chosen = std::make_shared<std::optional<QDate>>(start);
    // The body's first signal was sent before this connection, so the shared value has to begin
    // with the same start date.
    QObject::connect(body, &ParkOrderValidUntilBody::dateChanged, body,
        [chosen](std::optional<QDate> date) { *chosen = date; });
    GlobalConfirmDialogOptions options;
    options.title = t().parkForLaterWithUntilDate();
    options.bodyContent = body;
    options.width = 450;
    const auto sure
        = co_await GlobalConfirmDialog::open(context, GlobalConfirmDialogType::parkOrder, options);
    // A cancelled question yields no value and counts as no. Sale and context are tested again
    // because either can go away while the question is open.
    if (!sure.value_or(false) || !sale || !context)
        co_return;
    co_await sale->onOrderParked(*chosen);
}

} // namespace ParkOrderValidUntilDialog
