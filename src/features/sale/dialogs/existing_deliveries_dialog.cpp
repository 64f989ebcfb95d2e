/*
 * Builds and opens a dialog that offers an order's deliveries as a scrolling column of tiles, with
 * a tile for a new delivery at the end. Choosing a delivery closes the dialog with its
 * deliveryUid, while the last tile and the submit shortcut close it with a result that holds no
 * uid. That empty result is still an answer, so callers must tell it apart from getting no result
 * at all. The tile and its body also stand on their own: without a tap action the same tile only
 * displays a delivery.
 */
#include "features/sale/dialogs/existing_deliveries_dialog.h"

#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/display/global_list_tile_widget.h"
#include "ui/focus/focus_moves.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Plain text format keeps names and addresses that contain markup characters literal. Long values
// wrap instead of widening the grid.
QLabel *text(const QString &value, bool bold)
{
    auto *label = new QLabel(value);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setTextStyle(label, bold ? TextStyleRole::titleSmall : TextStyleRole::bodyMedium);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

// Collects label and value pairs first and lays them out afterwards, so a row can be left out
// without renumbering the others. A missing delivery date keeps its row with an empty value, and a
// delivery without a provider shows the deliver later or reserve text as its method.
OrderDeliveryListTileBodyWidget::OrderDeliveryListTileBodyWidget(
    const OrderDeliveryWithDetails &details, QWidget *parent)
    : QWidget(parent)
{
    const OrderDelivery &delivery = details.delivery;
    const OrderDeliveryAddress &address = delivery.shipping.deliveryAddress;
    QList<std::pair<QString, QString>> lines {
        { t().deliveryDate(),
            delivery.deliveryDate ? formatDate(*delivery.deliveryDate) : QString() },
        { t().deliveryMethod(),
            details.deliveryProviderWithMethod ? details.deliveryProviderWithMethod->label()
                                               : t().deliveryOptionDeliverLaterOrReserve() },
        { t().fromWarehouse(), delivery.warehouseNames() },
        { t().toAddress(),
            address.displayName + u'\n'
                + formatAddress(address.address, address.city, address.postalCode) },
    };
    // The goods are the one optional row: four rows without SKUs, five with them.
    if (const QList<QString> skus = delivery.productSkus(); !skus.isEmpty())
        lines.append({ t().productsOnDelivery(), skus.join(QStringLiteral(", ")) });
    auto *grid = new QGridLayout(this);
    // The tile's own padding is made for one line of text.
    grid->setContentsMargins(0, 10, 0, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < lines.size(); ++i) {
        grid->addWidget(text(lines[i].first + u':', true), i, 0, Qt::AlignTop);
        grid->addWidget(text(lines[i].second, false), i, 1, Qt::AlignTop);
    }
    // Spare width goes to the values, so the labels stay narrow and the values wrap later.
    grid->setColumnStretch(1, 1);
}

// The chevron and the click action both depend on onTap, so a tile that shows the arrow is also
// one that answers a tap.
QWidget *orderDeliveryListTile(const OrderDeliveryWithDetails &delivery, bool autofocus,
    std::function<void(const OrderDeliveryWithDetails &)> onTap)
{
    KitIconWidget *chevron = nullptr;
    if (onTap) {
        chevron = new KitIconWidget(KitIcon::chevronRight, 24);
        chevron->setColor(themeColors().primary);
    }
    // The closure holds its own copies of the delivery and the action, so the tile stays valid
    // after the caller's list is gone.
    auto *tile = new GlobalListTileWidget({
        .autofocus = autofocus,
        .trailing = chevron,
        .onTap = onTap ? std::function<void()>([onTap, delivery] { onTap(delivery); })
                       : std::function<void()>(),
        .titleWidget = new OrderDeliveryListTileBodyWidget(delivery),
    });
    // A tile that only displays is kept out of the Tab order.
    if (!onTap)
        tile->setFocusPolicy(Qt::NoFocus);
    const OrderDeliveryAddress &address = delivery.delivery.shipping.deliveryAddress;
    tile->setAccessibleName(t().delivery() + u' '
        + (delivery.delivery.deliveryDate ? formatDate(*delivery.delivery.deliveryDate) : QString())
        + u' ' + address.displayName);
    return tile;
}

GlobalDialog *ExistingDeliveriesDialog::create(
    QWidget *context, const QList<OrderDeliveryWithDetails> &deliveries)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto *list = new QWidget;
    auto *tiles = new QVBoxLayout(list);
    tiles->setContentsMargins(0, 0, 0, 0);
    tiles->setSpacing(12);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Focus belongs to the tiles, so the scroll area is not a Tab stop of its own.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setAccessibleName(t().selectExistingDeliveryOrCreateNew());
    scroll->setWidget(list);
    auto *dialog = new GlobalDialog(
        { .title = t().selectExistingDeliveryOrCreateNew(), .content = content }, context);
    dialog->setObjectName(QStringLiteral("existingDeliveriesDialog"));
    // The callbacks below outlive this function and may run when the dialog is already destroyed;
    // the guarded pointer turns such a call into nothing.
    const QPointer<GlobalDialog> self(dialog);
    auto createNew = [self] {
        if (self)
            self->closeWith(ExistingDeliveriesDialogResult {});
    };
    // Marks the tile that gets the autofocus. With two deliveries the first one takes it and the
    // flag is false from then on; with an empty list it is still true below, so the tile for a new
    // delivery gets the focus.
    bool first = true;
    for (const OrderDeliveryWithDetails &delivery : deliveries) {
        tiles->addWidget(
            orderDeliveryListTile(delivery, first, [self](const OrderDeliveryWithDetails &chosen) {
                if (self)
                    self->closeWith(ExistingDeliveriesDialogResult { chosen.delivery.deliveryUid });
            }));
        first = false;
    }
    auto *chevron = new KitIconWidget(KitIcon::chevronRight, 24);
    chevron->setColor(themeColors().primary);
    auto *create = new GlobalListTileWidget({
        .autofocus = first,
        .trailing = chevron,
        .onTap = createNew,
        .title = t().createNewDelivery(),
    });
    create->setObjectName(QStringLiteral("existingDeliveriesCreateNew"));
    create->setAccessibleName(t().createNewDelivery());
    tiles->addWidget(create);
    // Keeps the tiles together at the top when they don't fill the viewport.
    tiles->addStretch(1);
    column->addWidget(scroll, 1);
    // The activator with Enter asks for a new delivery wherever the focus is.
    addKeyHandler(
        content, shortcutsHandler(GlobalFormShortcuts::bindings({ .onSubmit = createNew })));
    // Up and down walk the tiles.
    addKeyHandler(content, [](const QKeyEvent &event) {
        // Only a plain press of up or down is taken; releases, other keys and arrows with a
        // modifier are left to other handlers.
        if (event.type() != QEvent::KeyPress || event.modifiers() != Qt::NoModifier
            || (event.key() != Qt::Key_Up && event.key() != Qt::Key_Down))
            return KeyResult::ignored;
        if (QWidget *from = QApplication::focusWidget())
            moveFocusInDirection(
                from, event.key() == Qt::Key_Down ? FocusDirection::down : FocusDirection::up);
        // The arrow counts as handled even when nothing has the focus.
        return KeyResult::handled;
    });
    return dialog;
}

// The list is taken by value because a reference parameter of a coroutine could dangle across a
// suspension.
QCoro::Task<std::optional<ExistingDeliveriesDialogResult>> ExistingDeliveriesDialog::open(
    QWidget *context, QList<OrderDeliveryWithDetails> deliveries)
{
    co_return co_await GlobalDialog::awaitResult<ExistingDeliveriesDialogResult>(
        create(context, deliveries));
}
