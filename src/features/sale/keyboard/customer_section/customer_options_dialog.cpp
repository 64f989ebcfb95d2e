/*
 * Builds one tile per customer action and closes with the action of the tile that was tapped. The
 * constructor fills m_tiles in display order, which is also the order the arrow keys walk. The
 * static open() creates the dialog and hands the chosen action to the awaiting caller.
 */
#include "features/sale/keyboard/customer_section/customer_options_dialog.h"

#include "l10n/localizations.h"
#include "ui/display/global_list_tile_widget.h"
#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace CustomerActionENUMX {
QString label(CustomerActionENUM action)
{
    switch (action) {
    case CustomerActionENUM::edit:
        return t().editCustomerInfo();
    case CustomerActionENUM::remove:
        return t().removeFromOrder();
    }
    // Reached only with a value outside the enum: both actions return above.
    return {};
}
} // namespace CustomerActionENUMX

CustomerOptionsDialog::CustomerOptionsDialog(const QString &customerName, QWidget *parent)
    : GlobalDialog({ .title = t().customer() + QStringLiteral(": ") + customerName }, parent)
{
    setObjectName(QStringLiteral("customerOptionsDialog"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    for (const CustomerActionENUM action :
        { CustomerActionENUM::edit, CustomerActionENUM::remove }) {
        const bool remove = action == CustomerActionENUM::remove;
        GlobalListTileWidget::Args args;
        args.autofocus = !remove;
        args.icon = remove ? KitIcon::delete_ : KitIcon::edit;
        if (remove)
            args.color = FixedColors::destructiveRed;
        // Kept apart from args, which is moved into the tile before the accessible name is set.
        const QString title = CustomerActionENUMX::label(action);
        args.title = title;
        args.onTap = [this, action] { closeWith(action); };
        auto *tile = new GlobalListTileWidget(std::move(args));
        tile->setAccessibleName(title);
        m_tiles << tile;
        column->addWidget(tile);
    }
    // The list's own vertical moves: the tiles are the only stops.
    addKeyHandler(body, [this](const QKeyEvent &event) {
        if (event.type() != QEvent::KeyPress || event.modifiers() != Qt::NoModifier
            || (event.key() != Qt::Key_Up && event.key() != Qt::Key_Down))
            return KeyResult::ignored;
        const qsizetype at = m_tiles.indexOf(focusWidget());
        // On the second tile, arrow down gives 1 + 1 = 2, which is not below the size of 2, so the
        // focus stays. With the focus on no tile, at is -1 and nothing moves, yet the key still
        // counts as handled.
        const qsizetype to = at + (event.key() == Qt::Key_Down ? 1 : -1);
        if (at >= 0 && to >= 0 && to < m_tiles.size())
            m_tiles[to]->setFocus(Qt::OtherFocusReason);
        return KeyResult::handled;
    });
    setContent(body);
}

QCoro::Task<std::optional<CustomerActionENUM>> CustomerOptionsDialog::open(
    QWidget *context, QString customerName)
{
    auto *dialog = new CustomerOptionsDialog(customerName, context);
    co_return co_await awaitResult<CustomerActionENUM>(dialog);
}
