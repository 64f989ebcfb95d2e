// The banner of each kind as it stands over a window's bottom edge: icon,
// message, copy button for errors and warnings, close button and the full
// countdown line.

#include "gallery_sections.h"

#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/status/backend_contact_banner.h"

#include <QWidget>

namespace {
// A stand-in for the window's bottom edge that the banner sits over.
QWidget *bannerOver(BannerType type, const QString &message)
{
    auto *window = new QWidget;
    window->setFixedSize(400, 120);
    new GlobalBannerWidget(type, message, GlobalBanner::countdownTime(type), {}, window);
    return window;
}

QWidget *banners()
{
    GalleryPage page(QStringLiteral("Banners"));
    page.add(QStringLiteral("success"),
        bannerOver(BannerType::success, lookupAppLocalizations(QStringLiteral("en"))->copied()));
    page.add(QStringLiteral("error"),
        bannerOver(BannerType::error,
            lookupAppLocalizations(QStringLiteral("de"))->serialnumberControlledProduct()));
    page.add(QStringLiteral("warning, two lines"),
        bannerOver(BannerType::warning,
            lookupAppLocalizations(QStringLiteral("fi"))->printingReceiptText() + u' '
                + lookupAppLocalizations(QStringLiteral("fi"))->serialnumberControlledProduct()));
    page.add(QStringLiteral("info"), bannerOver(BannerType::info, t().search()));
    // The strip the sale and a payment under way show while the backend
    // does not answer (shown here whatever the backend does).
    auto *noContact = new BackendContactBanner;
    noContact->setFixedWidth(600);
    noContact->setVisible(true);
    page.add(QStringLiteral("no contact with the backend"), noContact);
    return page.take();
}
} // namespace

QList<GallerySection> bannerGallerySections()
{
    return { { QStringLiteral("banner"), QStringLiteral("Banners"), banners } };
}
