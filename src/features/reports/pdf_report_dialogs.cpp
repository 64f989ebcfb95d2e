/*
 * Shows two small forms that ask for a store, a day and, for the Z report, a till, and then open
 * the resulting document. Input flows one way: fields report to the dialog's cubit, the cubit
 * emits a state, and render derives the button, the till field, the loading overlay, the error
 * banner and the viewer from it. The confirm button's enabled state doubles as the check that a
 * request may start. Both dialogs share the helpers at the top and must create their fields before
 * the first render.
 */
#include "features/reports/pdf_report_dialogs.h"

#include "data/support/flows/start_flow.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/pdf/global_pdf_viewer_dialog.h"
#include "ui/widgets/global_button.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace {

GlobalDialogArgs documentFrame(const QString &title)
{
    GlobalDialogArgs args;
    args.title = title;
    args.width = GlobalDialog::kDefaultWidth;
    args.contentPadding = { 20, 20, 20, 20 };
    return args;
}

// Gives midnight local time of the day, for example 5 March becomes 5 March 00:00. No day stays
// none, which the cubits answer by keeping their previous date.
std::optional<QDateTime> startOfDay(std::optional<QDate> day)
{
    if (!day)
        return std::nullopt;
    return QDateTime(*day, QTime(0, 0));
}

// Starts with the calendar day of the cubit's date, so field and state agree before the user types
// anything.
GlobalDateFieldWidget *dayField(
    const QDateTime &initial, std::function<void(std::optional<QDate>)> onChanged)
{
    auto *field = new GlobalDateFieldWidget({
        .isRequired = true,
        .blankIsEmpty = true,
        .showDatePicker = true,
        .labelText = t().date(),
        .initialDate = initial.date(),
        .onChanged = std::move(onChanged),
    });
    field->setObjectName(QStringLiteral("reportDayField"));
    return field;
}

// Up and down leave the day for the field above it and the button below;
// left and right stay the boxes' own.
void leaveDayVertically(
    GlobalDateFieldWidget *field, std::function<QWidget *()> above, GlobalButtonPrimary *below)
{
    // The widget above is asked for on each key press, because the Z report replaces its till
    // field while the dialog is open; the button below stays the same object and is held directly.
    addKeyHandler(field, [above = std::move(above), below](const QKeyEvent &event) {
        // Combinations with a modifier are left to other handlers.
        if (event.modifiers() != Qt::NoModifier)
            return KeyResult::ignored;
        if (wasArrowUpPressedDown(event)) {
            // The key counts as handled even when there is nothing above to go to, so it does not
            // go on to another handler.
            if (QWidget *target = above())
                target->setFocus(Qt::BacktabFocusReason);
            return KeyResult::handled;
        }
        if (wasArrowDownPressedDown(event)) {
            // A disabled button cannot take the focus; the key is still consumed and the focus
            // stays in the day.
            if (below->isEnabled())
                below->setFocus(Qt::TabFocusReason);
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
}

// The overlay while the request runs, the banner for a failure, the
// viewer for a document; only when the request's state moved.
void followPreview(GlobalDialog *dialog, const AsyncState<Base64EncodedFile> &previous,
    const AsyncState<Base64EncodedFile> &current)
{
    // Render also runs when a store, till or day changes. Without this check, picking another day
    // after a failed request would show the same error banner again.
    if (previous == current)
        return;
    GlobalLoadingOverlayWidgetState &overlay = GlobalLoadingOverlayWidget::of(dialog);
    if (current.isInProgress()) {
        overlay.show();
        return;
    }
    // Hides only what a running request has shown, so show and hide stay paired.
    if (previous.isInProgress())
        overlay.hide();
    // A missing or empty error text falls back to the general message, so the banner is not blank.
    if (current.isError())
        GlobalBanner::showErrorBanner(
            current.error && !current.error->isEmpty() ? *current.error : t().somethingWentWrong());
    else if (current.isComplete() && current.data)
        startFlow(dialog, GlobalPdfViewerDialog::open(dialog, *current.data));
}

// The button is where the dialog opens; it can take the focus only once the
// store list has answered, so it takes it then, once.
void enableConfirm(GlobalButtonPrimary *button, bool enabled, bool &focusedOnce)
{
    // Enabling has to come before focusing, since a disabled widget refuses the focus. The flag
    // belongs to the dialog and stays set, so the button does not pull the focus away from a field
    // each time it is enabled again, such as after a request.
    button->setEnabled(enabled);
    if (enabled && !focusedOnce) {
        focusedOnce = true;
        button->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace

// The cash control report --------------------------------------------------------

CashControlReportDialog::CashControlReportDialog(PdfReportDialogContext context, QWidget *parent)
    : GlobalDialog(documentFrame(t().cashControlReport()), parent)
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("cashControlReportDialog"));
    // Created before the fields, because their callbacks and the initial day use it; as a child of
    // the dialog it is deleted with it.
    m_cubit = new CashControlCubit(m_context.reports, m_context.tenantUid, this);

    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const QString preselected = m_context.deviceStoreUid;
    // The store can arrive in two ways, as the list's initial choice or as the user's own; both
    // end in onStoreSelected.
    m_store = new FutureStoreDropdownWidget(m_context.stores,
        { .isRequired = true,
            .selectedUid = preselected,
            .onInitialStore = [this](const Store &store) { m_cubit->onStoreSelected(store); },
            .onChanged =
                [this](const std::optional<Store> &store) {
                    // An emptied choice is not passed on, so the cubit keeps the store it had.
                    if (store)
                        m_cubit->onStoreSelected(*store);
                },
            .tenantUser = m_context.tenantUser });
    m_store->setObjectName(QStringLiteral("reportStoreField"));
    column->addWidget(m_store);
    column->addSpacing(16);
    m_date = dayField(m_cubit->state().selectedDate,
        [this](std::optional<QDate> day) { m_cubit->onDateSelected(startOfDay(day)); });
    column->addWidget(m_date);
    column->addSpacing(20);
    m_confirm = GlobalButtonPrimary::submit(
        [this] { submit(); }, { .label = t().confirm(), .expandWidth = true });
    m_confirm->setObjectName(QStringLiteral("reportConfirmButton"));
    // Stays off until a store is in the state; render turns it on.
    m_confirm->setEnabled(false);
    column->addWidget(m_confirm);
    // The button is passed by pointer, so this has to follow its creation.
    leaveDayVertically(
        m_date, [this]() -> QWidget * { return m_store; }, m_confirm);
    // The form's submit shortcut calls submit directly and bypasses the button, which is why
    // submit checks the button's state itself.
    setContent(new GlobalFormShortcuts(form, { .onSubmit = [this] { submit(); } }));

    m_cubit->listen(
        this, [this](const CashControlState &previous, const CashControlState &current) {
            render(previous, current);
        });
    // Closing the dialog by any result closes the cubit too.
    connect(this, &QDialog::finished, m_cubit, &CubitBase::close);
    // Passing the same state twice sets up the button but makes followPreview return at once, so
    // no overlay or banner appears on opening.
    render(m_cubit->state(), m_cubit->state());
}

// Reached from the button and from the form's shortcut. The disabled button stands for both a
// missing store and a request still running, so a second submit during a request does nothing.
void CashControlReportDialog::submit()
{
    // While the day field shows an error the cubit may still hold an earlier day, and the report
    // would be for that one.
    if (!m_confirm->isEnabled() || m_date->errorText())
        return;
    startFlow(m_cubit, m_cubit->onPreviewReport());
}

// The button is off while a request runs and comes back when it ends, whether it failed or not.
void CashControlReportDialog::render(
    const CashControlState &previous, const CashControlState &current)
{
    enableConfirm(m_confirm,
        current.selectedStore.has_value() && !current.previewReportState.isInProgress(),
        m_focusedConfirm);
    followPreview(this, previous.previewReportState, current.previewReportState);
}

// Completes when showAndWait does; the document itself is shown by the dialog and not returned.
QCoro::Task<> CashControlReportDialog::open(QWidget *parent, PdfReportDialogContext context)
{
    auto *dialog = new CashControlReportDialog(std::move(context), parent);
    co_await GlobalDialog::showAndWait(dialog);
}

// The Z report ---------------------------------------------------------------------

ZReportDialog::ZReportDialog(PdfReportDialogContext context, QWidget *parent)
    : GlobalDialog(documentFrame(t().zReport()), parent)
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("zReportDialog"));
    m_cubit = new ZReportCubit(m_context.reports, m_context.tenantUid, this);

    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Choosing a store here also drops the till in the cubit, and render answers that by
    // rebuilding the till field.
    m_store = new FutureStoreDropdownWidget(m_context.stores,
        { .isRequired = true,
            .selectedUid = m_context.deviceStoreUid,
            .onInitialStore = [this](const Store &store) { m_cubit->onStoreSelected(store); },
            .onChanged =
                [this](const std::optional<Store> &store) {
                    if (store)
                        m_cubit->onStoreSelected(*store);
                },
            .tenantUser = m_context.tenantUser });
    m_store->setObjectName(QStringLiteral("reportStoreField"));
    column->addWidget(m_store);
    column->addSpacing(16);
    // An empty slot between store and day. The till field is replaced several times, and the slot
    // keeps its place in the column.
    m_tillBox = new QVBoxLayout;
    m_tillBox->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_tillBox);
    column->addSpacing(16);
    m_date = dayField(m_cubit->state().selectedDate,
        [this](std::optional<QDate> day) { m_cubit->onDateSelected(startOfDay(day)); });
    column->addWidget(m_date);
    column->addSpacing(20);
    m_confirm = GlobalButtonPrimary::submit(
        [this] { submit(); }, { .label = t().confirm(), .expandWidth = true });
    m_confirm->setObjectName(QStringLiteral("reportConfirmButton"));
    m_confirm->setEnabled(false);
    column->addWidget(m_confirm);
    // Reads m_till when the key is pressed; a pointer taken now would still be null and would
    // later go stale.
    leaveDayVertically(
        m_date, [this]() -> QWidget * { return m_till; }, m_confirm);
    setContent(new GlobalFormShortcuts(form, { .onSubmit = [this] { submit(); } }));

    m_cubit->listen(this, [this](const ZReportState &previous, const ZReportState &current) {
        render(previous, current);
    });
    connect(this, &QDialog::finished, m_cubit, &CubitBase::close);
    // This first render also creates the till field, so the slot and the button must exist by now.
    render(m_cubit->state(), m_cubit->state());
}

// Replaces the till field with one for the given store and keeps the focus in it if it was there.
void ZReportDialog::buildTillField(const QString &storeUid)
{
    // Has to be read before the old field is given up, as m_till is overwritten below.
    const bool hadFocus = m_till && m_till->isAncestorOf(focusWidget());
    // Deleted later and not at once: clearing the till in the old field can lead through the cubit
    // and render back to here, while that field's own callback is still running.
    if (m_till)
        m_till->deleteLater();
    // A choice made in a field of an earlier store never reaches the
    // report: the field answers only while its store is the chosen one.
    m_till = new FutureTillDropdownWidget(m_context.tills,
        { .storeUid = storeUid, .onChanged = [this, storeUid](const std::optional<Till> &till) {
             const auto &chosen = m_cubit->state().selectedStore;
             // Uses the same fallback as render does when it builds the field. With store B
             // chosen, a late answer from the field made for store A compares "A" with "B" and is
             // dropped; with no store chosen yet, the device's store counts.
             const QString current = chosen ? chosen->storeUid : m_context.deviceStoreUid;
             if (current == storeUid)
                 m_cubit->onTillSelected(till);
         } });
    m_till->setObjectName(QStringLiteral("reportTillField"));
    m_tillBox->addWidget(m_till);
    if (hadFocus)
        m_till->setFocus(Qt::OtherFocusReason);
}

// The same gate as in the cash control dialog, except that the button here also stands for a
// chosen till.
void ZReportDialog::submit()
{
    if (!m_confirm->isEnabled() || m_date->errorText())
        return;
    startFlow(m_cubit, m_cubit->onPreviewReport());
}

void ZReportDialog::render(const ZReportState &previous, const ZReportState &current)
{
    // The field is keyed by the chosen store: the first automatic choice
    // makes it anew as well, and so does choosing the same store again,
    // which has dropped the till.
    const std::optional<QString> key
        = current.selectedStore ? std::optional(current.selectedStore->storeUid) : std::nullopt;
    // Catches the case the key cannot: with a till chosen in store A, choosing A again leaves the
    // key at A but takes the till away, and the field would go on showing it.
    const bool tillDropped = previous.selectedTill && !current.selectedTill;
    // On opening there is no store and no field, so the missing field alone triggers the build.
    // When the first store arrives, the key goes from none to its uid and the field is built
    // again.
    if (!m_till || key != m_tillStoreKey || tillDropped) {
        // Remembered so that later changes, such as another day or a finished request, leave the
        // field and its choice alone.
        m_tillStoreKey = key;
        buildTillField(key.value_or(m_context.deviceStoreUid));
    }
    // A new store drops the till, so the button goes off again until a till of that store is
    // chosen.
    enableConfirm(m_confirm,
        current.selectedStore.has_value() && current.selectedTill.has_value()
            && !current.previewReportState.isInProgress(),
        m_focusedConfirm);
    followPreview(this, previous.previewReportState, current.previewReportState);
}

QCoro::Task<> ZReportDialog::open(QWidget *parent, PdfReportDialogContext context)
{
    auto *dialog = new ZReportDialog(std::move(context), parent);
    co_await GlobalDialog::showAndWait(dialog);
}
