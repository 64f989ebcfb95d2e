// Where the delivery address comes from: a customer looked up, or typed in.

#include "features/orders/order_delivery/order_delivery_sections.h"
#include "l10n/localizations.h"
#include "ui/display/global_list_tile_widget.h"
#include "ui/focus/focus_moves.h"
#include "ui/keys/key_router.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QVBoxLayout>

// Used twice per tile below, as the visible title and as the accessible name, so both stay the
// same text.
QString label(DeliveryAddressOptionENUM option)
{
    switch (option) {
    case DeliveryAddressOptionENUM::searchForCustomer:
        return t().searchForCustomer();
    case DeliveryAddressOptionENUM::enterAddress:
        return t().enterAddress();
    }
    // The switch has no default, which lets a compiler warn when an enumerator is added. A value
    // outside the two cases ends here with an empty string.
    return {};
}

GlobalDialog *DeliveryAddressOptionsDialog::create(QWidget *context)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto *dialog = new GlobalDialog({ .title = t().choose(), .content = content }, context);
    dialog->setObjectName(QStringLiteral("deliveryAddressOptionsDialog"));
    // The tap handlers hold this guarded pointer, which turns null once the dialog is destroyed,
    // so a late tap does nothing.
    const QPointer<GlobalDialog> self(dialog);
    // True for the first pass only, so the search tile takes the focus and the address tile does
    // not.
    bool first = true;
    for (const auto option :
        { DeliveryAddressOptionENUM::searchForCustomer, DeliveryAddressOptionENUM::enterAddress }) {
        auto *tile = new GlobalListTileWidget({
            .autofocus = first,
            .icon = option == DeliveryAddressOptionENUM::searchForCustomer ? KitIcon::search
                                                                           : KitIcon::edit,
            .onTap =
                [self, option] {
                    if (self)
                        self->closeWith(option);
                },
            .title = label(option),
        });
        tile->setAccessibleName(label(option));
        column->addWidget(tile);
        first = false;
    }
    // Up and down walk the two tiles.
    addKeyHandler(content, [](const QKeyEvent &event) {
        // Key releases, arrows with a modifier such as Shift+Down, and other keys are left for
        // further handlers.
        if (event.type() != QEvent::KeyPress || event.modifiers() != Qt::NoModifier
            || (event.key() != Qt::Key_Up && event.key() != Qt::Key_Down))
            return KeyResult::ignored;
        if (QWidget *from = QApplication::focusWidget())
            moveFocusInDirection(
                from, event.key() == Qt::Key_Down ? FocusDirection::down : FocusDirection::up);
        // The arrow counts as handled even when no widget has the focus and nothing was moved.
        return KeyResult::handled;
    });
    return dialog;
}

QCoro::Task<std::optional<DeliveryAddressOptionENUM>> DeliveryAddressOptionsDialog::open(
    QWidget *context)
{
    // The answer is the option a tile passed to closeWith.
    co_return co_await GlobalDialog::awaitResult<DeliveryAddressOptionENUM>(create(context));
}
