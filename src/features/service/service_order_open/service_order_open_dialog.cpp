/*
 * Shows one service order as a dialog and keeps it in step with a ServiceOrderOpenCubit. A state
 * change runs onTransition first, which raises banners, moves the focus, drives the loading
 * overlay and may close the dialog, and then render, which brings the widgets up to date. User
 * actions go the other way: a control starts a cubit flow, and the outcome comes back as a new
 * state. The sections share one ServiceOrderOpenFocus, which holds the widgets the arrow keys jump
 * between, so a control that is rebuilt has to be registered there again. The static open() builds
 * the dialog and its listener before it starts the first load.
 */
#include "features/service/service_order_open/service_order_open_dialog.h"

#include "data/support/flows/start_flow.h"
#include "data/support/session/user_manager.h"
#include "features/service/service_links.h"
#include "features/service/service_order_open/action_tiles_dialog.h"
#include "features/service/service_order_open/service_order_cost_section.h"
#include "features/service/service_order_open/service_order_create_event_dialog.h"
#include "features/service/service_order_open/service_order_details_section.h"
#include "features/service/service_order_open/service_order_events_widget.h"
#include "features/service/service_order_open/service_order_middle_section.h"
#include "features/service/service_order_open/service_order_open_cubit.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/dividers.h"
#include "ui/dropdowns/domain_dropdowns.h"
#include "ui/dropdowns/dropdown_with_save_button.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/focus/focus_helpers.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

// Without a default case the compiler can warn when an action is added but gets no text here. A
// value outside the enumerators falls through to an empty string.
QString label(ServiceOrderActionENUM action)
{
    switch (action) {
    case ServiceOrderActionENUM::saveAndClose:
        return t().saveAndClose();
    case ServiceOrderActionENUM::changeStatus:
        return t().changeStatus();
    case ServiceOrderActionENUM::downloadPdf:
        return t().downloadPdf();
    case ServiceOrderActionENUM::printPdf:
        return t().printPdf();
    case ServiceOrderActionENUM::delete_:
        return t().delete_();
    }
    return {};
}

// Prefers the note field, so that typing can start at once, and falls back to the column's frame.
// With neither in place the focus stays where it is.
void ServiceOrderOpenFocus::focusMiddleSection() const
{
    QWidget *target = middleSectionNote ? middleSectionNote.data() : middleSection.data();
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

// The target is picked at the time of the call, and just the focus change is put off. onTransition
// needs the delay because render runs after it and may still rebuild the control that has the
// focus.
void ServiceOrderOpenFocus::focusMiddleSectionDelayed() const
{
    requestFocusDelayed(middleSectionNote ? middleSectionNote.data() : middleSection.data());
}

// Where the focus lands depends on where it comes from: the title leads to the status dropdown and
// the description to the assignee field beside them. From elsewhere it goes to the add button of
// the costs, or to the status dropdown when there is no such button. If the chosen widget does not
// exist, for instance while the statuses are still being read, the focus does not move.
void ServiceOrderOpenFocus::focusRightSection() const
{
    QWidget *focused = QApplication::focusWidget();
    QWidget *target = nullptr;
    if (focused && middleSectionTitle && focused == middleSectionTitle)
        target = rightSectionChangeStatusDropdown;
    else if (focused && middleSectionDescription && focused == middleSectionDescription)
        target = rightSectionAssignedTo;
    else
        target = rightSectionAddSalesProductButton ? rightSectionAddSalesProductButton.data()
                                                   : rightSectionChangeStatusDropdown.data();
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

// In compact view the details are folded away, so the button that expands them is the target.
// Otherwise the order item comes first, but just when the order has one and its widget accepts
// focus; in the remaining cases the customer field is taken.
void ServiceOrderOpenFocus::focusLeftSection(bool isCompactView, bool hasSalesOrderItem) const
{
    QWidget *target = nullptr;
    if (isCompactView)
        target = expandDetailsButton;
    else if (hasSalesOrderItem && orderItem && orderItem->focusPolicy() != Qt::NoFocus)
        target = orderItem;
    else
        target = customer;
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

namespace {

// The header: "Service" and the number in semi-bold, selectable.
QWidget *headerRow()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto *service = new QLabel(t().service());
    // Plain text keeps QLabel from reading markup into what it shows; the same setting on the
    // number matters more, since that text comes from the order.
    service->setTextFormat(Qt::PlainText);
    service->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *number = new QLabel;
    // The constructor finds the label again by this name. The header is built while the base class
    // is being initialised, before m_number exists, so the pointer cannot be stored here.
    number->setObjectName(QStringLiteral("serviceNumber"));
    number->setTextFormat(Qt::PlainText);
    number->setTextInteractionFlags(Qt::TextSelectableByMouse);
    number->setProperty("weight", QStringLiteral("semiBold"));
    QFont bold = number->font();
    bold.setWeight(QFont::DemiBold);
    number->setFont(bold);
    layout->addWidget(service);
    layout->addWidget(number);
    layout->addStretch();
    return row;
}

// Keys the section does not take move the focus to the middle column.
void moveToMiddleOn(QWidget *section, Qt::Key key, const ServiceOrderOpenFocus *focus)
{
    // The handler keeps the focus pointer, so the object behind it must outlive the section. Here
    // it is the dialog's own m_focus.
    addKeyHandler(section, [key, focus](const QKeyEvent &event) {
        // Requiring no modifiers leaves combinations such as Shift with an arrow to the widget
        // that has the focus.
        if (event.type() != QEvent::KeyPress || event.key() != key
            || event.modifiers() != Qt::NoModifier)
            return KeyResult::ignored;
        focus->focusMiddleSection();
        return KeyResult::handled;
    });
}

// The activator with Enter saves a pending choice; without one it passes.
void saveOnSubmit(QWidget *control, DropdownWithSaveCore *dropdown)
{
    const auto submit = [dropdown](const QKeyEvent &event) {
        // The pending choice is checked before the key, so Ctrl+Enter stays available to other
        // handlers when there is nothing to save.
        if (event.type() != QEvent::KeyPress || !dropdown->canSaveNow())
            return KeyResult::ignored;
        const bool activator = event.modifiers().testFlag(Qt::ControlModifier);
        // The modifier is tested as a flag and not for equality, because Enter on the number pad
        // also carries the keypad modifier. Ctrl with either Return or Enter therefore saves.
        if (!activator || (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter))
            return KeyResult::ignored;
        dropdown->save();
        return KeyResult::handled;
    };
    addKeyHandler(control, submit);
}

} // namespace

// onClose starts the exit dialog's flow in place of closing directly, which gives the user the
// choice of actions and a chance to send an unsent note. It captures this before the members are
// built, so it must not run during construction.
ServiceOrderOpenDialog::ServiceOrderOpenDialog(
    ServiceScreens screens, QString serviceOrderUid, QString storeUid, QWidget *parent)
    : GlobalDialog(
        {
            .header = headerRow(),
            .fullHeight = true,
            .fullWidth = true,
            .barrierDismissible = false,
            .onClose = [this] { startFlow(this, openServiceOrderExitDialog()); },
        },
        parent)
    , m_screens(std::move(screens))
{
    setObjectName(QStringLiteral("serviceOrderOpenDialog"));
    // Read out as its header reads before the number is in.
    setAccessibleName(t().service());
    m_number = findChild<QLabel *>(QStringLiteral("serviceNumber"));
    // The dialog has no final size yet, so the parent's window stands in for it. The value is a
    // first estimate; resizeEvent replaces it with the dialog's real width.
    const bool compact = (parent ? parent->window()->width() : width()) < kCompactBelowWidth;
    // Has to exist before buildContent, which hands the pointer to the sections it creates.
    m_cubit = new ServiceOrderOpenCubit(std::move(serviceOrderUid), std::move(storeUid),
        UserManager::instance().user(), compact,
        { m_screens.service, m_screens.customers, m_screens.orders, m_screens.stores,
            m_screens.purchases, m_screens.rmaOrders },
        m_screens.tenantUser, this);
    setContent(buildContent());
    // onTransition comes before render, so it still sees the widgets of the previous state. That
    // is why it asks for delayed focus where render may replace a control afterwards.
    m_cubit->listen(
        this, [this](const ServiceOrderOpenState &previous, const ServiceOrderOpenState &current) {
            onTransition(previous, current);
            render();
        });
    // Draws the starting state, so a page and its contents are in place before the first change is
    // reported.
    render();
}

ServiceOrderOpenDialog::~ServiceOrderOpenDialog()
{
    // The overlay is hidden here if an operation was still running, since no later state of this
    // dialog will do it.
    if (m_overlayShown)
        GlobalLoadingOverlayWidget::of(this).hide();
    // Closed in the destructor's body, while the members and child widgets that the listener draws
    // on still exist.
    m_cubit->close();
}

QCoro::Task<std::optional<ListSearchPageLayoutModalResult>> ServiceOrderOpenDialog::open(
    QWidget *context, ServiceScreens screens, QString serviceOrderUid, QString storeUid)
{
    auto *dialog = new ServiceOrderOpenDialog(
        std::move(screens), std::move(serviceOrderUid), std::move(storeUid), context);
    // Started and not awaited, so the dialog can wait for its result with the working indicator
    // showing while the order is read.
    startFlow(dialog->m_cubit, dialog->m_cubit->onInit());
    co_return co_await awaitResult<ListSearchPageLayoutModalResult>(dialog);
}

QWidget *ServiceOrderOpenDialog::buildContent()
{
    // render selects the pages by number, so the order of the addWidget calls must stay: 0
    // working, 1 error, 2 card.
    m_pages = new QStackedWidget;
    m_pages->addWidget(new GlobalWorkingIndicatorWidget(24)); // 0: reading the order
    m_errorPage = new QWidget; // 1: the order could not be read
    new QVBoxLayout(m_errorPage);
    m_pages->addWidget(m_errorPage);

    auto *main = new QWidget; // 2: the card
    // Holds the middle and right columns from the start. renderLeft later inserts the left section
    // at index 0, which pushes these two to the right.
    m_row = new QHBoxLayout(main);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);

    auto *middle = new QFrame;
    middle->setObjectName(QStringLiteral("serviceOrderMiddleSection"));
    // Lets the frame itself take the focus, which focusMiddleSection relies on when there is no
    // note field.
    middle->setFocusPolicy(Qt::StrongFocus);
    middle->setAccessibleName(t().description());
    auto *middleColumn = new QVBoxLayout(middle);
    middleColumn->setContentsMargins(20, 20, 20, 20);
    // The title and description editors take their text when the order
    // first arrives.
    m_texts = new QWidget;
    new QVBoxLayout(m_texts);
    m_texts->layout()->setContentsMargins(0, 0, 0, 0);
    middleColumn->addWidget(m_texts);
    middleColumn->addWidget(new GlobalHDividerWidget);
    // Kept as a member because the exit dialog calls sendPending on it before the card closes.
    m_noteForm = new ServiceOrderNoteFormWidget(m_cubit, &m_focus);
    middleColumn->addWidget(m_noteForm);
    // The stretch of 1 gives the events the spare height; the editors and the note form above have
    // no stretch.
    middleColumn->addWidget(new ServiceOrderEventsWidget(m_cubit), 1);
    m_focus.middleSection = middle;
    // The sideways arrows leave the middle column from here. Keys the handler ignores, and arrows
    // pressed with a modifier, remain with the other handlers.
    addKeyHandler(middle, [this](const QKeyEvent &event) {
        if (event.type() != QEvent::KeyPress || event.modifiers() != Qt::NoModifier)
            return KeyResult::ignored;
        if (event.key() == Qt::Key_Left) {
            // The state is read when the key is pressed, so a change of view or of order item
            // since the build is taken into account.
            m_focus.focusLeftSection(
                m_cubit->state().isCompactView, m_cubit->state().salesOrderItem.data.has_value());
            return KeyResult::handled;
        }
        if (event.key() == Qt::Key_Right) {
            m_focus.focusRightSection();
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });

    // The costs' tables take the larger share: even halves left their
    // description columns a few letters ("Skjer…", "Verkstedti…") beside
    // the fixed columns, which touch mode widens.
    m_row->addWidget(middle, 2);
    // With the middle's factor of 2, a spare width of 1000 pixels is split into about 400 for the
    // middle and 600 for this column, as far as their minimum widths allow.
    m_row->addWidget(buildRightSection(), 3);
    m_pages->addWidget(main);
    return m_pages;
}

// Builds the lasting frame of the column. The status and assignee holders start empty and are
// filled by renderStatus and renderAssignee, so replacing one control leaves the other and the
// order of the column alone.
QWidget *ServiceOrderOpenDialog::buildRightSection()
{
    auto *right = new QWidget;
    right->setObjectName(QStringLiteral("serviceOrderRightSection"));
    right->setProperty("role", QStringLiteral("section"));
    // A plain QWidget needs this attribute to paint a background from a style sheet.
    right->setAttribute(Qt::WA_StyledBackground);
    auto *column = new QVBoxLayout(right);
    column->setContentsMargins(20, 20, 20, 20);
    m_actions = new QWidget;
    auto *actions = new QVBoxLayout(m_actions);
    actions->setContentsMargins(0, 0, 0, 0);
    actions->setSpacing(16);
    m_statusHolder = new QWidget;
    new QVBoxLayout(m_statusHolder);
    m_statusHolder->layout()->setContentsMargins(0, 0, 0, 0);
    m_assigneeHolder = new QWidget;
    new QVBoxLayout(m_assigneeHolder);
    m_assigneeHolder->layout()->setContentsMargins(0, 0, 0, 0);
    actions->addWidget(m_statusHolder);
    actions->addWidget(m_assigneeHolder);
    // Set on the container and not on the controls, so it survives their rebuilds. The cost
    // section is outside it and gets the focus object itself.
    moveToMiddleOn(m_actions, Qt::Key_Left, &m_focus);
    column->addWidget(m_actions);
    column->addSpacing(24);
    // The callback below checks this pointer, so a call that arrives after the dialog is gone does
    // nothing.
    const QPointer<ServiceOrderOpenDialog> self(this);
    auto *cost = new ServiceOrderCostSectionWidget(
        m_cubit, m_screens.hourlyRates, &m_focus,
        [self](const Order &order) {
            if (self)
                self->openSalesOrder(order);
        },
        ServiceProductRepositories {
            m_screens.products, m_screens.warehouses, m_screens.stock, m_screens.suppliers });
    // Registered once, because the cost section is not rebuilt by render.
    m_focus.rightSectionAddSalesProductButton = cost->firstAddButton();
    column->addWidget(cost);
    column->addStretch(1);
    // A short window (a laptop's 720) has less height than the status, the
    // assignee and the costs need, the more once the status's Save shows:
    // squeezed, the lists' empty lines were cut to a strip, or to nothing.
    // The section scrolls instead, and fills the height where it fits.
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("serviceOrderRightScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Scrolls to what has the focus; never a Tab stop of its own.
    scroll->setFocusPolicy(Qt::NoFocus);
    // Makes the section follow the viewport's size. Without it the section would keep its own size
    // and leave the rest of the column empty.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(right);
    return scroll;
}

void ServiceOrderOpenDialog::resizeEvent(QResizeEvent *event)
{
    GlobalDialog::resizeEvent(event);
    // Reported on each resize, but renderLeft rebuilds just when the answer flips. A width equal
    // to the limit counts as not compact.
    m_cubit->onIsCompactViewChanged(event->size().width() < kCompactBelowWidth);
}

// Picks the page from the state and can be run any number of times: the parts below compare what
// they show with what is wanted and rebuild on a difference. As long as an order is held its card
// stays on screen, even if a refresh failed.
void ServiceOrderOpenDialog::render()
{
    const ServiceOrderOpenState &state = m_cubit->state();
    const ServiceOrder *order = state.heldServiceOrder();
    if (!order) {
        if (state.serviceOrder.isError()) {
            // The error page is built on entering it and left alone while it shows, so further
            // states do not take the focus off its buttons. After a retry has shown page 0, a new
            // failure builds it again with the new message.
            if (m_pages->currentIndex() != 1) {
                // Deleting the layout item does not delete the widget it holds, so the widgets are
                // deleted separately on the next line. The first time takeAt returns null, and
                // deleting null has no effect.
                delete m_errorPage->layout()->takeAt(0);
                qDeleteAll(m_errorPage->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
                auto *error = new GlobalErrorWidget(t().somethingWentWrong(),
                    state.serviceOrder.error,
                    { { .label = t().retry(),
                          .onPressed = [this] { startFlow(m_cubit, m_cubit->onInit()); } },
                        { .label = t().close(), .onPressed = [this] { closeWithoutResult(); } } },
                    true);
                error->setObjectName(QStringLiteral("serviceOrderLoadError"));
                m_errorPage->layout()->addWidget(error);
                m_pages->setCurrentIndex(1);
                // Puts the focus on Retry, the first button, so the keyboard works on this page at
                // once.
                if (!error->buttons().isEmpty())
                    error->buttons().constFirst()->setFocus(Qt::OtherFocusReason);
            }
        } else {
            m_pages->setCurrentIndex(0);
        }
        return;
    }
    // Read before the page is switched, since afterwards the index is 2 in either case. It limits
    // the focus move at the end to the moment the card appears; later renders leave the user where
    // they are.
    const bool first = m_pages->currentIndex() != 2;
    m_pages->setCurrentIndex(2);
    m_number->setText(order->serviceNumber);
    // Created once and then kept, so that a later state does not replace the editors while the
    // user is typing in them.
    if (!m_texts->findChild<ServiceOrderDescriptionWidget *>())
        m_texts->layout()->addWidget(new ServiceOrderDescriptionWidget(m_cubit, &m_focus));
    renderLeft();
    renderStatus();
    renderAssignee();
    if (first)
        m_focus.focusMiddleSection();
}

// Swaps the left section between its folded and full forms when the compact flag changes. Both
// forms get the same object name, so lookups by name work in either view.
void ServiceOrderOpenDialog::renderLeft()
{
    const bool compact = m_cubit->state().isCompactView;
    if (m_leftCompact == compact)
        return;
    m_leftCompact = compact;
    // Must be asked before the delete, which also removes the focus from a widget inside the
    // section.
    const bool hadFocus = m_left && m_left->isAncestorOf(QApplication::focusWidget());
    delete m_left;
    QWidget *section = nullptr;
    if (compact)
        section = new ServiceOrderDetailsExpandWidget(m_cubit, &m_focus, m_screens, this);
    else
        section = new ServiceOrderDetailsSectionWidget(m_cubit, &m_focus, m_screens, false);
    section->setObjectName(QStringLiteral("serviceOrderLeftSection"));
    moveToMiddleOn(section, Qt::Key_Right, &m_focus);
    m_left = section;
    // Index 0 keeps the section to the left of the middle column. It gets no stretch, so the other
    // two share the spare width.
    m_row->insertWidget(0, section);
    // The widget that had the focus is gone, and its counterpart may not exist in the new form, so
    // the middle column takes over.
    if (hadFocus)
        m_focus.focusMiddleSection();
}

// The key sums up what the control was built from: "working" while the statuses are read, then for
// example "ready:s1". A state with the same key changes nothing here, so a choice not yet saved
// survives unrelated updates. A move to "ready:s2" builds a new control. The caller must hold an
// order, as it is used without a check.
void ServiceOrderOpenDialog::renderStatus()
{
    const ServiceOrderOpenState &state = m_cubit->state();
    const ServiceOrder *order = state.heldServiceOrder();
    const bool ready = state.serviceStatuses.isComplete();
    // Rebuilt from scratch whenever the order's status changes, which
    // drops a pending choice.
    const QString key
        = ready ? QStringLiteral("ready:") + order->serviceStatusUid : QStringLiteral("working");
    if (m_statusKey == key)
        return;
    m_statusKey = key;
    // Taken before the old widgets are deleted, so the focus can be given to the new dropdown at
    // the end.
    const bool hadFocus = m_statusHolder->isAncestorOf(QApplication::focusWidget());
    qDeleteAll(m_statusHolder->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    m_status = nullptr;
    if (!ready) {
        m_statusHolder->layout()->addWidget(new GlobalWorkingIndicatorWidget(24));
        return;
    }
    const QList<ServiceStatusWithPosition> statuses = *state.serviceStatuses.data;
    // Stays empty when the order's status is not in the list; the dropdown then starts without a
    // value.
    std::optional<ServiceStatusWithPosition> current;
    for (const auto &status : statuses) {
        if (status.serviceStatusUid == order->serviceStatusUid)
            current = status;
    }
    // The lambdas below get copies, because order points into the cubit's state and that may
    // change while the control lives.
    const QString currentUid = order->serviceStatusUid;
    ServiceOrderOpenCubit *cubit = m_cubit;
    auto *control = new DropdownWithSaveButton<ServiceStatusWithPosition>({
        .dropdownBuilder =
            [statuses, current](
                DropdownWithSaveButton<ServiceStatusWithPosition>::ChangeHandler onChanged) {
                return serviceTypeStatusDropdown({ .statuses = statuses,
                    .value = current,
                    .labelText = t().status(),
                    .isRequired = true,
                    .onChanged = std::move(onChanged) });
            },
        .canSave =
            [currentUid](const std::optional<ServiceStatusWithPosition> &status) {
                // An order on status "s1" offers Save for "s2" but not for "s1" or for an empty
                // choice.
                return status && status->serviceStatusUid != currentUid;
            },
        .onSave =
            [cubit](const ServiceStatusWithPosition &status) {
                // The outcome is handled in onTransition. After a failure the order keeps its
                // status, so with an unchanged key the control stays and so does the choice.
                startFlow(cubit, cubit->onServiceStatusUpdated(status.serviceStatusUid));
            },
    });
    control->setObjectName(QStringLiteral("serviceStatusControl"));
    saveOnSubmit(control, control);
    m_status = control;
    // The former dropdown was deleted with its control, so the focus object needs the new one.
    m_focus.rightSectionChangeStatusDropdown = control->dropdown();
    m_statusHolder->layout()->addWidget(control);
    if (hadFocus)
        control->dropdown()->setFocus(Qt::OtherFocusReason);
}

// Works in two steps: the control is rebuilt when the key changes, and the visibility of "Assign
// to me" is set on the calls that reach the end. The caller must hold an order.
void ServiceOrderOpenDialog::renderAssignee()
{
    const ServiceOrderOpenState &state = m_cubit->state();
    const ServiceOrder *order = state.heldServiceOrder();
    // An error counts as ready because the order held from before is still shown and can still be
    // assigned. While the order is being read again, the working indicator replaces the control.
    const bool ready = state.serviceOrder.isComplete() || state.serviceOrder.isError();
    const QString key
        = ready ? QStringLiteral("ready:") + order->assignedUserUid : QStringLiteral("working");
    if (m_assigneeKey != key) {
        m_assigneeKey = key;
        const bool hadFocus = m_assigneeHolder->isAncestorOf(QApplication::focusWidget());
        qDeleteAll(m_assigneeHolder->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
        m_assignee = nullptr;
        m_assignToMe = nullptr;
        // A new control starts without an unsaved choice, so the flag left by the old one is
        // cleared.
        m_assigneePending = false;
        if (!ready) {
            m_assigneeHolder->layout()->addWidget(new GlobalWorkingIndicatorWidget(24));
            return;
        }
        const QString assigned = order->assignedUserUid;
        ServiceOrderOpenCubit *cubit = m_cubit;
        TenantRepository *tenants = m_screens.tenants;
        auto *control = new DropdownWithSaveButton<TenantUser>({
            .dropdownBuilder =
                [tenants, assigned](DropdownWithSaveButton<TenantUser>::ChangeHandler onChanged) {
                    // An empty uid means nobody is assigned and is passed on as no selection. The
                    // repository is captured as a pointer and has to outlive the dropdown.
                    return new FutureTenantUserDropdownWidget(*tenants,
                        { .labelText = t().assigned(),
                            .selectedUid
                            = assigned.isEmpty() ? std::nullopt : std::optional<QString>(assigned),
                            .onChanged = std::move(onChanged) });
                },
            .canSave =
                [assigned](const std::optional<TenantUser> &user) {
                    return user && user->tenantUserUid != assigned;
                },
            .onSave
            = [cubit](
                  const TenantUser &user) { startFlow(cubit, cubit->onAssignedUserChanged(user)); },
            .onCanSaveChanged =
                [this](bool pending) {
                    m_assigneePending = pending;
                    // Calls back into this method with the key unchanged, so the control that is
                    // reporting is not rebuilt and just the button's visibility is updated.
                    renderAssignee();
                },
        });
        control->setObjectName(QStringLiteral("assigneeControl"));
        saveOnSubmit(control, control);
        m_assignee = control;
        m_focus.rightSectionAssignedTo = control->dropdown();
        // "Assign to me" on a line of its own above the field, at its right
        // end: laid over the field it hid the field's label and value.
        auto *holder = new QWidget;
        auto *column = new QVBoxLayout(holder);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        m_assignToMe
            = new GlobalButtonText({ .label = t().serviceOrderOpenAssignToMe(), .compact = true },
                [cubit] { startFlow(cubit, cubit->onAssignToSignedInUser()); });
        m_assignToMe->setObjectName(QStringLiteral("assignToMe"));
        // Its line stays when it hides, so the field does not jump.
        QSizePolicy keepsItsLine = m_assignToMe->sizePolicy();
        keepsItsLine.setRetainSizeWhenHidden(true);
        m_assignToMe->setSizePolicy(keepsItsLine);
        column->addWidget(m_assignToMe, 0, Qt::AlignRight);
        column->addWidget(control);
        m_assigneeHolder->layout()->addWidget(holder);
        if (hadFocus)
            control->dropdown()->setFocus(Qt::OtherFocusReason);
    }
    // The button is null while the indicator shows, and a further render with the key still
    // "working" gets this far. It is hidden while a choice waits to be saved and when the order is
    // already assigned to the signed-in user.
    if (m_assignToMe)
        m_assignToMe->setVisible(!m_assigneePending
            && !state.isAssignedToSignedInUser(m_cubit->signedInTenantUserUid()));
}

// Turns the results of operations into overlay, banners, focus moves and closing. The operation
// checks read the current state alone, so a status of error or complete should last for one state,
// or its banner shows again. The failed refresh and the finished order are compared with the
// previous state instead.
void ServiceOrderOpenDialog::onTransition(
    const ServiceOrderOpenState &previous, const ServiceOrderOpenState &current)
{
    const bool busy = current.updateServiceStatusState.status == AsyncStatus::inProgress
        || current.customerUpdateState.status == AsyncStatus::inProgress
        || current.updateSalesOrderItemState.status == AsyncStatus::inProgress
        || current.updateAssignedUserState.status == AsyncStatus::inProgress
        || current.addSalesProductState.status == AsyncStatus::inProgress
        || current.createServiceSalesOrderState.status == AsyncStatus::inProgress
        || current.deleteServiceOrderState.status == AsyncStatus::inProgress
        || current.downloadReportPdfState.status == AsyncStatus::inProgress
        || current.printReportPdfState.status == AsyncStatus::inProgress;
    // The overlay is touched just when the answer changes, which keeps show and hide in pairs. If
    // one operation ends in the same state in which another starts, busy stays true and the
    // overlay stays up.
    if (busy != m_overlayShown) {
        m_overlayShown = busy;
        if (busy)
            GlobalLoadingOverlayWidget::of(this).show();
        else
            GlobalLoadingOverlayWidget::of(this).hide();
    }
    // Shows the operation's own message and falls back to the general one when it has none.
    const auto error = [](const auto &op) {
        if (op.status == AsyncStatus::error)
            GlobalBanner::showErrorBanner(op.error.value_or(t().somethingWentWrong()));
    };
    error(current.updateServiceStatusState);
    error(current.customerUpdateState);
    error(current.updateSalesOrderItemState);
    error(current.updateAssignedUserState);
    error(current.addSalesProductState);
    error(current.createServiceSalesOrderState);
    error(current.updateSalesProductState);
    error(current.deleteServiceOrderState);
    error(current.downloadReportPdfState);
    error(current.printReportPdfState);
    // A refresh that could not read the order keeps it on screen and says why.
    if (current.serviceOrder.isError() && current.serviceOrder.data
        && !(previous.serviceOrder.isError() && previous.serviceOrder.data))
        GlobalBanner::showErrorBanner(
            current.serviceOrder.error.value_or(t().somethingWentWrong()));

    // In compact view a change of customer or order item leaves the focus alone. The updates of
    // status and assignee and an added product move it to the middle column in both views.
    const bool compact = current.isCompactView;
    if (current.updateServiceStatusState.status == AsyncStatus::complete) {
        GlobalBanner::showSuccessBanner(t().serviceOrderOpenServiceWasUpdated());
        m_focus.focusMiddleSectionDelayed();
    }
    if (current.customerUpdateState.status == AsyncStatus::complete) {
        GlobalBanner::showSuccessBanner(t().customerWasChanged());
        if (!compact)
            m_focus.focusMiddleSectionDelayed();
    }
    if (current.updateSalesOrderItemState.status == AsyncStatus::complete) {
        // The name is read from the current state, so the banner names the item after the update;
        // without an item it is empty.
        GlobalBanner::showSuccessBanner(t().serviceOrderItemUpdatedBanner(
            current.salesOrderItem.data ? current.salesOrderItem.data->name : QString()));
        if (!compact)
            m_focus.focusMiddleSectionDelayed();
    }
    if (current.updateAssignedUserState.status == AsyncStatus::complete) {
        GlobalBanner::showSuccessBanner(t().assignedUserUpdated());
        m_focus.focusMiddleSectionDelayed();
    }
    if (current.addSalesProductState.status == AsyncStatus::complete) {
        GlobalBanner::showSuccessBanner(t().serviceOrderItemAddedBanner());
        m_focus.focusMiddleSectionDelayed();
    }
    if (current.downloadReportPdfState.status == AsyncStatus::complete)
        GlobalBanner::showSuccessBanner(t().serviceOrderDownloadedBanner(
            current.downloadReportPdfState.data.value_or(QString())));
    if (current.printReportPdfState.status == AsyncStatus::complete)
        GlobalBanner::showSuccessBanner(t().serviceOrderPrintedBanner());
    // Needs the created order as well as the status, because the order is what gets opened. It
    // returns at once, since the card is closing and the checks below no longer apply.
    if (current.createServiceSalesOrderState.status == AsyncStatus::complete
        && current.createServiceSalesOrderState.data) {
        openSalesOrder(*current.createServiceSalesOrderState.data);
        return;
    }
    if (current.deleteServiceOrderState.status == AsyncStatus::complete) {
        GlobalBanner::showSuccessBanner(t().serviceOrderDeletedBanner());
        closeAndRefresh();
        return;
    }
    // The refresh after a status change read the order back as done.
    const ServiceOrder *now = current.heldServiceOrder();
    // Looks for the step from not complete to complete, so refreshing an order that was done
    // before does not close the card. Asking for a completed read keeps an order still held during
    // a refresh from counting.
    if (previous.isServiceStateNotComplete() && now && current.serviceOrder.isComplete()
        && now->serviceState == ServiceStateENUM::complete) {
        GlobalBanner::showSuccessBanner(
            t().serviceOrderStatusUpdatedBanner(now->serviceStatusName));
        closeAndRefresh();
    }
}

void ServiceOrderOpenDialog::openSalesOrder(const Order &order)
{
    // The order is paid at the till: the card closes first, and the sale
    // screen opens over the window the card was shown on.
    QWidget *context = parentWidget();
    // The parent is fetched before this call, because the dialog should not be relied on once it
    // is closing.
    closeAndRefresh();
    // The link may be unset, in which case the card just closes. The flow is tied to the context
    // and not to this dialog, so it can go on after the dialog is gone.
    if (const auto &open = screenLinks<ServiceLinks>().openOrderAtTill)
        startFlow(context, open(context, order));
}

// The refresh flag tells whoever awaits open() to read its list again.
void ServiceOrderOpenDialog::closeAndRefresh()
{
    closeWith(ListSearchPageLayoutModalResult { .refresh = true });
}

QCoro::Task<> ServiceOrderOpenDialog::openServiceOrderExitDialog()
{
    // Without an order there is nothing to save or print: the dialog closes.
    if (!m_cubit->state().heldServiceOrder()) {
        closeWithoutResult();
        co_return;
    }
    // A second request to close while the tiles are up is dropped, so they are not stacked.
    if (m_exitDialog && m_exitDialog->isVisible())
        co_return;
    // The dialog can be destroyed while the coroutine is suspended, so this pointer is checked
    // after a wait before members are used again.
    const QPointer<ServiceOrderOpenDialog> self(this);
    const QList<ServiceOrderActionENUM> offered { ServiceOrderActionENUM::saveAndClose,
        ServiceOrderActionENUM::changeStatus, ServiceOrderActionENUM::downloadPdf,
        ServiceOrderActionENUM::printPdf };
    // The result is an index into these tiles and is looked up in offered, so both lists must keep
    // the same order and length. Index 2, for example, is the download tile and gives downloadPdf.
    const QList<ActionTile> tiles {
        { label(ServiceOrderActionENUM::saveAndClose), KitIcon::done },
        { label(ServiceOrderActionENUM::changeStatus), KitIcon::edit },
        { label(ServiceOrderActionENUM::downloadPdf), KitIcon::download },
        { label(ServiceOrderActionENUM::printPdf), KitIcon::print },
    };
    auto *exit = new ActionTilesDialog(t().choose(), std::nullopt, tiles, this);
    m_exitDialog = exit;
    const auto chosen = co_await GlobalDialog::awaitResult<int>(exit);
    if (!self)
        co_return;
    // Dismissing the tiles without a choice returns to the open card.
    if (!chosen)
        co_return;
    switch (offered.at(*chosen)) {
    case ServiceOrderActionENUM::saveAndClose:
        // Every change is stored as it is made, except a note typed and not
        // yet sent: it goes out first, and the card stays open with it when
        // its event is not created.
        if (m_noteForm && !co_await m_noteForm->sendPending())
            co_return;
        // Sending the note is a second wait, so the dialog may have gone in the meantime even
        // though the first check passed.
        if (!self)
            co_return;
        closeAndRefresh();
        break;
    case ServiceOrderActionENUM::changeStatus:
        co_await ServiceOrderCreateEventDialog::open(this, m_cubit);
        break;
    case ServiceOrderActionENUM::downloadPdf:
        // Started without waiting, so this coroutine can end while the report is made. Overlay and
        // banner follow from the state in onTransition, and the card stays open.
        startFlow(m_cubit, m_cubit->onDownloadReportPdf());
        break;
    case ServiceOrderActionENUM::printPdf:
        startFlow(m_cubit, m_cubit->onPrintReportPdf());
        break;
    case ServiceOrderActionENUM::delete_:
        co_await onOpenDeleteServiceOrderDialog();
        break;
    }
}

// Asks first and deletes after a yes. The card is not closed here: onTransition does that when the
// deletion is reported complete, so a failed one leaves it open with an error banner.
QCoro::Task<> ServiceOrderOpenDialog::onOpenDeleteServiceOrderDialog()
{
    const QPointer<ServiceOrderOpenDialog> self(this);
    const auto confirmed = co_await GlobalConfirmDialog::open(
        this, GlobalConfirmDialogType::delete_, { .bodyText = t().serviceDeleteWarning() });
    // A dismissed question has no value and counts as no.
    if (self && confirmed.value_or(false))
        co_await m_cubit->onDelete();
}
