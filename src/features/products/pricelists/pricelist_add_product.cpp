#include "features/products/pricelists/pricelist_add_product.h"

#include "api/api_helper.h"
#include "data/models/products/store_product_model.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/paging/global_list_item.h"
#include "features/products/scan_product/scan_product_dialog.h"
#include "features/products/search/filters/product_search_filter.h"
#include "features/products/search/product_search_dialogs.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/global_chip_widget.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/fields/global_time_form_field_widget.h"
#include "ui/focus/form_helpers.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/lists/product_list_body.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/widgets/global_button.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

QDateTime PricelistOpenAddProductState::fromDateWithTime() const
{
    return QDateTime(
        fromDate.toLocalTime().date(), QTime(fromTime.hour(), fromTime.minute()), Qt::LocalTime);
}

PricelistOpenAddProductCubit::PricelistOpenAddProductCubit(std::optional<QDateTime> fromDate,
    std::optional<QTime> fromTime, Product product, QObject *parent)
    : Cubit({ std::move(product), 0, fromDate.value_or(QDateTime::currentDateTime()),
                fromTime.value_or(QTime(0, 0)) },
        parent)
{
}

void PricelistOpenAddProductCubit::onPriceChanged(qint64 price)
{
    auto next = state();
    next.price = price;
    emitState(std::move(next));
}

void PricelistOpenAddProductCubit::onFromDateChanged(const QDateTime &fromDate)
{
    auto next = state();
    next.fromDate = fromDate;
    emitState(std::move(next));
}

void PricelistOpenAddProductCubit::onFromTimeChanged(QTime fromTime)
{
    auto next = state();
    next.fromTime = fromTime;
    emitState(std::move(next));
}

namespace {

std::optional<QDateTime> defaultDate(const PricelistOpenCubit *editor)
{
    const auto &last = editor->state().lastPriceAddedInSession;
    return last ? std::optional<QDateTime>(last->fromDate.toLocalTime()) : std::nullopt;
}

std::optional<QTime> defaultTime(const PricelistOpenCubit *editor)
{
    const auto &last = editor->state().lastPriceAddedInSession;
    if (!last)
        return std::nullopt;
    const QTime at = last->fromDate.toLocalTime().time();
    return QTime(at.hour(), at.minute());
}

} // namespace

PricelistOpenAddProductDialog::PricelistOpenAddProductDialog(
    PricelistOpenCubit *editor, Product product, QWidget *parent)
    : GlobalDialog({ .title = t().addProduct() }, parent)
    , m_editor(editor)
    , m_cubit(new PricelistOpenAddProductCubit(
          defaultDate(editor), defaultTime(editor), std::move(product), this))
{
    setObjectName(QStringLiteral("pricelistAddProductDialog"));
    setAccessibleName(t().addProduct());
    const auto &s = m_cubit->state();
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    GlobalListItem::Args row;
    row.body = new GlobalListItemBodyProduct(StoreProduct::fromProduct(s.product), {}, false);
    row.onTap = [] {};
    auto *item = new GlobalListItem(std::move(row));
    item->setFocusPolicy(Qt::NoFocus);
    item->setAccessibleName(s.product.name);
    column->addWidget(item);
    auto *fields = new QHBoxLayout;
    fields->setSpacing(16);
    auto *cubit = m_cubit;
    m_price = new GlobalAmountTextFieldWidget({ .autofocus = true,
        .initialValue = Price::fromInt(s.price).displayable(),
        .labelText = t().newPrice(),
        .onSubmitted = [this](const QString &) { submit(); },
        .onChanged =
            [cubit](const QString &text) {
                cubit->onPriceChanged(parseStringToApiDecimalValueOrNull(text).value_or(0));
            },
        .textAlign = Qt::AlignCenter,
        .isRequired = true,
        .allowZero = true,
        .accessibleName = t().newPrice() });
    m_price->setObjectName(QStringLiteral("pricelistAddProductPrice"));
    fields->addWidget(m_price, 1, Qt::AlignTop);
    m_date = new GlobalDateFieldWidget({ .isRequired = true,
        .labelText = t().fromDate(),
        .initialDate = s.fromDate.toLocalTime().date(),
        .onChanged = [cubit](std::optional<QDate> day) {
            if (day)
                cubit->onFromDateChanged(QDateTime(*day, QTime(0, 0)));
        } });
    m_date->setFixedWidth(145);
    m_date->setObjectName(QStringLiteral("pricelistAddProductDate"));
    m_date->setAccessibleName(t().fromDate());
    fields->addWidget(m_date, 0, Qt::AlignTop);
    m_time = new GlobalTimeFormFieldWidget(
        { .initialTime = s.fromTime, .onChanged = [cubit](std::optional<QTime> at) {
             if (at)
                 cubit->onFromTimeChanged(*at);
         } });
    m_time->setObjectName(QStringLiteral("pricelistAddProductTime"));
    m_time->setAccessibleName(t().time());
    fields->addWidget(m_time, 0, Qt::AlignTop);
    column->addLayout(fields);
    auto *submitButton = GlobalButtonPrimary::submit(
        [this] { submit(); }, { .label = t().addProduct(), .expandWidth = true });
    submitButton->setObjectName(QStringLiteral("pricelistAddProductSubmit"));
    submitButton->setAccessibleName(t().addProduct());
    column->addWidget(submitButton);
    setContent(new GlobalFormShortcuts(form, { .onSubmit = [this] { submit(); } }));
    editor->listen(this, [this](const PricelistOpenState &before, const PricelistOpenState &now) {
        const auto &was = before.productAddState;
        const auto &is = now.productAddState;
        if (was == is)
            return;
        auto &overlay = GlobalLoadingOverlayWidget::of(this);
        is.isInProgress() ? overlay.show() : overlay.hide();
        if (is.isError())
            GlobalBanner::showErrorBanner(is.error.value_or(t().somethingWentWrong()));
        if (is.isComplete() && is.data) {
            GlobalBanner::showSuccessBanner(
                t().pricelistProductAddedSuccessBannerText(is.data->productName));
            closeWithoutResult();
        }
    });
}

void PricelistOpenAddProductDialog::submit()
{
    const bool priceBad = m_price->errorText().has_value();
    const bool dateBad = m_date->errorText().has_value();
    const bool timeBad = m_time->errorText().has_value();
    if (priceBad || dateBad || timeBad || !m_editor
        || m_editor->state().productAddState.isInProgress())
        return;
    const auto &s = m_cubit->state();
    startFlow(m_editor,
        m_editor->onProductAdded({ s.fromDateWithTime(), s.price, s.product.productUid }));
}

QCoro::Task<> PricelistOpenAddProductDialog::open(
    QWidget *context, PricelistOpenCubit *editor, Product product)
{
    co_await awaitResult<bool>(
        new PricelistOpenAddProductDialog(editor, std::move(product), context));
}

bool pricelistProductIsTaken(const PricelistOpenState &state, const Product &product)
{
    return state.hasPriceWithProduct(product)
        && (product.variantProductUids.isEmpty() || state.isAllVariantsOfProductAdded(product));
}

namespace {

QWidget *inListChip(const QPointer<PricelistOpenCubit> &editor, const Product &product)
{
    if (!editor || !editor->state().hasPriceWithProduct(product))
        return new QWidget;
    const auto &s = editor->state();
    QString text = t().alreadyAdded();
    if (!product.variantProductUids.isEmpty()) {
        const int count = s.variantsOfProductAddedCount(product);
        text = count == product.variantProductUids.size()
            ? t().pricelistProductWithVariantsAllAddedChipLabel()
            : t().pricelistProductWithVariantsAlreadyAddedChipLabel(
                count, int(product.variantProductUids.size()));
    }
    auto *holder = new QWidget;
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(GlobalChipWidget::text(
        text, ColorPair { QColor::fromRgba(0xFF001B9F), QColor::fromRgba(0xFFE5E9FC) }, true));
    row->addStretch(1);
    return holder;
}

QCoro::Task<> openSearch(QWidget *context, QPointer<PricelistOpenCubit> editor,
    ProductRepository *products, QString title, ProductSearchFilter filter, bool variants);

void onPicked(QWidget *context, QPointer<PricelistOpenCubit> editor, ProductRepository *products,
    const Product &product)
{
    if (!editor)
        return;
    if (pricelistProductIsTaken(editor->state(), product)) {
        GlobalBanner::showWarningBanner(t().pricelistProductAlreadyAddedWarningBannerText());
        return;
    }
    if (!product.variantProductUids.isEmpty()) {
        startFlow(context,
            openSearch(context, editor, products, t().selectVariant(),
                ProductSearchFilter::orderSearchFilterVariants(product.variantProductUids), true));
        return;
    }
    startFlow(context, PricelistOpenAddProductDialog::open(context, editor, product));
}

QCoro::Task<> openSearch(QWidget *context, QPointer<PricelistOpenCubit> editor,
    ProductRepository *products, QString title, ProductSearchFilter filter, bool variants)
{
    ProductSearchDialogOptions options;
    options.additionalColumnsBuilder = [editor](QWidget *) {
        return QList<ProductSearchColumn> { { .column = { .flex = 1 },
            .title = QString(),
            .cell = [editor](const Product &p) { return inListChip(editor, p); } } };
    };
    if (editor)
        options.sharedStateHolders = { editor.data() };
    if (variants) {
        options.dialogWidth = 1000;
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            options.dialogHeight = int(screen->availableGeometry().height() * 0.6);
    }
    co_await openProductSearchDialog(
        context, *products, std::move(filter),
        [editor, products](QWidget *row, const Product &p, std::function<void()>) {
            return QList<GlobalListItemAction> { GlobalListItemAction::add(
                [row = QPointer<QWidget>(row), editor, products, p] {
                    if (row)
                        onPicked(row, editor, products, p);
                }) };
        },
        std::move(title), std::move(options));
}

} // namespace

QCoro::Task<> pricelistAddBySearch(
    QWidget *context, PricelistOpenCubit *editor, ProductRepository &products)
{
    co_await openSearch(
        context, editor, &products, t().choose(), ProductSearchFilter::orderSearchFilter(), false);
}

QCoro::Task<> pricelistAddByScan(
    QWidget *context, PricelistOpenCubit *editor, ProductRepository &products)
{
    QPointer<PricelistOpenCubit> held(editor);
    co_await ScanProductDialog::open(
        context, products, [held](QWidget *from, const StoreProduct &found) {
            if (held)
                startFlow(from,
                    PricelistOpenAddProductDialog::open(
                        from, held, Product::fromStoreProduct(found)));
        });
}
