#pragma once
// A gallery section: one component family in its states, built as a widget
// tree. Each family has its file in sections/ and one line in
// gallery_sections.cpp.

#include <QList>
#include <QString>

#include <functional>

class QWidget;

struct GallerySection {
    QString name; // file-name safe: it names the rendered PNG
    QString title;
    std::function<QWidget *()> build;
};

QList<GallerySection> gallerySections();

// The sections, one function per family.
QList<GallerySection> themeGallerySections();
QList<GallerySection> buttonsGallerySections();
QList<GallerySection> bannerGallerySections();
QList<GallerySection> iconsGallerySections();
QList<GallerySection> choicesGallerySections();
QList<GallerySection> tilesGallerySections();
QList<GallerySection> tablesGallerySections();
QList<GallerySection> touchGallerySections();
QList<GallerySection> displayGallerySections();
QList<GallerySection> listsGallerySections();
QList<GallerySection> fieldsGallerySections();
QList<GallerySection> datesGallerySections();
QList<GallerySection> dropdownsGallerySections();
QList<GallerySection> typeaheadGallerySections();
QList<GallerySection> dialogsGallerySections();
QList<GallerySection> overlayGallerySections();
QList<GallerySection> devtoolsGallerySections();
QList<GallerySection> shellPagesGallerySections();
QList<GallerySection> sharedDialogsGallerySections();
QList<GallerySection> saleGallerySections();
QList<GallerySection> pagingGallerySections();
QList<GallerySection> frameGallerySections();
QList<GallerySection> signInGallerySections();
QList<GallerySection> settingsGallerySections();
QList<GallerySection> itemsActionGallerySections();
QList<GallerySection> notificationsGallerySections();
QList<GallerySection> productsGallerySections();
QList<GallerySection> tillGallerySections();
QList<GallerySection> customersGallerySections();
QList<GallerySection> customerCardGallerySections();
QList<GallerySection> ordersGallerySections();
QList<GallerySection> orderCreditGallerySections();
QList<GallerySection> orderHandlingGallerySections();
QList<GallerySection> orderDeliveryGallerySections();
QList<GallerySection> deliveriesGallerySections();
QList<GallerySection> serviceGallerySections();
QList<GallerySection> rmaGallerySections();
QList<GallerySection> orderFollowUpGallerySections();
QList<GallerySection> reportsGallerySections();
QList<GallerySection> stockHistoryGallerySections();
QList<GallerySection> paymentGallerySections();
QList<GallerySection> purchasingGallerySections();
QList<GallerySection> customerReservationsGallerySections();
QList<GallerySection> campaignsGallerySections();
QList<GallerySection> paymentInputGallerySections();

// The object name of a GalleryPage's widget: kit components shown on their
// own, outside the screens that bind their keys.
inline constexpr char kGalleryKitPageName[] = "galleryKitPage";

// A titled column of labelled examples, the layout every section uses.
class GalleryPage {
public:
    explicit GalleryPage(const QString &title);
    // A row: a caption on the left, the example on the right.
    void add(const QString &caption, QWidget *example);
    // Each caption over its example, for examples as wide as the window.
    void putCaptionsAbove();
    QWidget *take();

private:
    QWidget *m_page;
};
