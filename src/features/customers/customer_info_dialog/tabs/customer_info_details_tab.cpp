/*
 * Provides the base that the card's tabs share and the general tab, with its actions, customer
 * data, extensions and recent orders. follow() renders once and then answers each change of the
 * cubit with react(), which handles overlay and banners, followed by render(), which builds the
 * body anew. The user's actions run as coroutines that wait for a dialog and then start work on
 * the cubit, so their outcome comes back through its state. m_orders belongs to the tab rather
 * than to the rebuilt body and feeds both the order count and the list of recent orders.
 */
#include "features/customers/customer_info_dialog/customer_info_cubit.h"
#include "features/customers/customer_info_dialog/customer_info_dialog.h"
#include "features/customers/customer_info_dialog/tabs/customer_info_tabs.h"

#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/customers/customer_edit/customer_edit_dialog.h"
#include "features/customers/customer_info_dialog/customer_type_dropdown.h"
#include "features/orders/order_details_open/order_details_open_dialog.h"
#include "features/orders/order_repositories.h"
#include "features/orders/search/order_search_cubit.h"
#include "features/paging/global_list_item.h"
#include "features/shared/device_context.h"
#include "features/shared/notifications/create_sms_notification_dialog.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/dividers.h"
#include "ui/display/key_value_widgets.h"
#include "ui/display/plain_tool_tip.h"
#include "ui/keys/key_router.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/forms/global_form_section_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_popover.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

CustomerInfoTabBase::CustomerInfoTabBase(CustomerInfoTabContext context, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
}

// Called by a subclass at the end of its constructor, when its own fields are ready, since it
// renders at once. In the base constructor C++ would not yet dispatch to the subclass's render().
void CustomerInfoTabBase::follow()
{
    render();
    // react() comes first, so that a finished action is answered before the body is rebuilt for
    // the new state.
    connect(m_context.cubit, &CubitBase::stateChanged, this, [this] {
        react();
        render();
    });
    connect(m_context.shortcuts, &CubitBase::stateChanged, this, [this] {
        // The state is optional, and an empty one carries no key press, so it is passed over.
        if (const auto pulse = m_context.shortcuts->state())
            onShortcut(*pulse);
    });
}

// The default knows only the create key. A tab that answers other keys replaces this method, as
// the details tab does for edit and delete.
void CustomerInfoTabBase::onShortcut(CustomerShortcutENUM pulse)
{
    if (pulse == CustomerShortcutENUM::createNew)
        create();
}

// Puts the new body in the place of the old one. The old one is hidden at once, as its deletion
// waits for the event loop and both would otherwise show until then. The layout gives the new body
// this tab as its parent, which then owns it.
void CustomerInfoTabBase::setBody(QWidget *body)
{
    if (m_body) {
        m_body->hide();
        m_body->deleteLater();
    }
    m_body = body;
    m_layout->addWidget(body);
}

// Stands in for a tab value that buildTabView() has no view for.
QWidget *customerInfoPendingTab()
{
    auto *text = new QLabel(t().pageNotInThisVersionText());
    text->setObjectName(QStringLiteral("customerCardPendingTab"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    setTextStyle(text, TextStyleRole::bodyMedium);
    return text;
}

namespace {

// Key and value share the width 1 to 2. The hand-built rows for the type and the parent customer
// use layout stretches of 1 and 2 to line up with these, so a change here must be made there too.
QWidget *valueRow(
    const QString &key, const QString &value, bool copyable = false, QWidget *trailing = nullptr)
{
    auto *row = new GlobalFlexKeyValueWidget({ .key = key,
        .value = value,
        .keyFlex = 1,
        .valueFlex = 2,
        .boldKey = true,
        .copyable = copyable,
        .trailing = trailing });
    row->setAccessibleName(key);
    return row;
}

QWidget *section(const QList<QWidget *> &rows)
{
    auto *inner = new QWidget;
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    for (int i = 0; i < rows.size(); ++i) {
        // Dividers go between rows only: three rows get two, a single row gets none.
        if (i > 0)
            column->addWidget(new GlobalHDividerWidget);
        column->addWidget(rows[i]);
    }
    auto *box
        = new GlobalContentBoxWidget(inner, { .color = [] { return themeColors().surface; } });
    box->setObjectName(QStringLiteral("customerInfoSection"));
    return box;
}

// A link that gives up width before its text is cut: the name is elided
// at its end, the full name stays its tooltip and accessible name.
class ElidingLink final : public QWidget {
public:
    ElidingLink(QString text, std::function<void()> onPressed)
        : m_text(std::move(text))
        , m_onPressed(std::move(onPressed))
    {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        // With an ignored width the layout does not give the link room for its whole text, so a
        // long name cannot push the column wider. The height stays fixed at the size hint.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setTextStyle(this, TextStyleRole::bodyMedium);
        setPlainToolTip(this, m_text);
        setAccessibleName(m_text);
        addKeyHandler(this, [this](const QKeyEvent &event) {
            // Any other key is passed on, so Tab and the card's shortcuts keep working while the
            // link has the focus.
            if ((event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
                || event.modifiers() != Qt::NoModifier)
                return KeyResult::ignored;
            m_onPressed();
            return KeyResult::handled;
        });
    }
    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        // The 4 extra pixels are the 2 that paintEvent() leaves free on each side. At a width of
        // 104 the text has 100 to itself, and the two must change together.
        return { metrics.horizontalAdvance(m_text) + 4, metrics.height() + 8 };
    }
    QSize minimumSizeHint() const override { return { 40, sizeHint().height() }; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        QFont underlined = font();
        // The underline is the link's only sign of focus, which is why both focus events below ask
        // for a repaint.
        underlined.setUnderline(hasFocus());
        painter.setFont(underlined);
        painter.setPen(themeColors().primary);
        painter.drawText(rect().adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
            metrics.elidedText(m_text, Qt::ElideRight, width() - 4));
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // A press that is dragged off the link before the release does not count.
        if (rect().contains(event->position().toPoint()))
            m_onPressed();
    }
    void focusInEvent(QFocusEvent *event) override
    {
        QWidget::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QWidget::focusOutEvent(event);
        update();
    }

private:
    QString m_text;
    std::function<void()> m_onPressed;
};

QString money(qint64 hundredths)
{
    return toPrice(hundredths).displayable();
}

} // namespace

// Creates the order search before the first render, because render() adds the order count and the
// order list only when m_orders is set.
CustomerInfoDetailsTabWidget::CustomerInfoDetailsTabWidget(
    CustomerInfoTabContext context, bool allowEdit, QWidget *parent)
    : CustomerInfoTabBase(std::move(context), parent)
    , m_allowEdit(allowEdit)
{
    setObjectName(QStringLiteral("customerInfoDetailsTab"));
    const Customer *c = m_context.cubit->state().loaded();
    // Without a loaded customer or order repositories m_orders stays null and the tab leaves the
    // orders out. The search is tied to this customer's uid, is owned by the tab and is fetched
    // once here, so a rebuilt body shows what is already loaded instead of fetching again.
    if (c && m_context.screens.orders) {
        const auto &repositories = *m_context.screens.orders;
        m_orders = new OrderInfinitePaginationSearchCubit(
            OrderSearchFilter::individualCustomer(c->customerUid), repositories.orders,
            OrderInfinitePaginationSearchCubit::kDefaultSortField, repositories.stock, {}, this);
        startFlow(m_orders, m_orders->onFetchFirstPage());
    }
    follow();
}

CustomerRecentOrdersSummaryWidget::CustomerRecentOrdersSummaryWidget(
    OrderInfinitePaginationSearchCubit *orders, QWidget *parent)
    : QWidget(parent)
    , m_orders(orders)
{
    setObjectName(QStringLiteral("customerRecentOrdersSummary"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    render();
    // Connected after the first render, which has already shown the current state. The search
    // outlives this widget, as each new body of the tab makes another summary on the same one.
    connect(orders, &CubitBase::stateChanged, this, &CustomerRecentOrdersSummaryWidget::render);
}

void CustomerRecentOrdersSummaryWidget::render()
{
    const auto &s = m_orders->state();
    // Both states count as loading, so a total that is not known yet is not shown as 0.
    const bool loading = s.status == PaginatedSearchStatus::initial
        || s.status == PaginatedSearchStatus::firstPageSearching;
    // The total comes from the search and not from the rows at hand: a customer with 37 orders
    // reads 37 although the section below lists five.
    const QString value = loading ? t().loadingText() : QString::number(s.totalCount);
    if (m_box) {
        m_box->hide();
        m_box->deleteLater();
    }
    m_line = new GlobalFlexKeyValueWidget({ .key = t().customerTotalOrdersLabel(),
        .value = value,
        .keyFlex = 1,
        .valueFlex = 1,
        .boldKey = true });
    m_line->setAccessibleName(t().customerTotalOrdersLabel());
    m_box = new GlobalContentBoxWidget(m_line, {});
    // The box takes the line as its content, so removing the old box before this also removes its
    // line.
    layout()->addWidget(m_box);
}

CustomerRecentOrdersSectionWidget::CustomerRecentOrdersSectionWidget(
    OrderInfinitePaginationSearchCubit *orders,
    std::shared_ptr<const OrderRepositories> repositories, QWidget *parent)
    : QWidget(parent)
    , m_orders(orders)
    , m_repositories(std::move(repositories))
{
    setObjectName(QStringLiteral("customerRecentOrders"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Not indented: an order row's columns need about the whole width the
    // card leaves beside its tabs, and more would scroll the tab sideways
    // and cut off its buttons.
    auto *section = new GlobalFormSectionWidget(
        { .title = t().customerLastFiveOrdersLabel(), .flush = true });
    auto *holder = new QWidget;
    // The rows get a layout of their own inside the section, so render() can swap them and leave
    // the title in place.
    m_rows = new QVBoxLayout(holder);
    m_rows->setContentsMargins(0, 0, 0, 0);
    section->addChild(holder);
    column->addWidget(section);
    render();
    connect(orders, &CubitBase::stateChanged, this, &CustomerRecentOrdersSectionWidget::render);
}

namespace {

// The SMS dialog's answer is not needed on the card.
QCoro::Task<> openSms(QPointer<QWidget> context, NotificationRepository *notifications,
    CreateSmsNotificationDialogArgs args)
{
    // The context is held weakly and may be gone by the time the flow runs.
    if (!context)
        co_return;
    auto open = CreateSmsNotificationDialog::open(context, *notifications, std::move(args));
    co_await std::move(open);
}

// Opens one order and refreshes the list if something changed. The arguments are taken by value
// because the coroutine needs them after its wait, when the row that was tapped may no longer
// exist.
QCoro::Task<> openRecentOrder(QPointer<QWidget> context,
    std::shared_ptr<const OrderRepositories> repositories, Order order,
    QPointer<OrderInfinitePaginationSearchCubit> orders)
{
    if (!context || !repositories)
        co_return;
    const auto changed
        = co_await onOpenOrderDetailsDialog(context, std::move(order), *repositories);
    // The answer must be true: a dialog closed without an answer does not refresh. The search is
    // checked as well, since the tab that owns it can be gone by now.
    if (changed == true && orders)
        orders->onRefreshResults();
}

} // namespace

// Chooses between a working indicator, up to five rows and a line saying that nothing was found,
// and swaps it in for the old body.
void CustomerRecentOrdersSectionWidget::render()
{
    const auto &s = m_orders->state();
    if (m_body) {
        m_body->hide();
        m_body->deleteLater();
    }
    const auto &items = s.result.items;
    const bool loading = s.status == PaginatedSearchStatus::initial
        || s.status == PaginatedSearchStatus::firstPageSearching;
    // The indicator shows only while there is nothing to list. Rows that are already there stay
    // visible during a new search.
    if (items.isEmpty() && loading) {
        m_body = new GlobalWorkingIndicatorWidget(24);
    } else if (!items.isEmpty()) {
        m_body = new QWidget;
        auto *rows = new QVBoxLayout(m_body);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(2);
        const QPointer<OrderInfinitePaginationSearchCubit> orders(m_orders);
        // Three orders give three rows, 37 give five.
        for (int i = 0; i < std::min<qsizetype>(5, items.size()); ++i) {
            // Copied out of the list, because the tap handler keeps the order and a refresh may
            // replace the list in the meantime.
            const Order order = items.at(i);
            GlobalListItem::Args item;
            item.body = customerOrderRowBody(order);
            item.copyText = order.orderNumber;
            item.copyLabel = t().orderNumber();
            auto repositories = m_repositories;
            // The section is rebuilt with the tab's body, so the handler holds it weakly and a
            // late tap does nothing.
            const QPointer<QWidget> at(this);
            item.onTap = [at, repositories, order, orders] {
                if (at)
                    startFlow(at.data(), openRecentOrder(at, repositories, order, orders));
            };
            auto *row = new GlobalListItem(std::move(item));
            row->setAccessibleName(order.orderNumber);
            rows->addWidget(row);
        }
    } else {
        auto *none = new QLabel(t().orderSearchNoResultsFoundTip());
        none->setObjectName(QStringLiteral("customerRecentOrdersNone"));
        none->setAlignment(Qt::AlignCenter);
        setTextStyle(none, TextStyleRole::bodyMedium);
        none->setProperty("muted", true);
        m_body = none;
    }
    m_rows->addWidget(m_body);
}

// Replaces the base version, so the create key does nothing on this tab. Both keys are held to the
// same conditions as their buttons, which the key press bypasses.
void CustomerInfoDetailsTabWidget::onShortcut(CustomerShortcutENUM pulse)
{
    if (pulse == CustomerShortcutENUM::editCustomer && m_allowEdit)
        edit();
    else if (pulse == CustomerShortcutENUM::deleteCustomer && mayDelete())
        deleteCustomer();
}

bool CustomerInfoDetailsTabWidget::mayDelete() const
{
    // A missing callback counts as no. The question is asked anew on each call, so the answer is
    // not kept from when the tab was built.
    return m_context.screens.isTenantAdmin && m_context.screens.isTenantAdmin();
}

// Answers the steps of the delete, print and activate actions. Each part compares its own state
// with the previous one, so a change elsewhere, such as the parent's name arriving, does not show
// an old banner again.
void CustomerInfoDetailsTabWidget::react()
{
    const auto &now = m_context.cubit->state();
    const auto &before = m_context.cubit->previousState();
    auto &overlay = GlobalLoadingOverlayWidget::of(this);
    if (now.customerDeleteState != before.customerDeleteState) {
        const auto &d = now.customerDeleteState;
        // The overlay shows exactly while the action is in progress; success and failure both take
        // it away.
        d.isInProgress() ? overlay.show() : overlay.hide();
        // A missing and an empty message both lead to the general text. The dereference is reached
        // only with a message that is not empty.
        if (d.isError())
            GlobalBanner::showErrorBanner(
                d.error.value_or(QString()).isEmpty() ? t().somethingWentWrong() : *d.error);
        // The customer is gone, so the card closes and the other states are not looked at any
        // more.
        if (d.isComplete()) {
            GlobalBanner::showSuccessBanner(t().customerWasDeleted(d.data.value_or(QString())));
            if (m_context.card)
                m_context.card->closeAfterDeletion();
            return;
        }
    }
    // Printing leaves the card open; it only blocks it for the time it takes and reports the
    // outcome.
    if (now.customerMembershipLabelPrintState != before.customerMembershipLabelPrintState) {
        const auto &p = now.customerMembershipLabelPrintState;
        p.isInProgress() ? overlay.show() : overlay.hide();
        if (p.isError())
            GlobalBanner::showErrorBanner(p.error.value_or(t().somethingWentWrong()));
        if (p.isComplete())
            GlobalBanner::showSuccessBanner(t().labelPrintDialogLabelPrintedBanner());
    }
    if (now.customerExtensionAddState != before.customerExtensionAddState) {
        const auto &e = now.customerExtensionAddState;
        e.isInProgress() ? overlay.show() : overlay.hide();
        if (e.isError())
            GlobalBanner::showErrorBanner(e.error.value_or(t().somethingWentWrong()));
        // The banner names the extension, so it needs the data as well as the completed state.
        if (e.isComplete() && e.data)
            GlobalBanner::showSuccessBanner(
                t().customerInfoDialogExtensionsExtensionActivatedBannerText(label(*e.data)));
    }
}

// Builds the whole body from the current state on every change. Nothing made here may hold
// something that has to survive the next change; that belongs in the tab, as m_orders does, or in
// the cubit.
void CustomerInfoDetailsTabWidget::render()
{
    const auto &s = m_context.cubit->state();
    const Customer *c = s.loaded();
    // An empty widget takes the place of the old body, so no data of a customer that is no longer
    // loaded stays on screen.
    if (!c) {
        setBody(new QWidget);
        return;
    }
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);

    // 1: the action row.
    auto *actions = new QHBoxLayout;
    actions->setSpacing(16);
    actions->addStretch(1);
    auto *editButton = new GlobalButtonSecondary(
        { .label = t().edit(), .icon = KitIcon::edit, .disabled = !m_allowEdit },
        [this] { edit(); });
    editButton->setObjectName(QStringLiteral("customerCardEdit"));
    const auto refocus = m_context.refocusTabBar;
    // A plain Left on the first button of the row leads back to the tab bar. With a modifier the
    // key is left to others.
    addKeyHandler(editButton, [refocus](const QKeyEvent &event) {
        if (event.key() != Qt::Key_Left || event.modifiers() != Qt::NoModifier)
            return KeyResult::ignored;
        refocus();
        return KeyResult::handled;
    });
    const bool printer = shared_device::info().hasLabelPrinter();
    // Disabled without a printer and also while a label is being printed, so a second press cannot
    // start a second print. The handler captures the cubit instead of the tab, because the tab is
    // replaced when another one is selected.
    auto *print = new GlobalButtonSecondary(
        { .label = t().printCustomerBarcode(),
            .icon = KitIcon::print,
            .disabled = !printer || s.customerMembershipLabelPrintState.isInProgress() },
        [cubit = m_context.cubit] { startFlow(cubit, cubit->onPrintMembershipLabel()); });
    print->setObjectName(QStringLiteral("customerCardPrint"));
    // A disabled button gives its reason in the tooltip; the delete button does the same.
    if (!printer)
        print->setToolTip(t().noPrinterAvailable());
    auto *del = new GlobalButtonSecondary({ .label = t().delete_(),
                                              .icon = KitIcon::delete_,
                                              .destructive = true,
                                              .disabled = !mayDelete() },
        [this] { deleteCustomer(); });
    del->setObjectName(QStringLiteral("customerCardDelete"));
    if (!mayDelete())
        del->setToolTip(t().customerInfoDialogDeleteCustomerAdminOnlyTooltip());
    actions->addWidget(editButton);
    actions->addWidget(print);
    actions->addWidget(del);
    column->addLayout(actions);

    // 2: the internal note, as plain text.
    if (!c->internalNote.isEmpty()) {
        auto *note = new QLabel(c->internalNote);
        note->setObjectName(QStringLiteral("customerCardInternalNote"));
        note->setTextFormat(Qt::PlainText);
        note->setWordWrap(true);
        note->setToolTip(t().internalInfo());
        note->setProperty("role", QStringLiteral("internalNote"));
        setTextStyle(note, TextStyleRole::bodyMedium);
        column->addWidget(note);
    }

    // 3: two columns.
    const bool companyOrB2b = c->isCompanyOrB2B();
    QList<QWidget *> general;
    general << valueRow(t().name(), c->displayName);
    // With editing allowed the type is a dropdown that can open the customer dialog; otherwise it
    // is a plain row like the others.
    if (m_allowEdit) {
        auto *row = new QWidget;
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto *key = new QLabel(t().type());
        setTextStyle(key, TextStyleRole::titleSmall);
        line->addWidget(key, 1);
        auto *cubit = m_context.cubit;
        const QPointer<CustomerInfoDetailsTabWidget> self(this);
        // Keyed by the type: a refresh with a changed type makes a fresh one.
        auto *type
            = new CustomerTypeDropdown(m_context.screens, *c, [self, cubit](const Customer &) {
                  // The refresh changes the cubit's state, which renders this tab again with a new
                  // dropdown for the saved customer.
                  if (self)
                      startFlow(cubit, cubit->onRefresh());
              });
        line->addWidget(type, 2);
        general << row;
    } else {
        general << valueRow(t().type(), label(c->customerType));
    }
    if (companyOrB2b)
        general << valueRow(t().vatNumber(), c->vatNumber, true);
    // The accounting data may not be there, so the row appears only once a ledger number is known.
    if (s.accountingConfig.data && !s.accountingConfig.data->ledgerNumber.isEmpty())
        general << valueRow(t().ledgerNumber(), s.accountingConfig.data->ledgerNumber, true);
    if (c->mobile.isEmpty()) {
        general << valueRow(t().mobile(), QStringLiteral("-"));
    } else {
        // The button stands in the value's share of the row: the number
        // starts where the other rows' values do.
        const auto anchor = std::make_shared<QPointer<QWidget>>();
        // The button's popover is anchored to the whole row, but the row needs the finished button
        // to be built. The handler therefore shares a holder that is filled as soon as the row
        // exists, and the weak pointer in it becomes null with the row.
        auto *sms = new GlobalButtonText(
            { .label = t().sendSms(), .compact = true }, [this, anchor] { sendSms(*anchor); });
        sms->setObjectName(QStringLiteral("customerCardSendSms"));
        auto *row = valueRow(t().mobile(), c->mobile, true, sms);
        *anchor = row;
        general << row;
    }
    general << valueRow(t().email(), c->email, true);
    general << valueRow(t().address(), c->displayAddress());
    if (!c->externalId.isEmpty())
        general << valueRow(t().externalId(), c->externalId, true);
    // The columns share the width 60 to 40 whatever their contents ask for.
    auto *leftColumn = new QWidget;
    // The ignored width leaves the split to the stretches below. Otherwise a long address on the
    // left could take width from the right column.
    leftColumn->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *left = new QVBoxLayout(leftColumn);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(16);
    auto *generalSection = section(general);
    generalSection->setObjectName(QStringLiteral("customerGeneralSection"));
    left->addWidget(generalSection);
    if (companyOrB2b) {
        QList<QWidget *> ehf { valueRow(t().ehfInvoice(), c->ehf.enabled ? t().yes() : t().no()) };
        // The address counts only while the invoice is switched on, so one that is still stored
        // stays hidden after switching off.
        if (c->ehf.enabled)
            ehf << valueRow(t().ehfAddress(), c->ehf.address, true);
        auto *ehfSection = section(ehf);
        ehfSection->setObjectName(QStringLiteral("customerEhfSection"));
        left->addWidget(ehfSection);
    }
    left->addStretch(1);
    auto *rightColumn = new QWidget;
    rightColumn->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *right = new QVBoxLayout(rightColumn);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(16);
    if (m_orders)
        right->addWidget(new CustomerRecentOrdersSummaryWidget(m_orders));
    if (!c->customerParentUid.isEmpty()) {
        const auto &parent = s.parentCustomerName;
        // The link needs a name to show. While the name loads the row says so, and after a failure
        // or with an empty name it shows a dash without a link.
        const bool linked = parent.isComplete() && parent.data && !parent.data->isEmpty();
        const QString name = parent.isInProgress() ? t().loadingText()
            : linked                               ? *parent.data
                                                   : QStringLiteral("-");
        auto *row = new QWidget;
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto *key = new QLabel(t().primaryParentCustomer());
        setTextStyle(key, TextStyleRole::titleSmall);
        line->addWidget(key, 1);
        if (linked) {
            // The uid is copied, because c points into the cubit's state, which can change before
            // the link is pressed.
            auto *link = new ElidingLink(
                name, [this, uid = c->customerParentUid] { startFlow(this, runOpenParent(uid)); });
            link->setObjectName(QStringLiteral("customerParentLink"));
            line->addWidget(link, 2);
        } else {
            auto *plain = new QLabel(name);
            plain->setTextFormat(Qt::PlainText);
            plain->setWordWrap(true);
            plain->setObjectName(QStringLiteral("customerParentName"));
            line->addWidget(plain, 2);
        }
        auto *parentSection = section({ row });
        parentSection->setObjectName(QStringLiteral("customerParentSection"));
        right->addWidget(parentSection);
    }
    // At least one of the three must have something to show, so the section is never an empty box.
    // With a limit of 0, a balance of -500 and terms of 0 only the balance row appears.
    const bool showCredit = c->customerType == CustomerTypeENUM::b2b
        && (c->credit.limit != 0 || c->credit.balance != 0 || c->paymentTerms > 0);
    if (showCredit) {
        QList<QWidget *> credit;
        if (c->credit.limit != 0)
            credit << valueRow(t().customerCreditLimitLabel(), money(c->credit.limit));
        if (c->credit.balance != 0)
            credit << valueRow(t().customerCreditBalanceLabel(), money(c->credit.balance));
        if (c->paymentTerms > 0)
            credit << valueRow(t().customerPaymentTermsLabel(), QString::number(c->paymentTerms));
        auto *creditSection = section(credit);
        creditSection->setObjectName(QStringLiteral("customerCreditSection"));
        right->addWidget(creditSection);
    }
    right->addStretch(1);
    auto *columns = new QHBoxLayout;
    columns->setSpacing(20);
    // In a row 1000 pixels wide the spacing of 20 leaves 980, which is split into 588 and 392.
    columns->addWidget(leftColumn, 3);
    columns->addWidget(rightColumn, 2);
    column->addLayout(columns);

    // 4: Two invoice, for a company in a store that offers it.
    if (c->customerType == CustomerTypeENUM::company) {
        column->addWidget(new GlobalHDividerWidget);
        if (shared_device::store().hasTwoInvoiceExtension()) {
            QList<QWidget *> rows;
            for (CustomerExtensionCodeENUM code : CustomerExtensionCodeENUMs::validValues()) {
                // An extension is on when the customer's list has an entry with its code. Each
                // valid code gets a row, whether it is on or not.
                const bool on = std::any_of(c->extensions.cbegin(), c->extensions.cend(),
                    [code](const CustomerExtension &e) { return e.extensionCode == code; });
                auto *row = new QWidget;
                auto *line = new QHBoxLayout(row);
                line->setContentsMargins(0, 0, 0, 0);
                if (on) {
                    // The second line tells whether the activated extension can be used yet, which
                    // depends on a contact that has it too.
                    auto *text = new QLabel(label(code) + u' ' + t().activated().toLower() + u'\n'
                        + (s.customerHasContactWithExtension(code)
                                ? t().customerInfoDialogDetailsReadyToPayWithTwoInvoice()
                                : t().customerInfoDialogDetailsTwoInvoiceNotReadyToPayTip()));
                    text->setObjectName(QStringLiteral("customerExtensionActivated"));
                    line->addWidget(text, 1);
                } else {
                    line->addWidget(new QLabel(label(code)), 1);
                    // The code travels as an int and is turned back into the enum in
                    // runActivation().
                    auto *activateButton = new GlobalButtonText(
                        { .label = t().activate() }, [this, code] { activate(int(code)); });
                    activateButton->setObjectName(QStringLiteral("customerExtensionActivate"));
                    activateButton->setAccessibleName(t().activate() + u' ' + label(code));
                    line->addWidget(activateButton);
                }
                rows << new GlobalContentBoxWidget(row, {});
            }
            auto *list
                = new GlobalFormSectionWidget({ .title = t().extensions(), .children = rows });
            list->setObjectName(QStringLiteral("customerExtensionsList"));
            column->addWidget(list);
        }
    }
    // 5: the recent orders.
    if (m_orders)
        column->addWidget(
            new CustomerRecentOrdersSectionWidget(m_orders, m_context.screens.orders));
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    // No Tab stop of its own, which would show nothing: the focus moving
    // through what it holds scrolls it.
    scroll->setFocusPolicy(Qt::NoFocus);
    // The content follows the width of the view, which the two columns share out between them.
    // Without this it would keep a width of its own.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setAccessibleName(t().general());
    scroll->setWidget(content);
    setBody(scroll);
}

// Reads the customer again instead of relying on the pressed button, since the state may have
// changed after the button was built.
void CustomerInfoDetailsTabWidget::sendSms(QWidget *anchor)
{
    const Customer *c = m_context.cubit->state().loaded();
    if (!c || c->mobile.isEmpty())
        return;
    // Without the extension a popover at the row explains why nothing is sent. This comes before
    // the check for the repository, so the explanation does not depend on it.
    if (!shared_device::info().tenantHasSMSExtension()) {
        auto *text = new QLabel(t().smsExtensionNotConfigured());
        text->setTextFormat(Qt::PlainText);
        text->setAlignment(Qt::AlignCenter);
        text->setAccessibleName(t().smsExtensionNotConfigured());
        GlobalPopover::open(anchor, text, PopoverDirection::top);
        return;
    }
    // Must stay ahead of the flow, because openSms() dereferences the pointer unchecked.
    if (!m_context.screens.notifications)
        return;
    startFlow(this,
        openSms(this, m_context.screens.notifications,
            { .customerUid = c->customerUid,
                .recipientMobileNumber = c->mobile,
                .recipientName = c->displayName }));
}

void CustomerInfoDetailsTabWidget::edit()
{
    // The button is disabled in this case, but the check holds for every caller.
    if (!m_allowEdit)
        return;
    startFlow(this, runEdit());
}

QCoro::Task<> CustomerInfoDetailsTabWidget::runEdit()
{
    const QPointer<CustomerInfoDetailsTabWidget> self(this);
    const auto &s = m_context.cubit->state();
    if (!s.loaded())
        co_return;
    auto *cubit = m_context.cubit;
    // Hands over the accounting data and the parent's name as far as they are loaded; either can
    // be empty.
    const auto saved = co_await CustomerEditDialog::open(this, m_context.screens,
        { .customer = *s.loaded(),
            .accountingConfig = s.accountingConfig.data,
            .parentCustomerName = s.parentCustomerName.data });
    // The dialog's answer is used only as a signal that something was saved. The card takes the
    // new data from the refresh.
    if (saved && self)
        startFlow(cubit, cubit->onRefresh());
}

void CustomerInfoDetailsTabWidget::deleteCustomer()
{
    // Checked again at the moment of the action, as the permission may differ from when the button
    // was built.
    if (!mayDelete())
        return;
    startFlow(this, runDelete());
}

QCoro::Task<> CustomerInfoDetailsTabWidget::runDelete()
{
    const QPointer<CustomerInfoDetailsTabWidget> self(this);
    auto *cubit = m_context.cubit;
    const auto &s = cubit->state();
    // The customer of the open order is refused before any question is asked, so the user does not
    // confirm something that cannot happen.
    if (!s.isCustomerNotOnOpenOrder) {
        GlobalBanner::showErrorBanner(
            t().customerInfoDialogDeletionOfCustomerOnOpenOrderNotAllowedBannerText());
        co_return;
    }
    // Copied before the wait, with an empty name when no customer is loaded.
    const QString name = s.loaded() ? s.loaded()->displayName : QString();
    const auto yes = co_await GlobalConfirmDialog::open(this, GlobalConfirmDialogType::delete_,
        { .bodyText = t().customerDeleteWarningDialogText(name) });
    // Closing the question without an answer is not a yes. The tab may also have been replaced
    // while the question was open.
    if (!self || yes != true)
        co_return;
    // Nothing is awaited here: progress, failure and success arrive as changes of
    // customerDeleteState, which react() handles.
    startFlow(cubit, cubit->onDeleteCustomer());
}

void CustomerInfoDetailsTabWidget::activate(int extensionCode)
{
    startFlow(this, runActivation(extensionCode));
}

// Activates an extension, which needs both a VAT number and an email. With both in place it starts
// at once. If either is blank, the user is asked to complete the customer, edits it, and confirms
// the activation; stopping at any of these steps ends the flow without activating.
QCoro::Task<> CustomerInfoDetailsTabWidget::runActivation(int extensionCode)
{
    const QPointer<CustomerInfoDetailsTabWidget> self(this);
    auto *cubit = m_context.cubit;
    const auto code = CustomerExtensionCodeENUM(extensionCode);
    const Customer *c = cubit->state().loaded();
    if (!c)
        co_return;
    if (!c->vatNumber.isEmpty() && !c->email.isEmpty()) {
        startFlow(cubit, cubit->onActivateExtension(code));
        co_return;
    }
    // A copy, because c points into the cubit's state, which can be replaced while the question is
    // open.
    const Customer customer = *c;
    const auto add = co_await GlobalConfirmDialog::open(this, GlobalConfirmDialogType::add,
        { .bodyText = t().customerInfoDialogExtensionsCustomerInfoRequiredToActivate() });
    if (!self || add != true)
        co_return;
    // Read after the wait, so the edit dialog gets the accounting data and the parent's name as
    // they are now.
    const auto &s = cubit->state();
    const auto saved = co_await CustomerEditDialog::open(this, m_context.screens,
        { .customer = customer,
            .accountingConfig = s.accountingConfig.data,
            .parentCustomerName = s.parentCustomerName.data });
    // A save alone is not enough: with a VAT number filled in but the email still blank the flow
    // stops here. It does not ask a second time.
    if (!self || !saved || saved->vatNumber.isEmpty() || saved->email.isEmpty())
        co_return;
    const auto yes = co_await GlobalConfirmDialog::open(this, GlobalConfirmDialogType::yesNo,
        { .bodyText = t().customerInfoDialogExtensionsActivateExtensionDialogText(label(code)) });
    // The third wait needs its own check of the tab, as each dialog can outlast it.
    if (!self || yes != true)
        co_return;
    startFlow(cubit, cubit->onActivateExtension(code));
}

// Opens the parent's card with a cubit of its own on top of this one, which stays open. The uid is
// taken by value, so it lasts as long as the coroutine. What the parent's card hands back is not
// used.
QCoro::Task<> CustomerInfoDetailsTabWidget::runOpenParent(QString parentUid)
{
    co_await CustomerInfoDialog::open(this, m_context.screens, parentUid, true);
}
