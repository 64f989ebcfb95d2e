/*
 * Joins the section lists of all families into the one list the gallery shows, and implements the
 * page layout those sections are built with. A GalleryPage creates its widget with a heading and
 * an empty form, add() appends rows to that form, and take() hands out the finished widget. The
 * class keeps no pointer to the form: add() and putCaptionsAbove() find it again by its place in
 * the column, so the constructor's order of items matters to both.
 */
#include "gallery_sections.h"

#include "ui/theme/app_theme.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Declared here rather than in the header so that adding it rebuilds one file.
QList<GallerySection> goodsReceiptGallerySections();

// The products page and its dialogs (sections/products_page_section.cpp).
QList<GallerySection> productsPageGallerySections();
// The price lists page and editor (sections/pricelists_section.cpp).
QList<GallerySection> pricelistsGallerySections();
// The dialogs over the open order (sections/sale_order_dialogs_section.cpp).
QList<GallerySection> saleOrderDialogsGallerySections();

// The touch sale, declared here so that adding it rebuilds no other section.
QList<GallerySection> touchSaleGallerySections();
// The purchase order's lines and actions (sections/purchase_order_lines_section.cpp).
QList<GallerySection> purchaseOrderLinesGallerySections();

// sections/internal_purchase_orders_section.cpp
QList<GallerySection> internalPurchaseOrdersGallerySections();

// The order of these lines is the order of the sections in the window's list, and the first one is
// selected at start. Only names, titles and build functions are gathered here; a widget comes into
// being when a section's build is called.
QList<GallerySection> gallerySections()
{
    QList<GallerySection> all;
    all += themeGallerySections();
    all += buttonsGallerySections();
    all += bannerGallerySections();
    all += iconsGallerySections();
    all += choicesGallerySections();
    all += tilesGallerySections();
    all += tablesGallerySections();
    all += touchGallerySections();
    all += displayGallerySections();
    all += listsGallerySections();
    all += fieldsGallerySections();
    all += datesGallerySections();
    all += dropdownsGallerySections();
    all += typeaheadGallerySections();
    all += dialogsGallerySections();
    all += overlayGallerySections();
    all += devtoolsGallerySections();
    all += shellPagesGallerySections();
    all += sharedDialogsGallerySections();
    all += pagingGallerySections();
    all += frameGallerySections();
    all += signInGallerySections();
    all += settingsGallerySections();
    all += itemsActionGallerySections();
    all += notificationsGallerySections();
    all += productsGallerySections();
    all += productsPageGallerySections();
    all += pricelistsGallerySections();
    all += customersGallerySections();
    all += customerCardGallerySections();
    all += ordersGallerySections();
    all += orderCreditGallerySections();
    all += orderHandlingGallerySections();
    all += orderDeliveryGallerySections();
    all += deliveriesGallerySections();
    all += orderFollowUpGallerySections();
    all += saleGallerySections();
    all += touchSaleGallerySections();
    all += saleOrderDialogsGallerySections();
    all += tillGallerySections();
    all += paymentGallerySections();
    all += paymentInputGallerySections();
    all += reportsGallerySections();
    all += purchasingGallerySections();
    all += purchaseOrderLinesGallerySections();
    all += customerReservationsGallerySections();
    all += serviceGallerySections();
    all += campaignsGallerySections();
    all += stockHistoryGallerySections();
    all += goodsReceiptGallerySections();
    all += internalPurchaseOrdersGallerySections();
    all += rmaGallerySections();
    return all;
}

GalleryPage::GalleryPage(const QString &title)
    : m_page(new QWidget)
{
    m_page->setObjectName(QLatin1String(kGalleryKitPageName));
    // Passing m_page installs the column as its layout, which is what m_page->layout() returns in
    // the methods below.
    auto *column = new QVBoxLayout(m_page);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    auto *heading = new QLabel(title);
    setTextStyle(heading, TextStyleRole::headlineSmall);
    column->addWidget(heading);
    auto *form = new QFormLayout;
    form->setHorizontalSpacing(24);
    form->setVerticalSpacing(12);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The form becomes item 1 of the column, after the heading at 0. Anything inserted ahead of it
    // shifts that index and breaks the lookups below.
    column->addLayout(form);
    // Takes up spare height, so the rows stay together at the top of a tall window.
    column->addStretch();
}

void GalleryPage::add(const QString &caption, QWidget *example)
{
    // The cast is unchecked and relies on item 1 being the QFormLayout the constructor put there.
    auto *form = static_cast<QFormLayout *>(m_page->layout()->itemAt(1)->layout());
    auto *label = new QLabel(caption);
    setTextStyle(label, TextStyleRole::titleSmall);
    // Adding the row makes both widgets children of the page, which then deletes them with itself.
    form->addRow(label, example);
}

void GalleryPage::putCaptionsAbove()
{
    // The policy belongs to the whole form, so it covers rows added before this call as well as
    // after it.
    static_cast<QFormLayout *>(m_page->layout()->itemAt(1)->layout())
        ->setRowWrapPolicy(QFormLayout::WrapAllRows);
}

QWidget *GalleryPage::take()
{
    // The page has no parent and GalleryPage has no destructor that frees it, so the caller
    // becomes its owner. Further calls return the same widget.
    return m_page;
}
