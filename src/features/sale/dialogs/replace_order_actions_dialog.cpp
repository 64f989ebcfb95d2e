/*
 * Offers two action tiles in a warning dialog and closes with the action of the tile pressed.
 * open() waits for that value and hands it to the caller, who has to carry it out: nothing here
 * parks, confirms or deletes an order.
 */
#include "features/sale/dialogs/replace_order_actions_dialog.h"

#include "l10n/localizations.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/lists/order_ticket_widgets.h"
#include "ui/theme/app_theme.h"

#include <QLabel>
#include <QVBoxLayout>

ReplaceOrderActionsDialog::ReplaceOrderActionsDialog(
    const QString &openOrderNumber, bool confirmInsteadOfPark, QWidget *parent)
    : GlobalDialog(
        { .title = t().orderReplaceDialogTitle(), .type = GlobalDialogType::warning }, parent)
{
    setObjectName(QStringLiteral("replaceOrderActionsDialog"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto *text = new QLabel(t().orderReplaceDialogBody(openOrderNumber));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    setTextStyle(text, TextStyleRole::bodyLarge);
    column->addWidget(text);
    // The flag swaps only the first entry: true gives closeAsConfirm and delete_, false gives park
    // and delete_. buttons() returns the tiles in this same order.
    const QList<OrderActionENUM> actions {
        confirmInsteadOfPark ? OrderActionENUM::closeAsConfirm : OrderActionENUM::park,
        OrderActionENUM::delete_,
    };
    auto *tiles = new QWidget;
    auto *tileColumn = new QVBoxLayout(tiles);
    tileColumn->setContentsMargins(0, 0, 0, 0);
    tileColumn->setSpacing(12);
    bool first = true;
    for (const auto action : actions) {
        // The value passed to closeWith() has the type that open() awaits; the two must change
        // together. Only the first tile gets true as its last argument.
        auto *button = new OrderActionButtonWidget(
            action, [this](OrderActionENUM chosen) { closeWith(chosen); }, first);
        first = false;
        tileColumn->addWidget(button);
        m_buttons << button;
    }
    column->addWidget(new GlobalKeyboardTraversalWidget(tiles, {}));
    setContent(body);
}

QCoro::Task<std::optional<OrderActionENUM>> ReplaceOrderActionsDialog::open(
    QWidget *context, QString openOrderNumber, bool confirmInsteadOfPark)
{
    // Closing without a tile gives an empty optional, so callers must not read it as one of the
    // actions.
    co_return co_await GlobalDialog::awaitResult<OrderActionENUM>(
        new ReplaceOrderActionsDialog(openOrderNumber, confirmInsteadOfPark, context));
}
