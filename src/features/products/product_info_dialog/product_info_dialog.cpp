/*
 * Loads one product and shows it in a card of vertical tabs, or shows a warning that offers a
 * retry. The coroutine open() owns the cubit, waits until its product has left the in-progress
 * state, and only then builds the card, so the card's code reads the loaded product without
 * checking for it. The tab bar, m_views and the state's visibleTabs share one index, which is how
 * a tab number is turned back into a kind of tab. When a reservation or purchase-order count
 * changes status, buildTabs() replaces the whole tab widget. Whether the cost price is revealed is
 * kept on the card, so the C key, the pointer and rebuilt tabs agree.
 */
#include "features/products/product_info_dialog/product_info_dialog.h"
#include "features/products/product_links.h"

#include "data/support/dates/date_utils.h"
#include "data/support/flows/start_flow.h"
#include "data/support/session/user_manager.h"
#include "features/products/product_info_dialog/product_info_cubit.h"
#include "features/products/product_info_dialog/tabs/product_info_tabs.h"
#include "features/products/product_package/product_package_slots.h"
#include "l10n/localizations.h"
#include "ui/display/product_media_widgets.h"
#include "ui/display/rich_text_builder.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/tabs/global_tabs.h"
#include "ui/widgets/copy_buttons.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextEdit>
#include <QVBoxLayout>

#include <QCoroSignal>

namespace {

// The header: the name, and the SKU in semi-bold that copies on a click.
class CardHeader final : public QWidget {
public:
    explicit CardHeader(const StoreProduct &product)
        : m_sku(product.sku)
    {
        setObjectName(QStringLiteral("productCardHeader"));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(20, 14, 20, 14);
        row->addWidget(RichTextBuilder { .baseStyle = BaseTextStyle { TextStyleRole::titleMedium },
                           .ellipsis = true,
                           .maxLines = 1,
                           .parts = { SimpleRichText::normal(product.name),
                               SimpleRichText::semiBold(product.sku) } }
                           .build(),
            1);
        setToolTip(t().clickToCopyTooltipMessage());
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(product.name + u' ' + product.sku);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The whole header is the click target, yet only the SKU goes to the clipboard, not the
        // name shown beside it. Releases of other buttons do nothing.
        if (event->button() == Qt::LeftButton)
            GlobalClipboardCopyWithFeedbackWidget::copyWithFeedback(
                m_sku, t().sku() + u' ' + t().copied().toLower());
    }

private:
    // A copy, because the click comes long after the constructor's product reference was last
    // used.
    QString m_sku;
};

// Called while the base class is being initialised, before any member of the dialog is set, so it
// takes the product and not the cubit. The content is left out here and follows through
// setContent(). The content padding is cleared because the tab views bring their own margins.
GlobalDialogArgs cardFrame(const StoreProduct &product)
{
    GlobalDialogArgs args;
    args.header = new CardHeader(product);
    args.width = 1200;
    args.fullHeight = true;
    args.contentPadding = {};
    return args;
}

// Only a failure changes the text. A number travels separately in the GlobalTab, and a count still
// running looks the same as a tab that has none.
QString countLabel(ProductInfoTabENUM tab, const ProductInfoTabCount &count)
{
    // A failed count is marked, not shown as 0 (which would read as "none").
    if (count.kind == ProductInfoTabCount::Kind::failed)
        return label(tab) + QStringLiteral(" \u26A0");
    return label(tab);
}

// A null widget, meaning nothing has the focus, gives false because qobject_cast passes null
// through.
bool isTextInput(QWidget *widget)
{
    return qobject_cast<QLineEdit *>(widget) || qobject_cast<QTextEdit *>(widget);
}

} // namespace

// The cubit's product must already be loaded, since its data is dereferenced in the base
// initialiser through the parameter, m_cubit not being set at that point. The cubit is not owned
// and has to outlive the card.
ProductInfoDialog::ProductInfoDialog(ProductInfoCubit *cubit, ProductRepositories repositories,
    ProductInfoDialogOptions options, QWidget *parent)
    : GlobalDialog(cardFrame(*cubit->state().product.data), parent)
    , m_cubit(cubit)
    , m_repositories(repositories)
    , m_options(std::move(options))
{
    setObjectName(QStringLiteral("productInfoDialog"));
    // The frame has a custom header and no title to name it by.
    setAccessibleName(cubit->state().product.data->name);
    m_body = new QWidget;
    m_body->setObjectName(QStringLiteral("productCardBody"));
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    setContent(m_body);
    // Needs m_body with its layout in place, because the tab widget is added to that layout.
    buildTabs();
    // Held C shows the cost price; the key is the card's wherever the focus
    // is in it, except while a text field takes typing.
    addKeyHandler(m_body, [this](const QKeyEvent &event) {
        if (event.key() != CostPriceWidget::revealKey.key
            || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return KeyResult::ignored;
        if (isTextInput(QApplication::focusWidget()))
            return KeyResult::ignored;
        // Key events that are neither down nor up, such as repeats while C is held, change nothing
        // but still count as handled, so they go no further.
        const auto kind = keyEventKind(event);
        if (kind == KeyEventKind::down)
            setCostPriceRevealed(true);
        else if (kind == KeyEventKind::up)
            setCostPriceRevealed(false);
        return KeyResult::handled;
    });
    connect(m_cubit, &CubitBase::stateChanged, this, [this] {
        const auto &now = m_cubit->state();
        const auto &before = m_cubit->previousState();
        // A recount after an order changed from a tab: the tab bar's numbers follow.
        if (now.reservations.status != before.reservations.status
            || now.purchaseOrders.status != before.purchaseOrders.status)
            buildTabs();
    });
}

// Builds the tab widget from the current state, the first time and again after a recount. The
// selected index and whether the bar had the focus are read before the old widget is hidden, as
// hiding a focused widget takes its focus away. On the first build there is no old widget: index 0
// is chosen and the bar gets the focus.
void ProductInfoDialog::buildTabs()
{
    const int current = m_tabs ? m_tabs->currentIndex() : 0;
    const bool barFocused = !m_tabs || m_tabs->tabBarHasFocus();
    if (m_tabs) {
        // Deleted later and not at once, because the rebuild can be set off by a callback from a
        // view inside this very widget. Hiding it keeps the old tabs from showing beside the new
        // ones until then.
        m_tabs->hide();
        m_tabs->deleteLater();
    }
    m_views.clear();
    const ProductInfoState &s = m_cubit->state();
    const StoreProduct &product = *s.product.data;
    QList<GlobalTab> tabs;
    QList<QWidget *> views;
    // Each pass appends one tab and one view, which keeps both lists in step with visibleTabs.
    // Skipping an entry in one of them would make currentTab() and onEnterTab() pick the wrong
    // tab.
    for (ProductInfoTabENUM tab : s.visibleTabs) {
        const ProductInfoTabCount count = s.getTabContentQuantity(tab);
        tabs << GlobalTab { countLabel(tab, count),
            count.kind == ProductInfoTabCount::Kind::number ? std::optional<int>(count.value)
                                                            : std::nullopt };
        QWidget *view = buildTabView(tab);
        m_views << view;
        views << view;
    }
    auto *footer = new QWidget;
    auto *lines = new QVBoxLayout(footer);
    lines->setContentsMargins(16, 16, 16, 16);
    const auto line = [](const QString &key, const QDateTime &t) {
        auto *label
            = new QLabel(key + QStringLiteral(": ") + toUserFacedTime(t, { .includeDate = true }));
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        setTextStyle(label, TextStyleRole::bodySmall);
        return label;
    };
    lines->addWidget(line(t().created(), product.createdAt));
    lines->addWidget(line(t().lastModified(), product.lastModifiedAt));
    // The old index is capped at the last tab: with 9 tabs an index of 12 becomes 8, while 3 stays
    // 3.
    m_tabs = new GlobalTabViewVerticalWidget({ .tabs = tabs,
        .views = views,
        .initialIndex = std::min(current, int(tabs.size()) - 1),
        .onTabChanged = [this](int index) { onTabChanged(index); },
        .onEnterContent = [this](int index) { onEnterTab(index); },
        .footer = footer });
    m_body->layout()->addWidget(m_tabs);
    if (barFocused)
        m_tabs->focusTabBar();
}

// The class created for media, packageComponents and serialNumbers must match the static_cast that
// onEnterTab() applies to the same kind of tab.
QWidget *ProductInfoDialog::buildTabView(ProductInfoTabENUM tab)
{
    using T = ProductInfoTabENUM;
    const auto refocus = [this] { refocusTabBar(); };
    const StoreProduct &product = *m_cubit->state().product.data;
    switch (tab) {
    case T::overview:
        return ProductInfoTabs::overview(m_cubit, this);
    case T::description:
        return ProductInfoTabs::description(m_cubit);
    case T::media:
        return new ProductInfoMediaTabWidget(m_cubit, refocus);
    case T::properties:
        return ProductInfoTabs::properties(m_cubit);
    case T::packageComponents:
        return new ProductInfoPackageComponentsTabView(m_cubit, m_repositories, refocus);
    case T::warehouse:
        return ProductInfoTabs::stock(m_cubit);
    case T::insurance:
        return ProductInfoTabs::linkedProducts(m_cubit, ProductLinkTypeENUM::insurance, m_options);
    case T::accessories:
        return ProductInfoTabs::linkedProducts(m_cubit, ProductLinkTypeENUM::accessory, m_options);
    case T::spareParts:
        return ProductInfoTabs::linkedProducts(m_cubit, ProductLinkTypeENUM::sparePart, m_options);
    case T::service:
        return ProductInfoTabs::linkedProducts(m_cubit, ProductLinkTypeENUM::service, m_options);
    case T::alternatives:
        return ProductInfoTabs::linkedProducts(
            m_cubit, ProductLinkTypeENUM::alternative, m_options);
    // The callback recounts after a change made in the embedded search. Its status change reaches
    // the constructor's handler, which rebuilds the tabs, this view included.
    case T::reservations: {
        auto *cubit = m_cubit;
        return new ProductInfoEmbeddedSearchTabView(screenLinks<ProductLinks>().reservationSearch,
            product, refocus, [cubit] { startFlow(cubit, cubit->updateReservationData()); });
    }
    case T::purchases: {
        auto *cubit = m_cubit;
        return new ProductInfoEmbeddedSearchTabView(screenLinks<ProductLinks>().purchaseOrderSearch,
            product, refocus, [cubit] { startFlow(cubit, cubit->updatePurchaseOrderData()); });
    }
    case T::serialNumbers:
        return new ProductInfoSerialNumbersTabView(m_cubit, refocus);
    case T::soa:
        return ProductInfoTabs::subsidies(m_cubit);
    }
    // A value outside the cases still yields a widget, so the views stay as many as the tabs.
    return new QWidget;
}

ProductInfoTabENUM ProductInfoDialog::currentTab() const
{
    return m_cubit->state().getTabByIndex(m_tabs->currentIndex());
}

bool ProductInfoDialog::activeTabHasFocus() const
{
    QWidget *focus = QApplication::focusWidget();
    QWidget *content = m_tabs->content();
    // isAncestorOf() is false for the widget itself, hence the separate comparison with the
    // content.
    return focus && content && (focus == content || content->isAncestorOf(focus));
}

void ProductInfoDialog::refocusTabBar()
{
    m_tabs->focusTabBar();
}

// Changing tabs leaves the focus on the bar; the content gets it through onEnterTab(). The serial
// numbers are requested on every selection of their tab, with no check here whether they are
// loaded.
void ProductInfoDialog::onTabChanged(int index)
{
    m_tabs->focusTabBar();
    if (m_cubit->state().getTabByIndex(index) == ProductInfoTabENUM::serialNumbers)
        startFlow(m_cubit, m_cubit->onSerialNumbersTabSelected());
}

// Moves the focus into the tab's first useful widget. Tabs that fall to the default, such as the
// overview or the stock table, take no focus here.
void ProductInfoDialog::onEnterTab(int index)
{
    using T = ProductInfoTabENUM;
    QWidget *view = m_views.value(index);
    if (!view)
        return;
    switch (m_cubit->state().getTabByIndex(index)) {
    case T::media:
        if (m_cubit->state().productMediaCount() > 0) {
            // The gallery exists only when the media tab had items at the time it was built.
            if (auto *gallery = static_cast<ProductInfoMediaTabWidget *>(view)->gallery())
                gallery->setFocus(Qt::OtherFocusReason);
        }
        return;
    case T::packageComponents:
        static_cast<ProductInfoPackageComponentsTabView *>(view)
            ->slotsView()
            ->focusFirstComponent();
        return;
    case T::serialNumbers:
        static_cast<ProductInfoSerialNumbersTabView *>(view)->focusSearch();
        return;
    case T::reservations:
    case T::purchases:
        // The embedded search is built elsewhere, so its field is found by type; without one the
        // view itself is asked to take the focus.
        if (auto *field = view->findChild<GlobalTextFieldSearchWidget *>())
            field->setFocus(Qt::OtherFocusReason);
        else
            view->setFocus(Qt::OtherFocusReason);
        return;
    default:
        return;
    }
}

// The key handler and the pointer callback both end here. The flag is stored before the widgets
// are updated, and a later rebuild of the overview reads it to start in the same state.
void ProductInfoDialog::setCostPriceRevealed(bool value)
{
    if (value == m_costPriceRevealed || !isVisible())
        return;
    m_costPriceRevealed = value;
    for (auto *cost : findChildren<CostPriceWidget *>())
        cost->setRevealed(value);
}

GlobalDialog *ProductInfoDialog::buildErrorDialog(QWidget *context, const QString &message)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto *text = new QLabel(message.isEmpty() ? t().somethingWentWrong() : message);
    text->setObjectName(QStringLiteral("productCardError"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    setTextStyle(text, TextStyleRole::bodyMedium);
    column->addWidget(text);
    auto *retry = new GlobalButtonPrimary({ .label = t().retry(), .autofocus = true }, {});
    retry->setObjectName(QStringLiteral("productCardRetry"));
    column->addWidget(retry, 0, Qt::AlignRight);
    auto *dialog = new GlobalDialog({ .title = t().somethingWentWrong(),
                                        .type = GlobalDialogType::warning,
                                        .content = content },
        context);
    dialog->setObjectName(QStringLiteral("productCardErrorDialog"));
    // The handler is attached after the dialog exists, as the button has to be part of the content
    // passed to it. The guarded pointer turns a press after the dialog's deletion into a no-op.
    QPointer<GlobalDialog> guard(dialog);
    retry->setOnPressed([guard] {
        if (guard)
            guard->closeWith(true);
    });
    return dialog;
}

// The uid, repositories and options are taken by value because the coroutine still uses them after
// it has been suspended. The cubit lives in the coroutine's frame and serves every retry.
QCoro::Task<> ProductInfoDialog::open(QWidget *context, QString productUid,
    ProductRepositories repositories, ProductInfoDialogOptions options)
{
    // The context widget can be destroyed during any wait, so it is tested again after the load
    // and at the top of each round.
    const QPointer<QWidget> owner(context);
    auto cubit = std::make_unique<ProductInfoCubit>(
        repositories, std::move(productUid), UserManager::instance().user());
    for (;;) {
        if (!owner)
            co_return;
        auto &overlay = GlobalLoadingOverlayWidget::of(owner);
        overlay.show();
        startFlow(cubit.get(), cubit->onFetchProductInfo());
        // The status is tested before each wait, so a load that has already finished is not waited
        // for, and state changes that leave the product in progress just loop.
        while (cubit->state().product.isInProgress())
            co_await qCoro(cubit.get(), &CubitBase::stateChanged);
        // Looked up afresh and not through the reference taken before the wait, which may have
        // gone with its owner.
        if (owner)
            GlobalLoadingOverlayWidget::of(owner).hide();
        if (!owner)
            co_return;
        const auto &product = cubit->state().product;
        if (product.isComplete()) {
            auto *card = new ProductInfoDialog(cubit.get(), repositories, options, owner);
            // Waiting here keeps the cubit alive for as long as the card is shown.
            co_await GlobalDialog::showAndWait(card);
            co_return;
        }
        auto *error = buildErrorDialog(owner, product.error.value_or(QString()));
        const auto again = co_await GlobalDialog::awaitResult<bool>(error);
        if (!again)
            co_return;
    }
}
