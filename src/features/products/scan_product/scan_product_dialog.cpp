/*
 * Looks up one code at a time and passes each hit to the opener. submit starts the lookup in the
 * cubit, its progress comes back as states, and the listener set up in the dialog's constructor
 * turns these into the loading overlay, the field's error text or a call of onScanned. The dialog
 * owns the cubit and closes it in its destructor.
 */
#include "features/products/scan_product/scan_product_dialog.h"

#include "data/repository/product_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/widgets/global_button.h"

#include <QVBoxLayout>

ScanProductCubit::ScanProductCubit(ProductRepository &repository, QObject *parent)
    : Cubit(ScanProductState {}, parent)
    , m_repository(repository)
{
}

namespace {

// The one product a scanned code names, if it may be bought. None, or
// several matches, are no answer to one scanned code.
QCoro::Task<StoreProduct> findScannedProduct(ProductRepository *repository, QString text)
{
    StoreProductSearch search;
    search.query = text.trimmed();
    search.exactMatch = true;
    search.hideVariants = false;
    // One entry is asked for, so several matches show only in totalCount: a code shared by three
    // products gives one item and a count of 3, and is refused.
    const StoreProductListResponse found = co_await repository->searchProductsForStore(
        search, 1, 1, shared_device::store().storeUid, shared_device::tenantUid());
    if (found.items.isEmpty() || found.paging.totalCount != 1)
        throw OperationRefused(t().noProductsFound());
    if (!found.items.first().allowPurchase)
        throw OperationRefused(t().purchaseOrderAddProductDialogPurchaseNotAllowedChip());
    co_return found.items.first();
}

} // namespace

QCoro::Task<> ScanProductCubit::onProductScanned(QString text)
{
    // The lambda copies the text and findScannedProduct takes it by value, so the lookup has its
    // own text while it is suspended.
    auto find = [repository = &m_repository, text] { return findScannedProduct(repository, text); };
    // The state is the lookup itself.
    co_await run<ScanProductState>(
        [](const ScanProductState &, ScanProductState lookup) { return lookup; }, std::move(find));
}

ScanProductDialog::ScanProductDialog(ScanProductCubit *cubit, QWidget *context, OnScanned onScanned)
    : GlobalDialog(
        { .title = t().scan(), .width = 420, .contentPadding = { 20, 20, 20, 20 } }, context)
    , m_cubit(cubit)
    , m_context(context)
    , m_onScanned(std::move(onScanned))
{
    setObjectName(QStringLiteral("scanProductDialog"));
    m_cubit->setParent(this);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    m_field = new GlobalTextFieldWidget({
        .autofocus = true,
        .labelText = t().barcode(),
        .onSubmitted = [this](const QString &) { submit(); },
        .accessibleName = t().barcode(),
    });
    m_field->setObjectName(QStringLiteral("scanProductField"));
    column->addWidget(m_field);
    auto *close = GlobalButtonSecondary::closeOrDismiss(
        t().close(), [this] { closeWithoutResult(); }, { .fixedWidth = 280 });
    close->setObjectName(QStringLiteral("scanProductClose"));
    column->addWidget(close, 0, Qt::AlignHCenter);
    setContent(body);

    m_cubit->listen(this, [this](const ScanProductState &before, const ScanProductState &now) {
        if (now.isInProgress())
            GlobalLoadingOverlayWidget::of(this).show();
        else if (before.isInProgress())
            GlobalLoadingOverlayWidget::of(this).hide();
        // Any state but an error clears the message, so an old refusal goes once the next lookup
        // starts.
        m_field->setErrorText(now.isError() ? now.error : std::nullopt);
        // m_context turns null when the opener's widget is destroyed; the dialog then stands in as
        // the context.
        if (now.isComplete() && now.data && m_onScanned)
            m_onScanned(m_context ? m_context.data() : this, *now.data);
    });
}

ScanProductDialog::~ScanProductDialog()
{
    // The listener will not see this lookup end, so the overlay is taken down here, before the
    // cubit is closed.
    if (m_cubit->state().isInProgress())
        GlobalLoadingOverlayWidget::of(this).hide();
    m_cubit->close();
}

QCoro::Task<> ScanProductDialog::open(
    QWidget *context, ProductRepository &repository, OnScanned onScanned)
{
    auto *dialog
        = new ScanProductDialog(new ScanProductCubit(repository), context, std::move(onScanned));
    co_await GlobalDialog::showAndWait(dialog);
}

void ScanProductDialog::submit()
{
    const QString text = m_field->text();
    // Emptied only after the text has been read, since the lookup needs it.
    m_field->setText(QString());
    startFlow(this, m_cubit->onProductScanned(text));
}
