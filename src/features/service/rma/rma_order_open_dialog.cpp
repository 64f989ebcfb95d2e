/*
 * Shows one RMA order as a full-size dialog that draws itself from the state holder's state and
 * sends the user's changes back through it. The listener calls onStateChanged, which first lets
 * render rebuild the body if needed and then turns each changed operation into an overlay, a
 * banner, a follow-up dialog or a close. Buttons and shortcuts start coroutines that ask the user
 * something, await the answer and call the holder; the outcome comes back through the state, not
 * as a return value. Since the dialog can be destroyed during such a wait, the coroutines check a
 * QPointer to it before going on.
 */
#include "features/service/rma/rma_order_open_dialog.h"

#include "data/support/flows/start_flow.h"
#include "data/support/text/text_extensions.h"
#include "features/service/rma/rma_order_add_product.h"
#include "features/service/rma/rma_order_items_table.h"
#include "features/service/rma/rma_order_open_cubit.h"
#include "features/service/rma/rma_status_dialogs.h"
#include "features/service/rma/rma_widgets.h"
#include "features/service/rma/send_rma_to_email_dialog.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/dialogs/global_textarea_dialog.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/plain_tool_tip.h"
#include "ui/display/rich_text_builder.h"
#include "ui/fields/global_note_widgets.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/pdf/pdf_printing.h"
#include "ui/tables/global_table.h"
#include "ui/theme/app_theme.h"
#include "ui/touch/wrap_layout.h"
#include "ui/widgets/copy_buttons.h"
#include "ui/widgets/forms/global_stepper_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_button_options.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// PlainText stops QLabel from guessing the format, so text that happens to contain tags is shown
// literally. The caller places the label in a layout, which gives it its parent.
QLabel *plain(const QString &text, const char *name = nullptr)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    if (name)
        label->setObjectName(QLatin1String(name));
    return label;
}

// Builds one side of the shipment, store or supplier, as a column of text rows. A missing address
// gets a placeholder, so the row stays; the extra row is left out when empty, as it is for the
// store, while the supplier passes its email there.
QWidget *party(const QString &label, const QString &name, const QString &address,
    const QString &postalCode, const QString &city, const QString &extra)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    // The sender or receiver word on a line of its own, so that a long one
    // ("Vastaanottaja") is not cut to make room for the name.
    column->addWidget(kitText(label, TextStyleRole::bodyMedium, {}, 1));
    auto *shownName = kitText(name, TextStyleRole::bodyMedium, SpanStyle { .weight = 600 }, 1);
    setPlainToolTip(shownName, name);
    column->addWidget(shownName);
    column->addWidget(address.isEmpty()
            // The secondary text of the look: a fixed grey read 3.4:1 on
            // the partner look's navy and 3.9:1 on white.
            ? kitText(t().addressMissingPlaceholder(), TextStyleRole::bodyMedium,
                SpanStyle { .color = themeColors().onBackgroundMedium })
            : kitText(address));
    column->addWidget(kitText(postalCode + u' ' + city));
    if (!extra.isEmpty())
        column->addWidget(kitText(extra));
    return box;
}

// A value that must be read whole (an amount) keeps its full width; its key
// gives way and shows in full as a tooltip.
QWidget *keyValue(
    const QString &key, const QString &value, bool copyable = false, bool wholeValue = false)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto *caption = kitText(key + u':', TextStyleRole::bodyMedium, SpanStyle { .weight = 700 }, 1);
    if (wholeValue)
        setPlainToolTip(caption, key);
    layout->addWidget(caption);
    // An empty value gets neither a copy button nor a tooltip, since there would be nothing to
    // copy or show.
    if (copyable && !value.isEmpty()) {
        auto *copy = new GlobalCopyToClipboardButton(value);
        setPlainToolTip(copy, splitStringIntoLines(value));
        layout->addWidget(copy);
    }
    auto *text = kitText(value, TextStyleRole::bodyMedium, {}, 1);
    if (copyable && !value.isEmpty())
        setPlainToolTip(text, splitStringIntoLines(value));
    // The size hint as minimum width keeps the layout from squeezing the value, so the caption
    // beside it has to shrink instead. The hint depends on the text, so it can be read only once
    // the label is filled.
    if (wholeValue)
        text->setMinimumWidth(text->sizeHint().width());
    layout->addWidget(text, 1);
    return row;
}

// The trailing stretch takes the spare height, so the rows stay together at the top when a
// neighbouring cell is taller.
QWidget *cellColumn(QList<QWidget *> children)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    for (QWidget *child : children)
        column->addWidget(child);
    column->addStretch();
    return box;
}

} // namespace

// Creates the holder and delegates the rest. The load starts only in this body, after the
// delegated constructor has attached the listener and drawn the first state, so no change of the
// load is missed.
RmaOrderOpenDialog::RmaOrderOpenDialog(RmaScreens screens, QString rmaOrderUid, QWidget *parent)
    : RmaOrderOpenDialog(new RMAOrderOpenCubit(std::move(rmaOrderUid), std::move(screens)), parent)
{
    startFlow(m_cubit, m_cubit->onInit());
}

// Takes a ready holder and shows its state as it stands, without starting a load. The header goes
// to the base class as an empty widget and is fetched back from args(), because fillHeader can
// fill it only once an order is there.
RmaOrderOpenDialog::RmaOrderOpenDialog(RMAOrderOpenCubit *cubit, QWidget *parent)
    : GlobalDialog({ .header = new QWidget,
                       .fullHeight = true,
                       .fullWidth = true,
                       .onClose = [this] { requestLeave(); } },
        parent)
    , m_cubit(cubit)
    , m_header(args().header)
{
    setObjectName(QStringLiteral("rmaOrderOpenDialog"));
    setAccessibleName(t().rmaOrder());
    // From here the dialog owns the holder, and Qt deletes it together with the dialog. Callbacks
    // that can outlive either of them therefore hold QPointers.
    m_cubit->setParent(this);
    auto *content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(16);
    setContent(content);
    // The submit shortcut calls continueOrder directly and so bypasses the Continue button and its
    // disabled state; continueOrder makes the check itself.
    setDialogKeys(shortcutsHandler(
        GlobalFormShortcuts::bindings({ .onSubmit = [this] { continueOrder(); } })));
    m_cubit->listen(this, [this](const RMAOrderOpenState &previous, const RMAOrderOpenState &now) {
        onStateChanged(previous, now);
    });
    // A failed read-back arrives as a signal and not as a state, so it needs its own connection
    // beside the listener. The dialog is the context object, which ends the connection when the
    // dialog is destroyed.
    connect(m_cubit, &RMAOrderOpenCubit::readBackFailed, this,
        [](const QString &message) { GlobalBanner::showErrorBanner(message); });
    // Draws the state the holder has now; later drawings come through the listener.
    render();
}

// Completes when the dialog closes. The bool result is dropped, because every way out in this
// class closes without a result.
QCoro::Task<> RmaOrderOpenDialog::open(QWidget *context, RmaScreens screens, QString rmaOrderUid)
{
    auto *dialog = new RmaOrderOpenDialog(std::move(screens), std::move(rmaOrderUid), context);
    co_await awaitResult<bool>(dialog);
}

void RmaOrderOpenDialog::fillHeader(const RMAOrder &order)
{
    if (!m_header)
        return;
    // A QWidget takes a new layout only after the old one is gone. Deleting a layout leaves the
    // widgets it arranged alive, so the loop below removes them separately; without it the old
    // title and chips would stay under the new ones.
    delete m_header->layout();
    for (QWidget *child : m_header->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        delete child;
    auto *row = new QHBoxLayout(m_header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    RichTextBuilder title;
    title.parts
        = { SimpleRichText::normal(t().rmaOrder()), SimpleRichText::semiBold(order.rmaNumber) };
    row->addWidget(title.build());
    row->addWidget(GlobalChipWidget::text(label(order.status), StatePair::neutral, true));
    if (!order.reason.isEmpty())
        row->addWidget(GlobalChipWidget::colorByNameHash(
            kitText(order.reason, TextStyleRole::bodyMedium, {}, 1), order.reason, true));
    row->addStretch();
}

// Brings the widgets in line with the state: a spinner, an error box with retry, or the order's
// body. The body is rebuilt as a whole, so the focus is noted before the old one is deleted and
// set again on its counterpart in the new one. Anything neither complete nor failed counts as
// loading.
void RmaOrderOpenDialog::render()
{
    const auto &s = m_cubit->state();
    QString status;
    if (s.data.isComplete())
        status = QStringLiteral("complete");
    else if (s.data.isError())
        status = QStringLiteral("error");
    else
        status = QStringLiteral("loading");
    // Runs on every state change, so it returns early when the same kind of view is up and, for a
    // complete one, the order equals the one drawn. A print that goes from running to done thus
    // leaves the body and its focus alone, while a changed note rebuilds it.
    if (status == m_builtStatus
        && (status != u"complete" || (m_builtOrder && *m_builtOrder == s.rmaOrder())))
        return;
    // A line deleted under the focus hands it on to the line now in its
    // place: its row, else the row before it.
    std::optional<int> focusedRow;
    QString focusedLine;
    if (m_items && m_items->focusedRow() >= 0) {
        // Both the position and the line's uid are kept: the uid finds the line again if it moved,
        // the position serves when the line is gone.
        focusedRow = m_items->focusedRow();
        focusedLine = m_items->lineUidAt(*focusedRow);
    }
    // Else the focus stays on the control of the same name after the redraw.
    QString focusedName;
    // The focus may sit on an unnamed inner widget of a control, so the walk climbs to the nearest
    // named ancestor inside the body. It is skipped when a table row holds the focus, and it finds
    // nothing when the focus lies outside the body.
    for (QWidget *w = QApplication::focusWidget(); !focusedRow && w && m_shown && w != m_shown;
         w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && m_shown->isAncestorOf(w)) {
            focusedName = w->objectName();
            break;
        }
    }
    m_builtStatus = status;
    // Deletes the old table and buttons at once along with the body. The members that pointed into
    // it are cleared here, as the loading and error views below return without setting them again.
    delete m_shown;
    m_shown = nullptr;
    m_items = nullptr;
    m_continue = nullptr;
    if (status == u"loading") {
        m_builtOrder.reset();
        m_shown = new GlobalWorkingIndicatorWidget(50);
        m_column->addWidget(m_shown, 1, Qt::AlignCenter);
        return;
    }
    if (status == u"error") {
        m_builtOrder.reset();
        auto *box = new QWidget;
        auto *column = new QVBoxLayout(box);
        column->addWidget(plain(t().somethingWentWrong()), 0, Qt::AlignCenter);
        // Retry runs the same load as the first opening; the state change it causes replaces this
        // box.
        auto *retry = new GlobalButtonSecondary({ .label = t().retry(), .autofocus = true },
            [this] { startFlow(m_cubit, m_cubit->onInit()); });
        retry->setObjectName(QStringLiteral("rmaRetryButton"));
        column->addWidget(retry, 0, Qt::AlignCenter);
        m_shown = box;
        m_column->addWidget(m_shown, 1, Qt::AlignCenter);
        return;
    }
    // The copy drawn here is what the check at the top compares with next time, so it has to be
    // the same order the body is built from.
    m_builtOrder = s.rmaOrder();
    fillHeader(s.rmaOrder());
    m_shown = buildBody(*s.data.data);
    m_column->addWidget(m_shown, 1);
    // Relies on the controls keeping their object names from one build to the next. A control may
    // be gone: after a first note is saved there is no rmaAddNoteButton, the search gives null and
    // the focus falls to the main action.
    QWidget *again = focusedName.isEmpty() ? nullptr : m_shown->findChild<QWidget *>(focusedName);
    // The line of the focus keeps it; a line gone hands it to its row.
    std::optional<int> lineRow;
    // Looks for the line by uid first. With three lines and the focus on row 2, deleting that line
    // leaves two rows, and min(2, 1) picks row 1; deleting row 0 instead gives min(0, 1) = 0, the
    // line that moved up.
    if (focusedRow && m_items) {
        for (int i = 0; i < m_items->rowCount() && !lineRow; ++i)
            if (m_items->lineUidAt(i) == focusedLine)
                lineRow = i;
        if (!lineRow && m_items->rowCount() > 0)
            lineRow = std::min(*focusedRow, m_items->rowCount() - 1);
        // No line is left to focus, so the button that adds products is next. It exists only for a
        // new order; without it, or when it is disabled, the main action gets the focus below.
        if (!lineRow) {
            auto *add = m_shown->findChild<QWidget *>(QStringLiteral("rmaAddProductsButton"));
            again = add && add->isEnabled() ? add : nullptr;
        }
    }
    // The new body shows only from the event loop; the focus must land in
    // it now.
    if ((again || lineRow) && !m_shown->isVisible() && isVisible())
        m_shown->show();
    // The order of preference is the table line, then the control of the same name, then the main
    // action. The last case also covers the first load, when there was no earlier body to take the
    // focus from.
    if (lineRow)
        m_items->focusLine(*lineRow);
    else if (again)
        again->setFocus(Qt::OtherFocusReason);
    else if (m_mainAction && m_mainAction->isEnabled())
        m_mainAction->setFocus(Qt::OtherFocusReason);
}

// Needs a loaded order. Besides returning the widget it sets m_items, and through buildActions
// also m_mainAction and m_continue, which render and the focus handling use afterwards.
QWidget *RmaOrderOpenDialog::buildBody(const RMAOrderOpenData &data)
{
    const RMAOrder &order = data.rmaOrder;
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    // A declined order is not one of the four steps, so a notice takes the stepper's place.
    if (order.status == RMAOrderStatusResponseENUM::declinedBySupplier) {
        auto *notice = kitText(t().rmaOrderDeclinedBySupplierStatusLabel(),
            TextStyleRole::bodyLarge, SpanStyle { .color = QColor::fromRgba(0xFFC20A0A) }, 1);
        notice->setObjectName(QStringLiteral("rmaDeclinedNotice"));
        auto *box = new QWidget;
        box->setAutoFillBackground(true);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, QColor::fromRgba(0xFFF8DDD7));
        box->setPalette(palette);
        auto *row = new QHBoxLayout(box);
        row->addWidget(notice, 0, Qt::AlignCenter);
        column->addWidget(box);
    } else {
        using S = RMAOrderStatusResponseENUM;
        // The position in this list is the active step: sentToSupplier gives 2. The stepper
        // entries below must keep the same order, or the wrong step is highlighted. A status not
        // in the list gives -1.
        const QList<S> steps { S::new_, S::waitingForApproval, S::sentToSupplier, S::complete };
        auto *stepper = new GlobalStepperWidget({ .activeStep = int(steps.indexOf(order.status)),
            .steps = {
                { KitIcon::assignmentTurnedIn, label(S::new_), t().addProducts() },
                { KitIcon::hourglassEmpty, label(S::waitingForApproval),
                    t().rmaOrderWaitingForApprovalAdditionalText() },
                { KitIcon::localShipping, label(S::sentToSupplier), QString() },
                { KitIcon::check, label(S::complete), QString() },
            } });
        stepper->setObjectName(QStringLiteral("rmaStepper"));
        column->addWidget(stepper);
    }
    column->addWidget(buildInfoRow(data));
    if (!order.note.isEmpty()) {
        // The panel appears only for an existing note; for an empty one buildActions offers an add
        // button instead. Both lead to editText(0).
        auto *note = new GlobalEditableNoteWidget({ .note = order.note,
            .onEdit = [this] { startFlow(this, editText(0)); },
            .title = t().note() });
        note->setObjectName(QStringLiteral("rmaNotePanel"));
        column->addWidget(note);
    }
    column->addWidget(buildActions(data));
    // The table gets the holder, so its edits go there directly, and a callback that moves the
    // focus to whatever the main action is at the time of the call.
    m_items = new RMAOrderItemsTableWidget(
        m_cubit, m_cubit->state().rmaOrderItems(), order.storeUid, [this] { focusMainAction(); });
    column->addWidget(m_items, 1);
    return body;
}

QWidget *RmaOrderOpenDialog::buildInfoRow(const RMAOrderOpenData &data)
{
    const RMAOrder &order = data.rmaOrder;
    auto *parties = new QWidget;
    auto *row = new QHBoxLayout(parties);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(party(t().addressFromLabel(), data.store.name, data.store.address,
                       data.store.postalCode, data.store.city, QString()),
        1);
    row->addWidget(new KitIconWidget(KitIcon::arrowForward, 20));
    row->addWidget(party(t().addressToLabel(), data.supplier.name, data.supplier.address,
                       data.supplier.postalCode, data.supplier.city, data.supplier.email),
        1);
    auto *history = cellColumn({
        keyValue(t().createdBy(), formatByLine(order.createdBy, order.createdAt)),
        keyValue(t().lastModifiedBy(), formatByLine(order.lastModifiedBy, order.lastModifiedAt)),
    });
    // The two references can be copied. The total cannot, but it is never cut, because a shortened
    // amount could be read as another amount.
    auto *figures = cellColumn({
        keyValue(t().ourReference(), order.ourReference, true),
        keyValue(t().suppliersReference(), order.supplierReference, true),
        keyValue(t().totalAmount(), Price::fromInt(order.totalRequestedAmount()).displayable(),
            false, true),
    });
    auto *box = new GlobalDialogHeaderBox({ { 4, parties }, { 3, history }, { 2, figures } });
    box->setObjectName(QStringLiteral("rmaInfoRow"));
    return box;
}

// Builds the action row and picks the main action, the control that gets the focus when nothing
// better is known. It is the add button for a new order, else the note button if there is no note,
// else the reason button, which is always built. An order already sent that has a note thus ends
// up with the reason button.
QWidget *RmaOrderOpenDialog::buildActions(const RMAOrderOpenData &data)
{
    const RMAOrder &order = data.rmaOrder;
    const auto &s = m_cubit->state();
    auto *actions = new QWidget;
    auto *line = new QHBoxLayout(actions);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    // The order's actions wrap onto a second row where the width ends (long
    // captions in Finnish), More and Continue stay at the end of the first.
    auto *wrapped = new QWidget;
    auto *row = new WrapLayout(wrapped, 12);
    line->addWidget(wrapped, 1, Qt::AlignTop);
    // The previous main action went with the old body, and the tests below rely on null meaning
    // that none is chosen yet.
    m_mainAction = nullptr;
    // The callbacks capture these guarded pointers and check them before use, since a plain
    // pointer could be left dangling when the dialog goes.
    QPointer<RmaOrderOpenDialog> self(this);
    QPointer<RMAOrderOpenCubit> cubit(m_cubit);
    if (order.status == RMAOrderStatusResponseENUM::new_) {
        auto *add = new GlobalButtonOptions({ .filled = true,
            .items = { GlobalButtonOptionsItem::search([self, cubit] {
                          if (self)
                              startFlow(self, openRMAOrderProductSearch(self.data(), cubit));
                      }),
                GlobalButtonOptionsItem::scan([self, cubit] {
                    if (self)
                        startFlow(self, openRMAOrderProductScan(self.data(), cubit));
                }) },
            .label = t().addProducts(),
            .icon = KitIcon::add });
        add->setObjectName(QStringLiteral("rmaAddProductsButton"));
        row->addWidget(add);
        m_mainAction = add;
    }
    if (order.note.isEmpty()) {
        auto *note = new GlobalButtonSecondary({ .label = t().addNote(), .icon = KitIcon::edit },
            [this] { startFlow(this, editText(0)); });
        note->setObjectName(QStringLiteral("rmaAddNoteButton"));
        row->addWidget(note);
        if (!m_mainAction)
            m_mainAction = note;
    }
    auto *reason = new GlobalButtonSecondary(
        { .label = t().editReason(), .icon = KitIcon::edit }, [self, cubit] {
            if (self && cubit)
                startFlow(self, RMAOrderChangeReasonDialog::open(self, cubit));
        });
    reason->setObjectName(QStringLiteral("rmaEditReasonButton"));
    row->addWidget(reason);
    if (!m_mainAction)
        m_mainAction = reason;
    // Order and address are captured as copies. They do not grow old, because a changed order
    // rebuilds the body and with it this button.
    auto *email = new GlobalButtonSecondary({ .label = t().sendToEmail(), .icon = KitIcon::email },
        [self, cubit, order, address = data.supplier.email] {
            if (self && cubit)
                startFlow(self,
                    SendRMAToEmailDialog::open(self, order, address, *cubit->screens().rmaOrders));
        });
    email->setObjectName(QStringLiteral("rmaSendToEmailButton"));
    row->addWidget(email);
    // Print and download only start the request on the holder; the file or its name arrives in the
    // state, where onStateChanged takes over.
    auto *printButton
        = new GlobalButtonSecondary({ .label = t().print(), .icon = KitIcon::print }, [cubit] {
              if (cubit)
                  startFlow(cubit, cubit->onPrintRMAOrder());
          });
    printButton->setObjectName(QStringLiteral("rmaPrintButton"));
    row->addWidget(printButton);
    auto *download = new GlobalButtonSecondary(
        { .label = t().downloadPdf(), .icon = KitIcon::download }, [cubit] {
            if (cubit)
                startFlow(cubit, cubit->onDownloadRMAOrder());
        });
    download->setObjectName(QStringLiteral("rmaDownloadButton"));
    row->addWidget(download);
    auto *more = new GlobalButtonOptions(
        { .items = {
              GlobalButtonOptionsItem::edit(t().rmaOrderDialogEditOurReferenceButtonLabel(),
                  [self] {
                      if (self)
                          startFlow(self, self->editText(1));
                  }),
              GlobalButtonOptionsItem::edit(t().rmaOrderDialogEditSupplierReferenceButtonLabel(),
                  [self] {
                      if (self)
                          startFlow(self, self->editText(2));
                  }),
              GlobalButtonOptionsItem::delete_(
                  [self] {
                      if (self)
                          startFlow(self, self->confirmDelete());
                  },
                  !s.canEditProducts()),
          } });
    more->setObjectName(QStringLiteral("rmaMoreButton"));
    // The More button ends the first row with Continue: among the wrapped
    // actions it was the one the Finnish and German captions pushed onto a
    // line of its own, a lone symbol far from the actions it belongs to.
    line->addWidget(more, 0, Qt::AlignTop);
    // The flag is read once, while the button is built; continueOrder reads the state again at the
    // time of the click.
    m_continue = GlobalButtonPrimary::submit(
        [this] { continueOrder(); }, { .label = t().continue_(), .disabled = !s.canContinue() });
    m_continue->setObjectName(QStringLiteral("rmaContinueButton"));
    line->addWidget(m_continue, 0, Qt::AlignTop);
    return actions;
}

void RmaOrderOpenDialog::focusMainAction()
{
    if (m_mainAction)
        m_mainAction->setFocus(Qt::OtherFocusReason);
}

// Shared by the button and the submit shortcut, hence the check here and not only on the button.
void RmaOrderOpenDialog::continueOrder()
{
    if (!m_cubit->state().canContinue())
        return;
    startFlow(this, runContinue());
}

// Asks for the next step and carries it out: close the dialog, finalize the order, or request the
// status that belongs to the choice. A choice without a status does nothing. After the holder's
// calls no member is touched, since the reaction to the new state may already have closed the
// dialog.
QCoro::Task<> RmaOrderOpenDialog::runContinue()
{
    const QPointer<RmaOrderOpenDialog> self(this);
    const auto chosen = co_await RMAOrderContinueDialog::open(this, m_cubit);
    if (!self || !chosen)
        co_return;
    if (*chosen == RMAOrderContinueActionENUM::close) {
        closeWithoutResult();
        co_return;
    }
    if (*chosen == RMAOrderContinueActionENUM::adjustStock) {
        co_await m_cubit->onFinalizeRMAOrder();
        co_return;
    }
    if (const auto status = RMAOrderContinueActionENUMX::requestedStatus(*chosen))
        co_await m_cubit->onUpdateRMAOrderStatus(*status);
}

// Every close request from the dialog frame comes here. While loading or after a failed load there
// is no order to ask about, so it closes at once; otherwise a question comes first, and m_leaving
// keeps a second request from opening a second question.
void RmaOrderOpenDialog::requestLeave()
{
    if (!m_cubit->state().data.isComplete()) {
        closeWithoutResult();
        return;
    }
    if (m_leaving)
        return;
    startFlow(this, leave());
}

// Sends nothing to the backend: the changes went out one by one through the holder, and this only
// confirms and closes.
QCoro::Task<> RmaOrderOpenDialog::leave()
{
    const QPointer<RmaOrderOpenDialog> self(this);
    m_leaving = true;
    // The question names the order it closes, as its own header does.
    const QString number = m_cubit->state().rmaOrder().rmaNumber;
    const auto answer
        = co_await GlobalConfirmDialog::open(this, GlobalConfirmDialogType::saveAndClose,
            { .title = number.isEmpty() ? t().rmaOrder() : t().rmaOrder() + u' ' + number });
    // Must come before m_leaving is written, as the dialog may have been destroyed while the
    // question was open.
    if (!self)
        co_return;
    m_leaving = false;
    // A question dismissed without an answer is not equal to true either, so the dialog stays
    // open; m_leaving is already reset and leaving can be tried again.
    if (answer != true)
        co_return;
    GlobalBanner::showSuccessBanner(
        t().rmaOrderSavedSuccessBannerText(m_cubit->state().rmaOrder().rmaNumber));
    closeWithoutResult();
}

// Edits one of three texts, chosen by number: 0 is the note, 1 our reference, anything else the
// supplier's reference. The order is copied before the wait, so title and initial text come from
// one state.
QCoro::Task<> RmaOrderOpenDialog::editText(int which)
{
    const QPointer<RmaOrderOpenDialog> self(this);
    const RMAOrder order = m_cubit->state().rmaOrder();
    const QString title = which == 0 ? t().note()
        : which == 1                 ? t().rmaOrderDialogEditOurReferenceButtonLabel()
                                     : t().rmaOrderDialogEditSupplierReferenceButtonLabel();
    const QString initial = which == 0 ? order.note
        : which == 1                   ? order.ourReference
                                       : order.supplierReference;
    const auto entered
        = co_await GlobalTextareaDialog::open(this, title, { .initialValue = initial });
    // Only a cancelled entry stops here. An emptied text is still an entry and is sent, which is
    // how a note or reference gets cleared.
    if (!self || !entered)
        co_return;
    if (which == 0)
        co_await m_cubit->onNoteChanged(entered->text);
    else if (which == 1)
        co_await m_cubit->onOurReferenceChanged(entered->text);
    else
        co_await m_cubit->onSupplierReferenceChanged(entered->text);
}

QCoro::Task<> RmaOrderOpenDialog::confirmDelete()
{
    const QPointer<RmaOrderOpenDialog> self(this);
    RichTextBuilder body;
    body.parts = { SimpleRichText::normal(t().rmaOrderDeleteConfirmDialogText()),
        SimpleRichText::semiBold(m_cubit->state().rmaOrder().rmaNumber) };
    const auto answer = co_await GlobalConfirmDialog::open(
        this, GlobalConfirmDialogType::delete_, { .bodyContent = body.build() });
    if (!self || answer != true)
        co_return;
    // The banner and the closing follow in onStateChanged once the deletion is reported complete;
    // a failure leaves the dialog open with an error banner.
    co_await m_cubit->onDeleteRMAOrder();
}

// Waits until the status message is closed and then closes this dialog too, without the question
// that requestLeave would ask.
QCoro::Task<> RmaOrderOpenDialog::afterStatusChange(RMAOrderStatusRequestENUM)
{
    const QPointer<RmaOrderOpenDialog> self(this);
    co_await openRMAStatusUpdatedDialog(this, m_cubit);
    if (self)
        closeWithoutResult();
}

// Decodes the file and hands it to the print step. The number is read before the wait because the
// holder may be gone afterwards; when nothing was printed, no banner appears.
QCoro::Task<> RmaOrderOpenDialog::print(Base64EncodedFile file, QString jobName)
{
    const QPointer<RmaOrderOpenDialog> self(this);
    const QString number = m_cubit->state().rmaOrder().rmaNumber;
    const bool printed
        = co_await printPdfBytes(QByteArray::fromBase64(file.content.toLatin1()), jobName, this);
    if (self && printed)
        GlobalBanner::showSuccessBanner(t().rmaOrderPrintSuccessBannerText(number));
}

// Compares the two states operation by operation. Drawing comes first, so the reactions work on a
// dialog that already shows the new order. The order's number is read in every state, also before
// the load has finished.
void RmaOrderOpenDialog::onStateChanged(
    const RMAOrderOpenState &previous, const RMAOrderOpenState &now)
{
    render();
    auto &overlay = GlobalLoadingOverlayWidget::of(this);
    const QString number = now.rmaOrder().rmaNumber;
    // The fixed reaction: in progress shows the overlay, an error hides it
    // with its banner, a completion hides it before its own reaction.
    const auto react = [&](const auto &op, const auto &was, const auto &onComplete) {
        // An unchanged operation is skipped, otherwise each later state change would repeat its
        // banner. A running operation shows the overlay once, its completion hides it once, and
        // further states that still carry that completion do nothing.
        if (op == was)
            return;
        if (op.isInProgress()) {
            overlay.show();
            return;
        }
        overlay.hide();
        if (op.isError())
            GlobalBanner::showErrorBanner(op.error.value_or(t().somethingWentWrong()));
        else if (op.isComplete())
            onComplete(op);
    };
    react(
        now.updateRMAOrderStatusState, previous.updateRMAOrderStatusState, [this](const auto &op) {
            // The completed operation carries the status that was requested, and the banner names
            // that one.
            const auto requested = op.data.value_or(RMAOrderStatusRequestENUM::unknown);
            GlobalBanner::showSuccessBanner(t().rmaOrderStatusUpdatedSuccessBannerText(
                u'"' + RMAOrderStatusX::label(requested) + u'"'));
            startFlow(this, afterStatusChange(requested));
        });
    // Completion means only that the file has arrived; the printing itself starts here.
    react(now.printRMAOrderState, previous.printRMAOrderState, [this, number](const auto &op) {
        if (op.data)
            startFlow(this, print(*op.data, t().rmaOrder() + u' ' + number));
    });
    react(now.downloadRMAOrderState, previous.downloadRMAOrderState, [](const auto &op) {
        GlobalBanner::showSuccessBanner(t().fileWasDownloaded(op.data.value_or(QString())));
    });
    // The empty reaction still matters: it gives the overlay while running and the banner on an
    // error. The finalized order itself becomes visible through render.
    react(now.finalizeRMAOrderState, previous.finalizeRMAOrderState, [](const auto &) {});
    react(now.deleteRMAOrderState, previous.deleteRMAOrderState, [this](const auto &) {
        GlobalBanner::showSuccessBanner(t().rmaOrderDeletedSuccessBannerText());
        // Closes directly and not through requestLeave, which would ask about saving an order that
        // no longer exists.
        closeWithoutResult();
    });
    // The note's banner belongs to the note button, there only while the
    // note was empty.
    if (previous.rmaOrder().note.isEmpty() || now.updateNoteState.isInProgress()
        || previous.updateNoteState.isInProgress())
        react(now.updateNoteState, previous.updateNoteState, [](const auto &) {
            // A change of an existing note gets here as well: its start has the progress in the
            // new state and its end has it in the previous one, so the overlay is both shown and
            // hidden.
            GlobalBanner::showSuccessBanner(t().noteWasUpdatedSuccessLabel());
        });
    react(now.updateOurReferenceState, previous.updateOurReferenceState, [](const auto &) {
        GlobalBanner::showSuccessBanner(t().ourReferenceUpdatedSuccessLabelText());
    });
    react(
        now.updateSupplierReferenceState, previous.updateSupplierReferenceState, [](const auto &) {
            GlobalBanner::showSuccessBanner(t().rmaOrderSupplierReferenceUpdateSuccessLabel());
        });
    // In-place edits of the table show only their failures (the product
    // form, when open, reports its own).
    const bool formOpen = findChild<RMAOrderAddProductFormDialog *>() != nullptr;
    // Line edits bypass react, so no overlay covers the table while someone is typing. The
    // comparison with the previous state keeps one failure from being reported again on the next
    // change.
    if (!formOpen && now.updateRMAOrderItemState.isError()
        && now.updateRMAOrderItemState != previous.updateRMAOrderItemState)
        GlobalBanner::showErrorBanner(
            now.updateRMAOrderItemState.error.value_or(t().somethingWentWrong()));
    // A failed deletion of a line is reported even while the product form is open.
    if (now.deleteRMAOrderItemState.isError()
        && now.deleteRMAOrderItemState != previous.deleteRMAOrderItemState)
        GlobalBanner::showErrorBanner(
            now.deleteRMAOrderItemState.error.value_or(t().somethingWentWrong()));
}
