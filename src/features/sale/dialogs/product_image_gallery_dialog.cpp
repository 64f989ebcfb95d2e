/*
 * Shows a spinner page at once, then replaces it with the gallery or a "no images" text when the
 * media list arrives. The constructor starts load(), which runs on while the dialog is shown and
 * may finish after it has gone. The pages carry object names, and shownPage() reports the current
 * one by that name.
 */
#include "features/sale/dialogs/product_image_gallery_dialog.h"

#include "data/repository/product_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/display/product_media_widgets.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

ProductImageGalleryDialog::ProductImageGalleryDialog(
    ProductRepository &repository, QString name, QString productUid, QWidget *parent)
    : GlobalDialog({ .title = std::move(name), .width = 900, .height = 640 }, parent)
    , m_pages(new QStackedWidget)
{
    setObjectName(QStringLiteral("productImageGalleryDialog"));
    auto *loading = new QWidget;
    loading->setObjectName(QStringLiteral("loading"));
    auto *centre = new QVBoxLayout(loading);
    centre->addWidget(new GlobalWorkingIndicatorWidget(50), 0, Qt::AlignCenter);
    m_pages->addWidget(loading);
    setContent(m_pages);
    // Started last, because load() adds its page to the stack that is set up above.
    startFlow(this, load(&repository, std::move(productUid)));
}

QCoro::Task<> ProductImageGalleryDialog::show(
    QPointer<QWidget> context, ProductRepository *repository, QString name, QString productUid)
{
    if (!context || !repository)
        co_return;
    co_await GlobalDialog::showAndWait(new ProductImageGalleryDialog(
        *repository, std::move(name), std::move(productUid), context));
}

QString ProductImageGalleryDialog::shownPage() const
{
    // The names set on the pages are the return values, so renaming a page changes what callers
    // get.
    return m_pages->currentWidget()->objectName();
}

QCoro::Task<> ProductImageGalleryDialog::load(ProductRepository *repository, QString productUid)
{
    // Guards the members across the wait: once the dialog is destroyed, nothing after the request
    // may touch them.
    const QPointer<ProductImageGalleryDialog> self(this);
    QList<ProductMedia> media;
    try {
        auto read = repository->listProductMedia(productUid, shared_device::tenantUid());
        media = (co_await std::move(read)).items;
    } catch (const std::exception &) {
        // No error text here: the dialog then shows that there are no pictures.
    }
    if (!self)
        co_return;
    QWidget *page = nullptr;
    // A failed request leaves the list empty, so it ends on the same page as a product without
    // pictures.
    if (media.isEmpty()) {
        auto *empty = new QLabel(t().noImagesFound());
        empty->setTextFormat(Qt::PlainText);
        empty->setAlignment(Qt::AlignCenter);
        empty->setObjectName(QStringLiteral("empty"));
        page = empty;
    } else {
        m_gallery = new ProductMediaGalleryWidget(media, { .autofocus = true });
        m_gallery->setObjectName(QStringLiteral("gallery"));
        page = m_gallery;
    }
    m_pages->addWidget(page);
    // The stack stays on the spinner when a second page is added, so the switch has to be made
    // explicitly.
    m_pages->setCurrentWidget(page);
    // The pointer is still null on the empty page, which takes no focus.
    if (m_gallery)
        m_gallery->setFocus(Qt::OtherFocusReason);
}
