/*
 * Shows a purchase order's receivements as a column of tiles and returns the user's pick as a
 * result struct. The constructor builds one tile per receivement plus a closing tile for a new
 * one, and collects them in m_tiles in display order. Tapping a tile closes the dialog with either
 * a copy of its receivement or isNew set, and open() hands that to the awaiting caller. The same
 * m_tiles order drives the Up and Down keys.
 */
#include "features/receiving/goods_receipt/purchase_order_receivement_list_dialog.h"

#include "data/support/dates/date_utils.h"
#include "l10n/localizations.h"
#include "ui/display/global_list_tile_widget.h"
#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString dateOnly(const std::optional<QDateTime> &value)
{
    return value ? toUserFacedTime(*value, { .excludeTime = true, .includeDate = true })
                 : QString();
}

// Created when and by whom, the reference and the dates, as plain text.
QLabel *details(const Receivement &r)
{
    QString text = t().created() + u' ' + toUserFacedTime(r.createdAt, { .includeDate = true })
        + u' ' + t().by() + u' ' + r.createdBy;
    // The supplier's own reference wins; the packing list stands in only when that is empty. With
    // both empty, the reference line is left out altogether.
    const QString reference
        = r.supplierOrderReference.isEmpty() ? r.packingList : r.supplierOrderReference;
    if (!reference.isEmpty())
        text += u'\n' + t().reference() + QStringLiteral(": ") + reference;
    if (r.expectedDispatch)
        text += u'\n' + t().etd() + QStringLiteral(": ") + dateOnly(r.expectedDispatch);
    if (r.expectedArrival)
        text += u'\n' + t().eta() + QStringLiteral(": ") + dateOnly(r.expectedArrival);
    auto *label = new QLabel(text);
    // QLabel guesses the format by default, so a reference or name that looks like markup would be
    // rendered as rich text without this.
    label->setTextFormat(Qt::PlainText);
    setTextStyle(label, TextStyleRole::bodyMedium);
    return label;
}

} // namespace

PurchaseOrderReceivementListDialog::PurchaseOrderReceivementListDialog(
    QList<Receivement> receivements, ReceivementModeENUM mode, QWidget *parent)
    : GlobalDialog(
        { .title = mode == ReceivementModeENUM::confirm ? t().confirmedReceivementsConfirmTitle()
                                                        : t().confirmedReceivementsReceiveTitle() },
        parent)
{
    setObjectName(QStringLiteral("purchaseOrderReceivementListDialog"));
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    for (const Receivement &receivement : std::as_const(receivements)) {
        // Only the first tile sees an empty m_tiles, so it alone asks for the focus. The tap
        // handler captures the receivement by value because the list it comes from is a
        // constructor parameter, gone by the time of a tap.
        auto *tile = new GlobalListTileWidget({
            .autofocus = m_tiles.isEmpty(),
            .onTap =
                [this, receivement] {
                    closeWith(PurchaseOrderReceivementListDialogResult { receivement, false });
                },
            .title = t().confirmation(),
            .subtitle = details(receivement),
        });
        tile->setAccessibleName(t().confirmation() + u' ' + receivement.supplierOrderReference);
        column->addWidget(tile);
        m_tiles << tile;
    }
    const QString fresh = mode == ReceivementModeENUM::confirm
        ? t().createNew()
        : t().receivePurchaseOrderManuallyDialogOption();
    // With no receivements m_tiles is still empty here, so this tile takes the focus instead.
    auto *last = new GlobalListTileWidget({
        .autofocus = m_tiles.isEmpty(),
        .onTap =
            [this] {
                closeWith(PurchaseOrderReceivementListDialogResult { std::nullopt, true });
            },
        .title = fresh,
    });
    last->setAccessibleName(fresh);
    column->addWidget(last);
    m_tiles << last;
    setContent(content);
    setDialogKeys([this](const QKeyEvent &event) {
        if (event.type() != QEvent::KeyPress || event.modifiers() != Qt::NoModifier
            || (event.key() != Qt::Key_Up && event.key() != Qt::Key_Down))
            return KeyResult::ignored;
        // When the focus is on something other than a tile, the cast or the lookup fails and the
        // index is -1; the key is then ignored and passes on.
        const qsizetype at
            = m_tiles.indexOf(qobject_cast<GlobalListTileWidget *>(QApplication::focusWidget()));
        // There is no wrap-around: Up on tile 0 gives -1 and leaves the focus where it is, yet the
        // key still counts as handled.
        const qsizetype to = at + (event.key() == Qt::Key_Down ? 1 : -1);
        if (at >= 0 && to >= 0 && to < m_tiles.size())
            m_tiles[to]->setFocus(Qt::TabFocusReason);
        return at >= 0 ? KeyResult::handled : KeyResult::ignored;
    });
}

QCoro::Task<std::optional<PurchaseOrderReceivementListDialogResult>>
PurchaseOrderReceivementListDialog::open(
    QWidget *context, QList<Receivement> receivements, ReceivementModeENUM mode)
{
    auto *dialog = new PurchaseOrderReceivementListDialog(std::move(receivements), mode, context);
    co_return co_await GlobalDialog::awaitResult<PurchaseOrderReceivementListDialogResult>(dialog);
}
