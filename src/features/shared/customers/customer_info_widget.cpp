/*
 * Shows an order's customer as key and value lines in one tappable box, with the layout and the
 * tap handling left to GlobalInfoBoxWidget.
 */
#include "features/shared/customers/customer_info_widget.h"

#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/display/key_value_widgets.h"
#include "ui/status/global_status_widgets.h"

#include <QVBoxLayout>

namespace {

// The shared minimum width keeps a line with a short value as wide as 400 pixels.
QWidget *line(const QString &key, const QString &value)
{
    auto *row = new GlobalFlexKeyValueWidget({ .key = key, .value = value });
    row->setMinimumWidth(400);
    return row;
}

} // namespace

CustomerInfoWidget::CustomerInfoWidget(const std::optional<CustomerContact> &contact,
    const OrderAddress &address, std::function<void()> onTap, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("customerInfoWidget"));
    QList<QWidget *> lines { line(t().name(), address.displayName),
        line(t().emailAddress(), address.email), line(t().mobile(), address.mobile),
        line(t().address(), formatAddress(address.address, address.city, address.postalCode)) };
    // The contact line is left out altogether when there is no contact, rather than shown empty.
    if (contact)
        lines << line(t().customerContact(), contact->displayName);
    m_info = new GlobalInfoBoxWidget(
        lines, { .onTap = std::move(onTap), .shortcutDescription = t().toEditOrRemove() });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_info);
    // Focus given to this widget goes on to the box, so callers can call setFocus here without
    // knowing about the inner widget.
    setFocusProxy(m_info->box());
}

QWidget *CustomerInfoWidget::box() const
{
    return m_info->box();
}
