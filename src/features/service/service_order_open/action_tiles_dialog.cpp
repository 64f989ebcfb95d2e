/*
 * Turns a list of actions into tiles and reports the chosen one by its position, so the caller has
 * to read the result against the same list in the same order.
 */
#include "features/service/service_order_open/action_tiles_dialog.h"

#include "ui/display/global_list_tile_widget.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/theme/color_theme.h"

#include <QVBoxLayout>

ActionTilesDialog::ActionTilesDialog(const QString &title, std::optional<QString> subtitle,
    const QList<ActionTile> &tiles, QWidget *parent)
    : GlobalDialog({ .title = title, .subtitle = std::move(subtitle) }, parent)
{
    QList<QWidget *> children;
    for (int i = 0; i < tiles.size(); ++i) {
        const ActionTile &tile = tiles.at(i);
        GlobalListTileWidget::Args args;
        args.autofocus = i == 0;
        args.icon = tile.icon;
        if (tile.destructive)
            args.iconColor = FixedColors::destructiveRed;
        args.title = tile.label;
        // i is captured by value because the tap comes after the loop has ended. Tapping the third
        // tile closes the dialog with 2, and that tile is named actionTile2.
        args.onTap = [this, i] { closeWith(i); };
        auto *widget = new GlobalListTileWidget(std::move(args));
        widget->setObjectName(QStringLiteral("actionTile%1").arg(i));
        m_tiles << widget;
        children << widget;
    }
    setContent(new GlobalKeyboardTraversalListWidget(children, 12));
}

QCoro::Task<std::optional<int>> ActionTilesDialog::open(
    QWidget *context, QString title, std::optional<QString> subtitle, QList<ActionTile> tiles)
{
    auto *dialog = new ActionTilesDialog(title, std::move(subtitle), tiles, context);
    co_return co_await awaitResult<int>(dialog);
}
