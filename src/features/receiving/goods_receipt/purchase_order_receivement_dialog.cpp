/*
 * Runs the dialog in which the lines of a purchase order are received or confirmed, from drawing
 * its table to saving, deleting and closing. Widgets read the cubit's state: an edit goes to the
 * cubit under the line's uid, and the changed state comes back to the model, the header and the
 * dialog's own listener. Quantities travel as whole hundredths and become units where they are
 * shown or limited. Lines are drawn from a few kept bodies, while the focused line is a live row
 * refilled in place. Questions to the user are coroutines, which test their guarded pointers again
 * after a wait.
 */
#include "features/receiving/goods_receipt/purchase_order_receivement_dialog.h"

#include "data/support/flows/start_flow.h"
#include "data/support/timing/delayed_action.h"
#include "features/paging/global_list_item.h"
#include "features/paging/painted_list_rows.h"
#include "features/receiving/column_title_width.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_lines_view.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_reservation_dialog.h"
#include "l10n/close_confirmation.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/plain_tool_tip.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/fields/global_list_item_number_field_widget.h"
#include "ui/fields/global_note_widgets.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/icons/kit_icons.h"
#include "ui/lists/list_header_title.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/lists/painted_list_body.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/kit_icon_button.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QLocale>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace {

using ReceiptCubit = PurchaseOrderReceivementCubit;
using Dialog = GlobalItemsActionDialog<ReceiptCubit>;
using Row = PurchaseOrderReceivementActionItem;
using State = PurchaseOrderReceivementState;
using Column = PurchaseOrderReceivementSortColumnENUM;

// Header and row bodies take their columns from this one set, so that a title stands above its
// cells. headerColumns and rowBody must add them in the same order: a column put into one and not
// the other shifts those after it.
constexpr ListColumnConfig kQuantity = columnWidth(70).centered();
// Wide enough for its title in the longer languages ("Vastaanotettu").
ListColumnConfig receivedColumn()
{
    return columnWidth(fittedColumnWidth(70, { t().received() })).centered();
}
constexpr ListColumnConfig kSku = columnFlex(2).centeredLeft();
constexpr ListColumnConfig kName = columnFlex(4).centeredLeft();
constexpr ListColumnConfig kNote = columnFlex(3).centeredLeft();
constexpr ListColumnConfig kReservations = columnFlex(3).centered();
constexpr ListColumnConfig kSerialnumber = columnFlex(3).centeredLeft();

// Cells are built from the base dialog's constructor too (a dialog over a
// loaded state renders at once), while the receipt dialog is not one yet:
// they keep the base and find the receipt dialog when the user acts.
QPointer<PurchaseOrderReceivementDialog> receiptDialog(const QPointer<Dialog> &owner)
{
    // Null when the owner has been deleted, and also while it is still inside the base
    // constructor, where the cast finds no receipt dialog. Callers take both as nothing to do.
    return dynamic_cast<PurchaseOrderReceivementDialog *>(owner.data());
}

// Plain text, so that a product name holding angle brackets shows as written. With lines at 0 or 1
// the text does not wrap; above that it wraps and its height is capped, at 42 for two lines with a
// spacing of 20.
QLabel *receiptLabel(
    const QString &text, TextStyleRole role = TextStyleRole::bodyMedium, int lines = 0)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(lines > 1);
    setTextStyle(label, role);
    if (lines > 1)
        label->setMaximumHeight(label->fontMetrics().lineSpacing() * lines + 2);
    return label;
}

// 250 hundredths read "2.5", 200 read "2".
QString units(qint64 hundredths)
{
    return QLocale().toString(double(hundredths) / 100.0, 'g', 12);
}

QWidget *doneMark()
{
    auto *done = new KitIconButton(KitIcon::checkCircle, 24, true, [] {});
    done->setFocusPolicy(Qt::NoFocus);
    done->setColor([] { return QColor(0xFF089F3F); });
    done->setAccessibleName(t().received());
    return done;
}

// Counts the digits before the decimal point, without the sign: 1250 is 12 whole units and gives
// 2, while 50 is half a unit, counts as 0 and gives 1.
int wholeUnitDigitCount(qint64 hundredths)
{
    return int(QString::number(std::llabs(hundredths) / 100).size());
}

// Quantities of the order numbers, sorted as text: "1001, 1002 +3".
QString reservationLabel(const QList<OrderItemReservation> &chosen)
{
    // An order with several reservations is named once. The numbers are sorted as text, so 10
    // stands before 9, and those after the second are only counted: four orders read as two
    // numbers and +2.
    QStringList numbers;
    for (const OrderItemReservation &r : chosen)
        if (!numbers.contains(r.orderNumber))
            numbers << r.orderNumber;
    numbers.sort();
    if (numbers.size() <= 2)
        return numbers.join(QStringLiteral(", "));
    return numbers.mid(0, 2).join(QStringLiteral(", ")) + QStringLiteral(" +")
        + QString::number(numbers.size() - 2);
}

// What a line's row is built of: two lines of one shape show in the same
// widgets, with only their values told apart.
QString lineShape(const State &state, const Row &row)
{
    // 0 is an empty cell, 1 the button with the chosen orders, 2 the select button disabled and 3
    // the same enabled. 2 and 3 are kept apart because refillRowBody does not switch the disabled
    // state, so a row needs another body once its quantity leaves zero.
    int reservations = 0;
    if (!row.isPackageParent() && !reservationsThatReceivementCanUse(row).isEmpty()) {
        if (!row.inputDetails.selectedReservations.isEmpty())
            reservations = 1;
        else if (state.mode == ReceivementModeENUM::confirm)
            reservations = row.inputDetails.quantity == 0 ? 2 : 3;
    }
    // -1 means no such column, 0 an empty cell, 1 the chip that asks for the numbers and 2 the
    // label that lists them.
    int serials = -1;
    if (state.showsSerialnumbers())
        serials = row.isPackageParent() || !row.item.isSerialnumberRequiredOnReceive() ? 0
            : row.inputDetails.serialnumbers.isEmpty()                                 ? 1
                                                                                       : 2;
    // An open, allowed package component with a usable reservation, none chosen, in confirm mode
    // with quantity 0 and no serial number column, gives 0011/2/-1. Whatever decides which widgets
    // a row has must go into this key, or a refill would reuse a body that lacks a widget or shows
    // the wrong one.
    return QStringLiteral("%1%2%3%4/%5/%6")
        .arg(int(row.isFinished()))
        .arg(int(row.isPackageParent()))
        .arg(int(row.isAllowed()))
        .arg(int(row.isPackageComponent()))
        .arg(reservations)
        .arg(serials);
}

// The widgets of a line's row that show its values, under its body: the
// focused line's row shows the next line of its shape in them, in place,
// so that a move along the lines makes no row of widgets.
class ReceiptLineParts final : public QObject {
public:
    // A child of the body, so it is deleted with the body and can be found from it. The cell
    // builders fill in the pointers; those of cells the row does not have stay null, and
    // refillRowBody skips them.
    ReceiptLineParts(QWidget *body, const State &state, const Row &row)
        : QObject(body)
        , uid(std::make_shared<QString>(row.itemUid()))
        , shape(lineShape(state, row))
    {
        setObjectName(name());
    }
    static QString name() { return QStringLiteral("receiptLineParts"); }
    static ReceiptLineParts *of(const QWidget *body)
    {
        return body ? dynamic_cast<ReceiptLineParts *>(
                   body->findChild<QObject *>(name(), Qt::FindDirectChildrenOnly))
                    : nullptr;
    }

    // The line the row's callbacks act on.
    std::shared_ptr<QString> uid;
    QString shape;
    QPointer<GlobalListItemNumberFieldWidget> quantity;
    QPointer<DelayedAction> pause;
    QPointer<QLabel> received;
    QPointer<QLabel> sku;
    QPointer<QLabel> productName;
    QPointer<GlobalListItemTextDialogFieldWidget> note;
    QPointer<GlobalButtonBody> reservations;
    QPointer<QLabel> serials;
};

// Sends an entered quantity to the cubit, by way of the reservation question when the quantity no
// longer covers what is reserved: with 500 reserved, 300 asks and 500 goes straight through. The
// uid is a copy, as the row may show another line by the time the answer comes.
QCoro::Task<> applyQuantity(QPointer<PurchaseOrderReceivementDialog> dialog,
    QPointer<GlobalListItemNumberFieldWidget> field, QString uid, qint64 value)
{
    if (!dialog)
        co_return;
    QPointer<ReceiptCubit> cubit = dialog->cubit();
    const std::optional<Row> line = cubit->state().getItem(uid);
    if (!line)
        co_return;
    bool applied = true;
    if (value < reservationsQuantity(line->inputDetails.selectedReservations)) {
        // Leaving the question without a choice keeps the line's reservations. They still exceed
        // the smaller quantity, so the answer is false and the field is set back below.
        applied = co_await chooseReservationsForLine(dialog, uid, value, true);
    } else {
        co_await cubit->onItemChanged(uid, { value, {}, std::nullopt, std::nullopt });
    }
    if (!cubit)
        co_return;
    // A refused change shows the line's own quantity again at once.
    const std::optional<Row> now = cubit->state().getItem(uid);
    // The field may have been refilled for another line during the wait, which its uid property
    // tells. Without this test the old line's quantity would be written into the new line's field.
    if (field && field->property("receiptLineUid").toString() == uid && now
        && (!applied || now->inputDetails.quantity != value))
        field->setValue(now->inputDetails.quantity);
}

// The quantity field: while a number that will raise a question (serial
// numbers, reservations) is still being typed, the change waits 500 ms.
QWidget *quantityCell(Dialog::Context &context, const Row &row,
    const std::function<void()> &focusNext, ReceiptLineParts *parts)
{
    if (row.isFinished())
        return doneMark();
    if (row.isPackageParent() || !row.isAllowed())
        return new QWidget;
    auto *cell = new QWidget;
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *pause = DelayedAction::create(cell, QStringLiteral("receiptQuantityTyping"));
    // The field's callback needs a pointer to the field, which does not exist yet when the
    // callback is made. The shared pointer is filled right after the field is constructed.
    auto fieldOf = std::make_shared<QPointer<GlobalListItemNumberFieldWidget>>();
    const QPointer<Dialog> owner(context.dialog);
    const std::shared_ptr<QString> shown = parts->uid;
    // The value and onChanged count in hundredths, but maxAmount is in units: an open quantity of
    // 1250 gives a limit of 12.5. refillRowBody has to convert in the same way.
    auto *field = new GlobalListItemNumberFieldWidget({
        .value = row.inputDetails.quantity,
        .onChanged =
            [owner, fieldOf, shown, pause](qint64 value) {
                // Read when the user types, since the row may show another line than the one it
                // was built for. The copy then ties a waiting change to the line it was typed for.
                const QString uid = *shown;
                const QPointer<PurchaseOrderReceivementDialog> dialog = receiptDialog(owner);
                if (!dialog)
                    return;
                const std::optional<Row> line = dialog->cubit()->state().getItem(uid);
                if (!line)
                    return;
                const bool asks = line->item.isSerialnumberRequiredOnReceive()
                    || value < reservationsQuantity(line->inputDetails.selectedReservations);
                // A number counts as unfinished while it has fewer whole digits than the open
                // quantity: with 12 units open, 1 waits and 12 is taken at once. Zero does not
                // count as typing, so clearing a line does not wait.
                const bool typing = value != 0
                    && wholeUnitDigitCount(value) < wholeUnitDigitCount(line->quantityUnfinished());
                if (asks && typing) {
                    pause->start(500, [dialog, fieldOf, uid, value] {
                        if (dialog)
                            startFlow(dialog, applyQuantity(dialog, *fieldOf, uid, value));
                    });
                    return;
                }
                // A number still waiting from an earlier keystroke must not come after this one:
                // with 1 and then 12 typed, the late 1 would replace the 12.
                pause->stop();
                startFlow(dialog, applyQuantity(dialog, *fieldOf, uid, value));
            },
        .onSubmitted = focusNext,
        .allowDecimals = true,
        .maxAmount = double(row.quantityUnfinished()) / 100.0,
        .accessibleName = t().quantity() + u' ' + row.item.productName,
        // Marking every line from here also asked for every serial number.
        .selectAllSelectsText = true,
    });
    *fieldOf = field;
    // Tells applyQuantity which line the field shows now. It has to move on together with the
    // shared uid when the row is refilled.
    field->setProperty("receiptLineUid", row.itemUid());
    parts->quantity = field;
    parts->pause = pause;
    layout->addWidget(field);
    return cell;
}

QWidget *nameCell(const Row &row, ReceiptLineParts *parts)
{
    auto *cell = new QWidget;
    auto *line = new QHBoxLayout(cell);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    if (row.isPackageComponent())
        line->addWidget(new KitIconWidget(KitIcon::chevronRight, 18));
    parts->productName = receiptLabel(row.item.productName, TextStyleRole::bodyMedium, 2);
    line->addWidget(parts->productName, 1);
    if (row.isPackageParent())
        line->addWidget(GlobalChipWidget::text(t().packageProduct(),
            ColorPair { FixedColors::ultramarine, FixedColors::powderBlue }, true));
    return cell;
}

QWidget *noteCell(Dialog::Context &context, const Row &row, ReceiptLineParts *parts)
{
    if (row.isPackageParent())
        return new QWidget;
    auto *note = new GlobalListItemTextDialogFieldWidget({
        .text = row.inputDetails.note,
        .onChanged =
            [cubit = QPointer<ReceiptCubit>(context.cubit), shown = parts->uid](
                const QString &note) {
                const QString uid = *shown;
                if (!cubit)
                    return;
                // The note is sent together with the line's quantity. That quantity is read when
                // the note changes and not when the cell is built, so a number entered in between
                // is not undone.
                const std::optional<Row> line = cubit->state().getItem(uid);
                if (line)
                    startFlow(cubit,
                        cubit->onItemChanged(
                            uid, { line->inputDetails.quantity, {}, note, std::nullopt }));
            },
        .accessibleName = t().note() + u' ' + row.item.productName,
    });
    parts->note = note;
    return note;
}

// Wraps the choice as a task without a result for startFlow. The false at the end means that
// leaving the question without a choice changes nothing.
QCoro::Task<> openReservationChoice(
    QPointer<PurchaseOrderReceivementDialog> dialog, QString uid, qint64 quantity)
{
    co_await chooseReservationsForLine(dialog, uid, quantity, false);
}

QWidget *reservationCell(
    Dialog::Context &context, const State &state, const Row &row, ReceiptLineParts *parts)
{
    // The cases here must match those in lineShape: chosen reservations show in both modes, the
    // select button in confirm mode only. A case changed in one place alone would let a refill
    // keep the wrong button.
    if (row.isPackageParent() || reservationsThatReceivementCanUse(row).isEmpty())
        return new QWidget;
    const QPointer<Dialog> owner(context.dialog);
    auto open = [owner, shown = parts->uid] {
        const QString uid = *shown;
        const QPointer<PurchaseOrderReceivementDialog> dialog = receiptDialog(owner);
        if (!dialog)
            return;
        const std::optional<Row> line = dialog->cubit()->state().getItem(uid);
        if (line)
            startFlow(dialog, openReservationChoice(dialog, uid, line->inputDetails.quantity));
    };
    const auto &chosen = row.inputDetails.selectedReservations;
    if (!chosen.isEmpty()) {
        auto *button = new GlobalButtonText({ .label = reservationLabel(chosen) }, open);
        button->setAccessibleName(t().reservations() + u' ' + row.item.productName);
        parts->reservations = button;
        return button;
    }
    if (state.mode != ReceivementModeENUM::confirm)
        return new QWidget;
    // Disabled at quantity 0, because chooseReservationsForLine refuses a choice that adds up to
    // more than the quantity, and so any real reservation would be turned down.
    auto *button = new GlobalButtonPrimary({ .label = t().selectOrderLines(),
                                               .expandWidth = true,
                                               .disabled = row.inputDetails.quantity == 0 },
        open);
    button->setAccessibleName(t().selectOrderLines() + u' ' + row.item.productName);
    parts->reservations = button;
    // The reservations column is a share of the row: a long caption
    // ("Auftragspositionen wählen") may be cut there, and reads whole here.
    setPlainToolTip(button, t().selectOrderLines());
    return button;
}

// The label with the numbers is recorded for the refill. The chip is not, since its text is the
// same for each line that shows it.
QWidget *serialnumberCell(const Row &row, ReceiptLineParts *parts)
{
    if (row.isPackageParent() || !row.item.isSerialnumberRequiredOnReceive())
        return new QWidget;
    if (row.inputDetails.serialnumbers.isEmpty()) {
        auto *chip = GlobalChipWidget::text(
            t().required(), ColorPair { FixedColors::amber, FixedColors::sand }, true);
        chip->setAccessibleName(t().serialnumber() + u' ' + t().required());
        return chip;
    }
    parts->serials = receiptLabel(
        row.inputDetails.serialnumbers.join(QStringLiteral(", ")), TextStyleRole::bodyMedium, 2);
    return parts->serials;
}

// 250 received of 1000 ordered shows as 2.5 and 10 around the translated word. All three values go
// into a single arg call, so that a percent sign within one of them is not taken for a place to
// fill.
QString receivedText(const PurchaseOrderItem &line)
{
    return QStringLiteral("%1 %2 %3")
        .arg(units(line.quantityReceived), t().outOf().toLower(), units(line.quantityOrdered));
}

// Builds the cells of a line and records those whose values a refill changes. The live row passes
// focusNext; bodies made for drawing leave it empty. A new widget that shows a line's value must
// be recorded and also set in refillRowBody, or it would go on showing the value of the line
// before.
QWidget *rowBody(
    Dialog::Context &context, const Row &row, const std::function<void()> &focusNext = {})
{
    const State &state = context.cubit->state();
    const PurchaseOrderItem &line = row.item;
    auto *cells = new ListBodyColumns;
    auto *parts = new ReceiptLineParts(cells, state, row);
    cells->add(row.isPackageParent() ? new QWidget : quantityCell(context, row, focusNext, parts),
        kQuantity);
    if (row.isPackageParent()) {
        cells->add(row.isFinished() ? doneMark() : new QWidget, receivedColumn());
    } else {
        parts->received = receiptLabel(receivedText(line));
        cells->add(parts->received, receivedColumn());
    }
    parts->sku = receiptLabel(line.productSku, TextStyleRole::bodyMedium, 2);
    cells->add(parts->sku, kSku);
    cells->add(nameCell(row, parts), kName);
    cells->add(noteCell(context, row, parts), kNote);
    cells->add(reservationCell(context, state, row, parts), kReservations);
    if (state.showsSerialnumbers())
        cells->add(serialnumberCell(row, parts), kSerialnumber);
    return cells;
}

// Shows the line in the row body made for another line of its shape, as a
// body made for it would show it; false, and nothing changed, where the
// shapes differ or the body holds what the receipt does not yet (a
// quantity being typed or waiting to be taken, an open note).
bool refillRowBody(const State &state, QWidget *body, const Row &row)
{
    ReceiptLineParts *parts = ReceiptLineParts::of(body);
    if (!parts || parts->shape != lineShape(state, row))
        return false;
    if (parts->quantity) {
        // The line shown so far is looked up under the old uid and compared with the field's text.
        // With 5 units stored and 50 typed but not yet taken the two differ, and the row is left
        // alone. A line that has gone from the state refuses as well.
        const std::optional<Row> before = state.getItem(*parts->uid);
        if ((parts->pause && parts->pause->isActive()) || parts->quantity->shownError() || !before
            || parts->quantity->text()
                != GlobalListItemNumberFieldWidget::startText(before->inputDetails.quantity))
            return false;
    }
    if (parts->note && parts->note->isDialogOpen())
        return false;
    // All refusals lie above this point, so a false result leaves the body untouched. The uid is
    // changed ahead of the widgets because the row's callbacks share it: whatever they do from now
    // on concerns the new line.
    const PurchaseOrderItem &line = row.item;
    *parts->uid = row.itemUid();
    if (parts->quantity) {
        parts->quantity->setProperty("receiptLineUid", row.itemUid());
        parts->quantity->setMaxAmount(double(row.quantityUnfinished()) / 100.0);
        parts->quantity->setEditorName(t().quantity() + u' ' + line.productName);
        parts->quantity->showValue(row.inputDetails.quantity);
    }
    if (parts->received)
        parts->received->setText(receivedText(line));
    if (parts->sku)
        parts->sku->setText(line.productSku);
    if (parts->productName)
        parts->productName->setText(line.productName);
    if (parts->note)
        parts->note->showNote(row.inputDetails.note, t().note() + u' ' + line.productName);
    if (parts->reservations) {
        // The shapes matched, so an empty choice means that the button is the one for selecting.
        // Its caption is the same for all lines, and just the accessible name has to change.
        const auto &chosen = row.inputDetails.selectedReservations;
        if (!chosen.isEmpty()) {
            parts->reservations->setLabel(reservationLabel(chosen));
            parts->reservations->setAccessibleName(t().reservations() + u' ' + line.productName);
        } else {
            parts->reservations->setAccessibleName(
                t().selectOrderLines() + u' ' + line.productName);
        }
    }
    if (parts->serials)
        parts->serials->setText(row.inputDetails.serialnumbers.join(QStringLiteral(", ")));
    return true;
}

// The arrow is part of the visible label, while the accessible name keeps the plain title. The
// label is fixed when the button is made, so a change of sorting needs a new button.
QWidget *sortableHeader(Dialog::Context &context, const QString &title, Column column)
{
    const State &state = context.cubit->state();
    QString label = title;
    // An arrow says how the lines run: none while they keep the order's own.
    if (state.sortedByColumn && state.sortBy == column)
        label += state.sortDirection == SortDirectionENUM::asc ? QStringLiteral(" \u2193")
                                                               : QStringLiteral(" \u2191");
    auto *button = new GlobalButtonText({ .label = label, .compact = true },
        [cubit = QPointer<ReceiptCubit>(context.cubit), column] {
            if (cubit)
                cubit->onSortToggled(column);
        });
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setAccessibleName(title);
    return button;
}

QWidget *caption(const QString &text)
{
    return listColumnCaption(text, TextStyleRole::labelLarge);
}

ListBodyColumns *headerColumns(Dialog::Context &context)
{
    auto *columns = new ListBodyColumns;
    columns->add(caption(t().quantity()), kQuantity);
    columns->add(caption(t().received()), receivedColumn());
    columns->add(sortableHeader(context, t().sku(), Column::productSku), kSku);
    columns->add(sortableHeader(context, t().name(), Column::productName), kName);
    columns->add(caption(t().note()), kNote);
    columns->add(caption(t().reservations()), kReservations);
    if (context.cubit->state().showsSerialnumbers())
        columns->add(caption(t().serialnumber()), kSerialnumber);
    return columns;
}

QWidget *tableHeader(Dialog::Context &context)
{
    // The mark for all lines is updated in place and needs no new header. The header is also the
    // context of the connection, which therefore ends when this header is deleted.
    auto *header = new GlobalListHeaderWidget({
        .checkbox = true,
        .columns = headerColumns(context),
        .onSelectAll =
            [cubit = QPointer<ReceiptCubit>(context.cubit)] {
                if (cubit)
                    startFlow(cubit, cubit->onItemSelectionToggledAll());
            },
        .selectAllValue = context.cubit->state().isAllSelected(),
    });
    header->setObjectName(QStringLiteral("receivementTableHeader"));
    // The sort arrows follow the state: the header is rebuilt when they move.
    QObject::connect(
        context.cubit, &CubitBase::stateChanged, header, [header, cubit = context.cubit] {
            header->setSelectAllValue(cubit->state().isAllSelected());
        });
    return header;
}

// The header with its sort arrows, rebuilt when the sort changes.
class ReceiptTableHeader : public QWidget {
public:
    explicit ReceiptTableHeader(Dialog::Context &context)
        : m_context(context)
    {
        m_layout = new QVBoxLayout(this);
        m_layout->setContentsMargins(0, 0, 0, 0);
        rebuild();
        QObject::connect(context.cubit, &CubitBase::stateChanged, this, [this] {
            // A change that touches none of these four values leaves the header as it is.
            // showsSerialnumbers is among them because it adds or removes a column.
            const State &s = m_context.cubit->state();
            if (s.sortBy != m_sortBy || s.sortDirection != m_direction
                || s.sortedByColumn != m_sorted || s.showsSerialnumbers() != m_serials)
                rebuild();
        });
    }

private:
    void rebuild()
    {
        const State &s = m_context.cubit->state();
        m_sortBy = s.sortBy;
        m_direction = s.sortDirection;
        m_sorted = s.sortedByColumn;
        m_serials = s.showsSerialnumbers();
        // The old header is deleted later and not at once, because the rebuild may come from a
        // click on one of its own titles, whose handler is then still running.
        if (m_current) {
            m_layout->removeWidget(m_current);
            m_current->deleteLater();
        }
        m_current = tableHeader(m_context);
        m_layout->addWidget(m_current);
    }

    // A reference and not a copy: the context must outlive this widget, and the cubit is read
    // through it at each rebuild.
    Dialog::Context &m_context;
    QVBoxLayout *m_layout = nullptr;
    QPointer<QWidget> m_current;
    Column m_sortBy = Column::productName;
    SortDirectionENUM m_direction = SortDirectionENUM::asc;
    bool m_sorted = false;
    bool m_serials = false;
};

// A warehouse Main of the store North reads Main (North). The local warehouse, or one without a
// store name, reads Main alone.
QString warehouseLabel(const WarehouseAccess &access)
{
    return access.storeName.isEmpty() || access.isLocalWarehouse()
        ? access.warehouseName
        : access.warehouseName + QStringLiteral(" (") + access.storeName + u')';
}

// Converts to local time before the day is taken: 22:30 UTC on the 4th is already the 5th for a
// user two hours ahead, and the field would otherwise show the wrong day.
std::optional<QDate> localDay(const std::optional<QDateTime> &value)
{
    if (!value)
        return std::nullopt;
    return value->toLocalTime().date();
}

// The fields of the receipt itself, kept while the choices they show stand
// (a text being typed stays as it is).
struct SelectedActionsCache {
    // Guarded, because the widgets may be deleted while the cache lives on in the builder.
    QList<QPointer<QWidget>> widgets;
    QList<WarehouseAccess> warehouses;
    std::optional<QString> selectedWarehouseUid;
    bool existing = false;
};

// Leaving the question without an answer counts as no. Owner and cubit are tested after the wait,
// since either may have gone while the question was open.
QCoro::Task<> confirmDelete(QPointer<QWidget> owner, QPointer<ReceiptCubit> cubit)
{
    const std::optional<bool> yes
        = co_await GlobalConfirmDialog::open(owner, GlobalConfirmDialogType::delete_);
    if (owner && cubit && yes.value_or(false))
        co_await cubit->onDeleteReceivement();
}

// The fields take their first values from the state and from then on only report changes to the
// cubit. A value changed elsewhere does not appear in them until selectedActions has them built
// again.
QList<QWidget *> buildSelectedActions(
    Dialog::Context &context, const State &state, Dialog::Submit submit)
{
    QList<QWidget *> actions;
    QPointer<ReceiptCubit> cubit = context.cubit;
    auto *warehouse = new GlobalDropDownButtonWidget<WarehouseAccess>(
        {
            .items = state.warehouses,
            .itemLabel = warehouseLabel,
            .value = state.selectedWarehouse,
            .onChanged =
                [cubit](const std::optional<WarehouseAccess> &chosen) {
                    if (cubit && chosen)
                        startFlow(cubit, cubit->onWarehouseChanged(*chosen));
                },
        },
        { .labelText = t().warehouse(),
            .isSearchable = state.warehouses.size() > 4,
            .isRequired = true,
            .width = 240 });
    warehouse->setObjectName(QStringLiteral("receivementWarehouse"));
    warehouse->setAccessibleName(t().warehouse());
    actions << warehouse;
    const bool confirm = state.mode == ReceivementModeENUM::confirm;
    const QString textLabel = confirm ? t().supplierOrderReference() : t().packageSlip();
    auto *text = new GlobalTextFieldWidget({
        .initialValue = confirm ? state.supplierOrderReference.value_or(QString())
                                : state.packageSlip.value_or(QString()),
        .labelText = textLabel,
        .onChanged =
            [cubit, confirm](const QString &value) {
                if (!cubit)
                    return;
                if (confirm)
                    cubit->onSupplierOrderReferenceChanged(value);
                else
                    cubit->onPackageSlipChanged(value);
            },
    });
    text->setFixedWidth(200);
    text->setAccessibleName(textLabel);
    actions << text;
    if (confirm) {
        const QDate today = QDate::currentDate();
        // Serves both dates; changed is the cubit's method that takes the chosen day. A stored day
        // in the past widens the range: with the 3rd stored and today the 10th, the first date is
        // the 3rd, as the field's own value would otherwise lie outside its range.
        const auto dateField = [&](const QString &label, const std::optional<QDateTime> &value,
                                   void (ReceiptCubit::*changed)(std::optional<QDate>)) {
            const std::optional<QDate> day = localDay(value);
            auto *field = new GlobalDateFieldWidget({
                .labelText = label,
                .initialDate = day,
                .firstDate = day && *day < today ? *day : today,
                .onChanged =
                    [cubit, changed](std::optional<QDate> chosen) {
                        if (cubit)
                            (cubit->*changed)(chosen);
                    },
            });
            field->setFixedWidth(180);
            field->setAccessibleName(label);
            return field;
        };
        actions << dateField(
            t().etd(), state.expectedDispatch, &ReceiptCubit::onExpectedDispatchChanged);
        actions << dateField(
            t().eta(), state.expectedArrival, &ReceiptCubit::onExpectedArrivalChanged);
        // Deleting is offered in confirm mode for a receipt that already exists, but not once
        // createdReceivementUid is set.
        if (state.isExistingReceivement() && !state.createdReceivementUid) {
            QPointer<QWidget> owner = context.dialog;
            auto *remove = GlobalButtonSecondary::desctructive(t().delete_(),
                [owner, cubit] {
                    if (!owner || !cubit)
                        return;
                    startFlow(owner, confirmDelete(owner, cubit));
                },
                { .icon = KitIcon::deleteOutline });
            remove->setObjectName(QStringLiteral("deleteReceivementButton"));
            actions << remove;
        }
    }
    const QString submitLabel = !confirm ? t().receive()
        : state.isExistingReceivement()  ? t().update()
                                         : t().create();
    auto *button = GlobalButtonPrimary::submit(std::move(submit), { .label = submitLabel });
    button->setObjectName(QStringLiteral("submitReceivementButton"));
    actions << button;
    return actions;
}

// The cache is held by a shared pointer because a std::function may be copied: with a cache held
// by value, each copy would keep widgets of its own.
std::function<QList<QWidget *>(Dialog::Context &, const State &, Dialog::Submit)> selectedActions()
{
    auto cache = std::make_shared<SelectedActionsCache>();
    return [cache](Dialog::Context &context, const State &state, Dialog::Submit submit) {
        const std::optional<QString> selected = state.selectedWarehouse
            ? std::optional(state.selectedWarehouse->warehouseUid)
            : std::nullopt;
        // One deleted widget makes the whole set unusable. The empty list of the first call is
        // tested separately, since all_of is true for no elements.
        const bool alive = !cache->widgets.isEmpty()
            && std::all_of(cache->widgets.begin(), cache->widgets.end(),
                [](const QPointer<QWidget> &w) { return !w.isNull(); });
        // Text and dates are left out of the comparison on purpose: they change with the user's
        // typing, and new fields would take the cursor away. When the widgets are reused, the
        // submit passed in is dropped and the kept button goes on using its first one.
        if (alive && cache->warehouses == state.warehouses
            && cache->selectedWarehouseUid == selected
            && cache->existing == state.isExistingReceivement()) {
            QList<QWidget *> same;
            for (const auto &w : cache->widgets)
                same << w.data();
            return same;
        }
        const QList<QWidget *> built = buildSelectedActions(context, state, std::move(submit));
        cache->widgets.clear();
        for (QWidget *w : built)
            cache->widgets << QPointer<QWidget>(w);
        cache->warehouses = state.warehouses;
        cache->selectedWarehouseUid = selected;
        cache->existing = state.isExistingReceivement();
        return built;
    };
}

// The items-action focus manager over the lines that take the focus:
// package lines are received through their components.
class PurchaseOrderReceivementFocusManager : public Dialog::FocusManager {
public:
    using Dialog::FocusManager::FocusManager;

    // Takes out package lines and nothing else. Finished lines stay in the list, though
    // receiptLiveRowArgs gives them no focus node.
    static QList<Row> focusable(const QList<Row> &rows)
    {
        QList<Row> open;
        for (const Row &row : rows)
            if (!row.isPackageParent())
                open << row;
        return open;
    }
};

// Goes on from the focused line as marking it or Enter in its quantity
// does: to the receipt's fields once the last line that can be marked is
// chosen, otherwise to the next line.
void focusOnFromLine(Dialog::Context &context, PurchaseOrderReceivementLinesView *view)
{
    Dialog::FocusManager *manager = context.focusManager;
    if (!manager || !view)
        return;
    const State &state = context.cubit->state();
    // The manager holds a copy of the line that may be older than the state, so the line is looked
    // up again by its uid. One that is no longer found counts as no focus.
    const std::optional<Row> focused = manager->focusedItem().item
        ? state.getItem(manager->focusedItem().item->itemUid())
        : std::nullopt;
    const QList<Row> selectable = state.selectableItems();
    const bool onLast = focused && !selectable.isEmpty()
        && selectable.last().itemUid() == focused->itemUid()
        && !focused->requiresAdditionalInformation();
    // With A, B and C selectable and something chosen, the focus goes from C to the receipt's
    // fields, but from B to C. A last line that still requires additional information does not
    // lead to the fields. With neither a focused nor a chosen line nothing happens.
    if (state.isAnySelected() && (!focused || onLast)) {
        manager->onFocusNext();
        return;
    }
    if (focused)
        view->focusLineNextTo(focused->itemUid(), true);
}

// The bodies the lines are drawn from: one row body kept for each shape of
// line, showing the line being drawn in its widgets as the focused line's
// row shows the next line, so that drawing a line makes no widget. They
// stand out of sight in a window of their own, in the look of the lines'
// view, as the bodies of a list's pictures do.
class ReceiptLineBodies final : public QObject {
public:
    ReceiptLineBodies(Dialog::Context &context, QObject *parent)
        : QObject(parent)
        , m_context(context)
    {
        m_stage = makeOffstageWindow(QStringLiteral("receiptLineBodies"));
        m_stage->show();
        // A new look, or touch mode's sizes (which the theme follows): each
        // shape's body is made anew.
        connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
            &ReceiptLineBodies::forgetBodies);
    }
    // The stage is a window and cannot be a child of this plain object, so it has to be deleted
    // here. The hosts and the bodies inside it go with it.
    ~ReceiptLineBodies() override { delete m_stage.data(); }
    ReceiptLineBodies(const ReceiptLineBodies &) = delete;
    ReceiptLineBodies &operator=(const ReceiptLineBodies &) = delete;

    // The view whose palette and font the lines are drawn in.
    void setOwner(QWidget *owner) { m_owner = owner; }

    // Fits the body of the line's shape to the room and draws it at the room's place. DrawChildren
    // alone leaves out the body's background, so the colour the row has already painted stays
    // visible.
    void paint(QPainter &painter, const QRect &room, const Row &row)
    {
        QWidget *body = showing(row);
        body->setGeometry(QRect(QPoint(), room.size()));
        // What the new values changed (a name on two lines now) is laid out
        // before the drawing, not on the next turn of the event loop: each
        // widget's layout after those of the widgets inside it.
        const QList<QWidget *> inner = body->findChildren<QWidget *>();
        // Walks backwards because findChildren names a widget ahead of those inside it.
        for (auto widget = inner.crbegin(); widget != inner.crend(); ++widget)
            QCoreApplication::sendPostedEvents(*widget, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(body, QEvent::LayoutRequest);
        body->render(&painter, room.topLeft(), QRegion(), QWidget::DrawChildren);
    }

    // The height of the line's body at a width, asked of the body its
    // shape is drawn in, as a row's layout asks its body.
    int bodyHeight(const Row &row, int width)
    {
        // The item does not own the widget, so the body outlives this local. QWidgetItem counts a
        // hidden widget as empty, with no height, which is why showing() has to make the body
        // visible first.
        QWidgetItem item(showing(row));
        return item.hasHeightForWidth() ? item.heightForWidth(width) : item.sizeHint().height();
    }

private:
    // The body of the line's shape, showing the line.
    QWidget *showing(const Row &row)
    {
        followOwnersLook();
        const State &state = m_context.cubit->state();
        QPointer<QWidget> &body = m_bodies[lineShape(state, row)];
        // The body last showed a line whose values have moved on since (a
        // quantity entered): one is made for this line.
        if (body && !refillRowBody(state, body, row))
            delete body.data();
        // Also reached after the deletion above, because the guarded pointer turns null together
        // with its widget.
        if (!body) {
            body = rowBody(m_context, row);
            // Where colourListBodyLabels returns false, the body goes under a host whose style
            // sheet colours the labels. Being finished is part of the shape, so a kept body need
            // not change hosts.
            const bool greyed = row.isFinished();
            const bool sheeted = !colourListBodyLabels(body, greyed);
            body->setParent(host(greyed, sheeted));
        }
        // A widget that is given a parent stays hidden until it is shown, and both drawing and
        // measuring need it visible.
        body->show();
        return body;
    }

    // The bodies are children of the hosts and are deleted with them, so the map holds null
    // pointers by the time it is cleared. The stage stays, and the next line drawn makes a host
    // and a body again.
    void forgetBodies()
    {
        for (auto &host : m_hosts) {
            delete host.data();
            host = nullptr;
        }
        m_bodies.clear();
    }

    // Compares before it sets, because a new palette or font is passed down to all the bodies kept
    // on the stage, and this runs whenever a line is drawn or measured.
    void followOwnersLook()
    {
        if (!m_owner || !m_stage)
            return;
        if (m_stage->palette() != m_owner->palette())
            m_stage->setPalette(m_owner->palette());
        if (m_stage->font() != m_owner->font())
            m_stage->setFont(m_owner->font());
    }

    QWidget *host(bool greyed, bool sheeted)
    {
        // The index names the look: 0 plain, 1 greyed, 2 with a style sheet, 3 both. The sheet
        // sits on the host, so the bodies below share it.
        QPointer<QWidget> &host = m_hosts[(greyed ? 1 : 0) + (sheeted ? 2 : 0)];
        if (!host) {
            host = new QWidget(m_stage);
            if (sheeted)
                host->setStyleSheet(listItemBodyLabelSheet(greyed));
            host->setGeometry(0, 0, 4000, 400);
            host->show();
        }
        return host;
    }

    Dialog::Context &m_context;
    QPointer<QWidget> m_owner;
    QPointer<QWidget> m_stage;
    QPointer<QWidget> m_hosts[4] = {};
    QHash<QString, QPointer<QWidget>> m_bodies;
};

// A line's body for a picture: drawn in its shape's kept body; the row
// that takes keys builds its own.
class ReceiptLineDrawing final : public PaintedListBody {
public:
    // Keeps its own copy of the line, so the picture shows it as it was when the row was made. The
    // bodies are guarded, as they may be deleted before the drawing is, and paint then returns
    // false.
    ReceiptLineDrawing(Dialog::Context &context, QPointer<ReceiptLineBodies> bodies, Row row)
        : m_context(context)
        , m_bodies(std::move(bodies))
        , m_row(std::move(row))
    {
    }
    QWidget *build() const override { return rowBody(m_context, m_row); }
    bool paint(QPainter &painter, const QRect &room) const override
    {
        if (!m_bodies)
            return false;
        m_bodies->paint(painter, room, m_row);
        return true;
    }

private:
    Dialog::Context &m_context;
    QPointer<ReceiptLineBodies> m_bodies;
    Row m_row;
};

// A line as its picture is taken: the row's look without its focus walk.
GlobalListItem::Args receiptPictureArgs(
    Dialog::Context &context, const Row &row, const QPointer<ReceiptLineBodies> &bodies)
{
    // A package line is drawn unchecked and locked whatever its state says, because it is its
    // components that are marked.
    const bool package = row.isPackageParent();
    GlobalListItem::Args item;
    if (bodies)
        item.paintedBody = std::make_shared<ReceiptLineDrawing>(context, bodies, row);
    else
        item.body = rowBody(context, row);
    item.actionSpacing = 20;
    item.greyed = row.isFinished();
    item.selection = !package && row.isSelected() ? Qt::Checked : Qt::Unchecked;
    item.selectable = true;
    item.selectionLocked = package || !row.isAllowed();
    item.checkboxGap = 12;
    item.selectedColor = listItemSelectedColor();
    item.warningColor = GlobalItemsActionDialogActionItemWidget::warningColor();
    item.alertColor = GlobalItemsActionDialogActionItemWidget::alertColor();
    item.backgroundColor = row.isPackageComponent()
        ? GlobalItemsActionDialogActionItemWidget::highlightColor()
        : themeColors().surface;
    return item;
}

GlobalListItem *receiptPictureRow(
    Dialog::Context &context, const Row &row, const QPointer<ReceiptLineBodies> &bodies)
{
    auto *out = new GlobalListItem(receiptPictureArgs(context, row, bodies));
    out->setAccessibleName(row.item.productName);
    return out;
}

// The height of a line's row: its frame's margins and mark around its body
// as the body its shape is drawn in measures it.
std::optional<int> receiptRowHeight(
    Dialog::Context &context, const Row &row, int width, const QPointer<ReceiptLineBodies> &bodies)
{
    if (!bodies)
        return std::nullopt;
    // Measuring makes no widget row: the arguments hold just a drawing, and the body's height
    // comes from the kept body. The callback captures by reference, so it must not be used after
    // this call returns.
    return GlobalListItem::rowHeightFor(receiptPictureArgs(context, row, bodies), width,
        [&bodies, &row](int bodyWidth) { return bodies->bodyHeight(row, bodyWidth); });
}

// The line holding the focus: its node, focus report, move-on and mark.
GlobalItemsActionDialogActionItemWidget::Args receiptLiveRowArgs(
    Dialog::Context &context, const Row &row, const std::function<void()> &focusNext)
{
    // The callbacks keep the uid and not the row, and look up what they need when they run. They
    // stay bound to this line, so a row that is to show another one needs new arguments.
    const QString uid = row.itemUid();
    const QPointer<Dialog::FocusManager> manager(context.focusManager);
    const QPointer<ReceiptCubit> cubit(context.cubit);
    GlobalItemsActionDialogActionItemWidget::Args extra;
    extra.accessibleName = row.item.productName;
    extra.isHighlighted = row.isPackageComponent();
    extra.isSelected = row.isSelected();
    extra.isAllowed = row.isAllowed();
    extra.isFinished = row.isFinished();
    // hasItemFocusNode is asked first because the manager is set up without the package lines and
    // may not know this uid. A finished line gets no node either.
    extra.focusNode = !row.isFinished() && manager && manager->hasItemFocusNode(uid)
        ? manager->getItemFocusNode(uid)
        : nullptr;
    extra.onFocused = [manager, cubit, uid] {
        if (!manager || !cubit)
            return;
        if (const std::optional<Row> current = cubit->state().getItem(uid))
            manager->onItemFocused(*current);
    };
    extra.onFocusNext = focusNext;
    extra.onSelect = [cubit, uid] {
        if (cubit)
            startFlow(cubit, cubit->onItemSelectionToggled(uid));
    };
    return extra;
}

GlobalItemsActionDialogActionItemWidget *receiptLiveRow(
    Dialog::Context &context, const Row &row, const std::function<void()> &focusNext)
{
    GlobalItemsActionDialogActionItemWidget::Args args
        = receiptLiveRowArgs(context, row, focusNext);
    args.body = rowBody(context, row, focusNext);
    return new GlobalItemsActionDialogActionItemWidget(std::move(args));
}

bool refillReceiptLiveRow(Dialog::Context &context, GlobalItemsActionDialogActionItemWidget *live,
    const Row &row, const std::function<void()> &focusNext)
{
    GlobalItemsActionDialogActionItemWidget::Args args
        = receiptLiveRowArgs(context, row, focusNext);
    // The order matters: canShowLine is asked first, then refillRowBody changes the body or
    // refuses without touching it, and showLine takes the arguments last. Refilling first could
    // leave one line's values inside a row that still belongs to another.
    if (!live->canShowLine(args)
        || !refillRowBody(context.cubit->state(), live->listItem()->args().body, row))
        return false;
    return live->showLine(std::move(args));
}

// The receipt's table: the header, the lines (a model and its view) and
// the key-hint line under them, which follows the focus.
class ReceiptLinesList final : public QWidget {
public:
    explicit ReceiptLinesList(Dialog::Context &context)
        : m_context(context)
        , m_manager(context.focusManager)
    {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        column->addWidget(new ReceiptTableHeader(context));
        // The bodies are made before the view, whose callbacks draw with them, and are then given
        // the view as owner for its palette and font. The callbacks read m_view when they run,
        // since it is not yet set while the view is being constructed; focusOnFromLine accepts
        // null.
        m_model = new PurchaseOrderReceivementLinesModel(this);
        m_bodies = new ReceiptLineBodies(context, this);
        m_view = new PurchaseOrderReceivementLinesView(m_model,
            { .picture
                = [this](const Row &row) { return receiptPictureRow(m_context, row, m_bodies); },
                .live =
                    [this](const Row &row) {
                        return receiptLiveRow(
                            m_context, row, [this] { focusOnFromLine(m_context, m_view); });
                    },
                .refill =
                    [this](GlobalItemsActionDialogActionItemWidget *live, const Row &row) {
                        return refillReceiptLiveRow(
                            m_context, live, row, [this] { focusOnFromLine(m_context, m_view); });
                    },
                .height
                = [this](const Row &row,
                      int width) { return receiptRowHeight(m_context, row, width, m_bodies); } });
        m_view->setAccessibleName(QStringLiteral("items"));
        m_bodies->setOwner(m_view);
        column->addWidget(m_view, 1);
        m_hints = new ItemsActionSlot;
        column->addWidget(m_hints);
        QObject::connect(context.cubit, &CubitBase::stateChanged, this, [this] { renderRows(); });
        QObject::connect(context.focusManager, &GlobalItemsActionDialogFocusManagerBase::changed,
            this, [this] { renderHints(); });
        // The state and the focus may already be set when the list is built, and no signal repeats
        // them, so rows and hints are filled once by hand.
        renderRows();
        renderHints();
    }

private:
    // False once the content this list belongs to has gone (a reload went
    // back to loading): the list waits for its deletion.
    bool isCurrent() const { return m_manager && m_context.focusManager == m_manager; }

    void renderRows()
    {
        if (isCurrent())
            m_model->setLines(m_context.cubit->state().visibleItems());
    }

    void renderHints()
    {
        if (!isCurrent())
            return;
        const auto &focused = m_context.focusManager->focusedItem();
        // Empty means no focused line; otherwise it says whether that line is allowed.
        // m_hintsAllowed starts out empty too, so it is the test for current hints that lets the
        // first ones be made.
        std::optional<bool> allowed;
        if (focused.item)
            allowed = focused.item->isAllowed();
        // A move from line to line mostly keeps the hints as they are.
        if (m_hints->current() && allowed == m_hintsAllowed)
            return;
        m_hintsAllowed = allowed;
        m_hints->replace(new GlobalItemsActionDialogSelectionShortcutHintsWidget(allowed));
    }

    Dialog::Context &m_context;
    QPointer<Dialog::FocusManager> m_manager;
    PurchaseOrderReceivementLinesModel *m_model = nullptr;
    QPointer<ReceiptLineBodies> m_bodies;
    PurchaseOrderReceivementLinesView *m_view = nullptr;
    ItemsActionSlot *m_hints = nullptr;
    std::optional<bool> m_hintsAllowed;
};

// Runs before the dialog exists, since its result goes into the base constructor. A callback that
// needs the dialog must go through self and test it: the pointer is empty until the constructor's
// body sets it, and again after the dialog has gone.
Dialog::Args dialogArgs(
    std::shared_ptr<QPointer<PurchaseOrderReceivementDialog>> self, ReceivementModeENUM mode)
{
    Dialog::Args args;
    args.title = mode == ReceivementModeENUM::confirm ? t().confirmation() : t().receivement();
    args.onClose = [self] {
        if (*self)
            (*self)->onCloseRequested();
    };
    // Package lines are received through their components: they never
    // take the keyboard focus.
    args.focusManagerBuilder = [](Dialog::Context &context, const QList<Row> &rows) {
        auto *manager = new PurchaseOrderReceivementFocusManager(context.cubit);
        manager->init(PurchaseOrderReceivementFocusManager::focusable(rows));
        return static_cast<Dialog::FocusManager *>(manager);
    };
    args.topBuilder = [](Dialog::Context &context, const State &state) {
        // Without a loaded order an empty one is used, so the top can still be built, with a blank
        // number and no supplier.
        const PurchaseOrder order = state.purchaseOrder.data.value_or(PurchaseOrder {});
        std::optional<QString> reference;
        // The supplier's reference is shown up here in receive mode only. In confirm mode it is
        // the text field among the receipt's own fields.
        if (state.mode == ReceivementModeENUM::receive && state.existingReceivement.data
            && !state.existingReceivement.data->supplierOrderReference.isEmpty())
            reference = state.existingReceivement.data->supplierOrderReference;
        return GlobalItemsActionDialogTopWidget::purchaseOrder(
            GlobalItemsActionDialogHideFinished {
                .title = &AppLocalizations::hideReceivedItems,
                .isVisible = state.finishedItemsCount() > 0,
                .value = state.hideFinishedItems,
                .count = int(state.finishedItemsCount()),
                .onToggle =
                    [cubit = QPointer<ReceiptCubit>(context.cubit)] {
                        if (cubit)
                            cubit->onToggleHideAllFinishedItems();
                    },
                .focusNode = context.focusManager->hideFinishedFocusNode(),
                .onFocus =
                    [manager = QPointer<Dialog::FocusManager>(context.focusManager)] {
                        if (manager)
                            manager->onNoneFocused();
                    },
            },
            order.purchaseNumber,
            order.supplierName.isEmpty() ? std::nullopt : std::optional(order.supplierName),
            { .reference = reference });
    };
    args.selectedActionsBuilder = selectedActions();
    // Stops at the first obstacle, so the user sees one message at most. With no line chosen the
    // refusal is silent. In confirm mode either of the two dates is enough.
    args.validateSubmit = [](Dialog::Context &context, const State &state) {
        if (state.selectedItems().isEmpty())
            return false;
        if (const std::optional<QString> refusal = context.cubit->submitRefusal()) {
            GlobalBanner::showErrorBanner(*refusal);
            return false;
        }
        if (state.mode == ReceivementModeENUM::confirm && !state.expectedArrival
            && !state.expectedDispatch) {
            GlobalBanner::showErrorBanner(t().atLeastOneDateRequired());
            return false;
        }
        return true;
    };
    args.listBuilder
        = [](Dialog::Context &context) -> QWidget * { return new ReceiptLinesList(context); };
    return args;
}

QCoro::Task<> closeReceiptDialog(QPointer<PurchaseOrderReceivementDialog> dialog)
{
    if (!dialog)
        co_return;
    // Asks when chosen lines would be lost: in receive mode, and in confirm mode for a receipt
    // that does not exist yet. An existing one closes without a question in confirm mode. The
    // state is held by reference and must not be read after the wait.
    const State &state = dialog->cubit()->state();
    const bool ask = state.isAnySelected()
        && (state.mode == ReceivementModeENUM::receive || !state.isExistingReceivement());
    if (ask) {
        const std::optional<bool> answer
            = co_await GlobalConfirmDialog::open(dialog, GlobalConfirmDialogType::close,
                { .bodyText = closeConfirmationText(t().receivement()) });
        if (!dialog)
            co_return;
        // Cleared whatever the answer, because onCloseRequested ignores requests while it is set:
        // after a no, the next attempt to close has to be heard again.
        dialog->setProperty("closing", false);
        if (!answer.value_or(false))
            co_return;
    }
    dialog->closeWithoutResult();
}

QCoro::Task<> completeReceipt(QPointer<PurchaseOrderReceivementDialog> dialog, Receivement saved)
{
    if (!dialog)
        co_return;
    // A copy, as the order and savedWithoutReadBack are still needed after the wait, when the
    // cubit's state may have moved on.
    const State state = dialog->cubit()->state();
    const auto &notify = dialog->services().notifyCustomers;
    if (notify && state.purchaseOrder.data && state.shouldShowNotificationDialog(saved)) {
        co_await notify(dialog, *state.purchaseOrder.data, saved);
        if (!dialog)
            co_return;
    }
    // With savedWithoutReadBack set, the result leaves out the purchase order and carries the
    // receivement alone.
    PurchaseOrderReceivementDialogResult result;
    result.receivement = saved;
    if (!state.savedWithoutReadBack)
        result.purchaseOrder = state.purchaseOrder.data;
    // The dialog may have been closed while the customers were being notified, and is then not
    // closed a second time.
    if (dialog->isVisible())
        dialog->closeWith(result);
}

} // namespace

// Asks which reservations the line shall use for a quantity and sends both to the cubit as one
// change. True means that the change was sent. False means that nothing was: the dialog or the
// line has gone, the choice exceeds the quantity, or none was made and applyQuantityWhenUnchanged
// is false. The parameters are values because a reference could dangle once the coroutine has been
// suspended.
QCoro::Task<bool> chooseReservationsForLine(QPointer<PurchaseOrderReceivementDialog> dialog,
    QString itemUid, qint64 quantity, bool applyQuantityWhenUnchanged)
{
    if (!dialog)
        co_return false;
    QPointer<ReceiptCubit> cubit = dialog->cubit();
    const std::optional<Row> line = cubit->state().getItem(itemUid);
    if (!line)
        co_return false;
    const QList<OrderItemReservation> usable = reservationsThatReceivementCanUse(*line);
    const QMap<QString, Order> orders = co_await cubit->fetchOrdersForReservations(usable);
    if (!dialog || !cubit)
        co_return false;
    const auto result = co_await PurchaseOrderReceivementReservationDialog::open(dialog,
        { .available = usable,
            .selected = line->inputDetails.selectedReservations,
            .quantity = quantity,
            .orders = orders,
            .title = line->item.productName,
            .showOrder = dialog->services().showOrder });
    if (!dialog || !cubit)
        co_return false;
    // The line is looked up again, as it may have changed or gone while the question was open.
    // Without a result it keeps the reservations it has now, not those from before the wait.
    const std::optional<Row> current = cubit->state().getItem(itemUid);
    if (!current)
        co_return false;
    // No choice: the line keeps the one it has.
    const QList<OrderItemReservation> chosen
        = result ? result->reservations : current->inputDetails.selectedReservations;
    // Reservations may not add up to more than the quantity: with 500 chosen, 300 is refused and
    // 500 passes.
    if (quantity < reservationsQuantity(chosen))
        co_return false;
    // applyQuantity passes true, because the user entered a number that should be taken if it
    // fits. The button in the reservations cell passes false, as leaving the question there means
    // no change.
    if (!result && !applyQuantityWhenUnchanged)
        co_return false;
    co_await cubit->onItemChanged(itemUid, { quantity, {}, std::nullopt, chosen });
    co_return true;
}

// Makes the cubit for the order. The services are copied and not moved, because the same call also
// reads services.repositories and the order in which arguments are evaluated is not fixed.
PurchaseOrderReceivementDialog::PurchaseOrderReceivementDialog(
    std::optional<QString> existingReceivementUid, ReceivementModeENUM mode,
    const PurchaseOrder &order, GoodsReceiptServices services, QWidget *parent)
    : PurchaseOrderReceivementDialog(
        new ReceiptCubit(std::move(existingReceivementUid), mode, order.purchaseOrderUid,
            order.storeUid, services.repositories),
        services, parent, std::make_shared<QPointer<PurchaseOrderReceivementDialog>>())
{
}

PurchaseOrderReceivementDialog::PurchaseOrderReceivementDialog(
    ReceiptCubit *holder, GoodsReceiptServices services, QWidget *parent)
    : PurchaseOrderReceivementDialog(
        holder, services, parent, std::make_shared<QPointer<PurchaseOrderReceivementDialog>>())
{
}

// The base is constructed before the members, so the repositories and the stock are read before
// services is moved into m_services. The mode comes from the holder for the same reason: the
// dialog's own cubit is not there yet.
PurchaseOrderReceivementDialog::PurchaseOrderReceivementDialog(ReceiptCubit *holder,
    GoodsReceiptServices services, QWidget *parent,
    std::shared_ptr<QPointer<PurchaseOrderReceivementDialog>> self)
    : GlobalItemsActionDialog(holder, { services.repositories.warehouses, services.stock },
        dialogArgs(self, holder->state().mode), parent)
    , m_services(std::move(services))
{
    *self = this;
    setObjectName(QStringLiteral("purchaseOrderReceivementDialog"));
    cubit()->listen(this,
        [this](const State &previous, const State &current) { onCubitState(previous, current); });
}

PurchaseOrderReceivementLinesView *PurchaseOrderReceivementDialog::linesView() const
{
    // Null while the dialog holds no lines' view, so callers have to test it.
    return findChild<PurchaseOrderReceivementLinesView *>();
}

void PurchaseOrderReceivementDialog::onCloseRequested()
{
    const State &s = cubit()->state();
    // A request is ignored while the closing question is open, while a create, update or delete is
    // running, and while a saved receipt is being completed, since closing would take the dialog
    // away from under that work.
    if (property("closing").toBool() || s.createReceivementState.isInProgress()
        || s.updateReceivementState.isInProgress() || s.deleteReceivementState.isInProgress()
        || m_completing)
        return;
    setProperty("closing", true);
    startFlow(this, closeReceiptDialog(QPointer<PurchaseOrderReceivementDialog>(this)));
}

// Compares two states to act on what has just changed: it shows progress and errors, closes after
// a save or a deletion, adds a reservation that is the only choice, and moves the focus.
void PurchaseOrderReceivementDialog::onCubitState(const State &previous, const State &current)
{
    auto follow = [this](const auto &was, const auto &now, auto onComplete) {
        // Without this test a quantity entered after a failed save would bring up the same error
        // again, since the failed status stays in the state.
        if (was.status == now.status)
            return;
        if (now.isInProgress()) {
            GlobalLoadingOverlayWidget::of(this).show();
        } else if (now.isError()) {
            GlobalLoadingOverlayWidget::of(this).hide();
            const QString message = now.error.value_or(QString());
            GlobalBanner::showErrorBanner(message.isEmpty() ? t().somethingWentWrong() : message);
        } else {
            GlobalLoadingOverlayWidget::of(this).hide();
            if (now.isComplete())
                onComplete(now);
        }
    };
    const auto saved = [this](const AsyncState<Receivement> &now) {
        // Creating and updating share this handler. Completing may wait for the user, and the flag
        // keeps a second save result from starting it again.
        if (!now.data || m_completing)
            return;
        m_completing = true;
        startFlow(this, completeReceipt(QPointer<PurchaseOrderReceivementDialog>(this), *now.data));
    };
    follow(previous.createReceivementState, current.createReceivementState, saved);
    follow(previous.updateReceivementState, current.updateReceivementState, saved);
    follow(previous.deleteReceivementState, current.deleteReceivementState,
        [this](const AsyncState<> &) { closeWith(PurchaseOrderReceivementDialogResult {}); });

    // Both states must be loaded. Otherwise the step from loading to loaded would look as if the
    // user had just entered the quantities that came with the receipt.
    if (!current.initStatus.isComplete() || !previous.initStatus.isComplete())
        return;
    // In confirm mode a line just chosen with exactly one reservation that
    // fits takes it by itself.
    if (current.mode == ReceivementModeENUM::confirm) {
        for (const Row &row : current.allItems) {
            const std::optional<Row> before = previous.getItem(row.itemUid());
            // Only the step from 0 to a quantity counts. With a single reservation of 300, going
            // from 0 to 500 takes it and from 0 to 200 does not, nor does a later rise from 200 to
            // 500. A user who removes the reservation is therefore not given it again at once.
            if (!before || before->inputDetails.quantity != 0 || row.inputDetails.quantity == 0
                || !row.inputDetails.selectedReservations.isEmpty())
                continue;
            const QList<OrderItemReservation> usable = reservationsThatReceivementCanUse(row);
            if (usable.size() != 1 || row.inputDetails.quantity < usable.first().quantity)
                continue;
            // Put off until control is back in the event loop, so that the cubit is not changed
            // while it is still reporting this state. The line may have been cleared or given
            // reservations by then, so it is looked up and tested again, and its present quantity
            // and note are sent along.
            QTimer::singleShot(0, this,
                [cubit = QPointer<ReceiptCubit>(cubit()), uid = row.itemUid(),
                    only = usable.first()] {
                    if (!cubit)
                        return;
                    const std::optional<Row> line = cubit->state().getItem(uid);
                    if (line && line->inputDetails.quantity != 0
                        && line->inputDetails.selectedReservations.isEmpty())
                        startFlow(cubit,
                            cubit->onItemChanged(uid,
                                { line->inputDetails.quantity, {}, line->inputDetails.note,
                                    QList { only } }));
                });
        }
    }
    // The header's focus moves: on to the receipt's fields once every line
    // is chosen whole, back to the first line when the choice was undone.
    if (previous.isAllSelected() != current.isAllSelected() && focusManager()) {
        // Lines can all be chosen without being chosen whole. In that case neither branch applies
        // and the focus stays where it is.
        if (current.isAllFullySelected())
            focusManager()->selectedActionInitialFocusNode()->requestFocusDelayed();
        else if (!current.isAllSelected() && !focusManager()->isAnyItemsFocused()) {
            // The view is also the timer's context: if it is deleted first, the callback does not
            // run, so the callback may hold a plain pointer to it.
            if (auto *lines = findChild<PurchaseOrderReceivementLinesView *>())
                QTimer::singleShot(
                    0, lines, [lines, manager = QPointer<Dialog::FocusManager>(focusManager())] {
                        // A line the user reached in the meantime keeps the focus.
                        if (manager && !manager->isAnyItemsFocused())
                            lines->focusFirstLine();
                    });
        }
    }
}

// The context becomes the dialog's parent. A save closes with the receivement and a deletion with
// an empty result, while closing by the user goes through closeWithoutResult; callers have to tell
// these apart.
QCoro::Task<std::optional<PurchaseOrderReceivementDialogResult>>
PurchaseOrderReceivementDialog::open(QWidget *context,
    std::optional<QString> existingReceivementUid, ReceivementModeENUM mode, PurchaseOrder order,
    GoodsReceiptServices services)
{
    auto *dialog = new PurchaseOrderReceivementDialog(
        std::move(existingReceivementUid), mode, order, std::move(services), context);
    co_return co_await GlobalDialog::awaitResult<PurchaseOrderReceivementDialogResult>(dialog);
}
