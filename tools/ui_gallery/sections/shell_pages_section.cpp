// The shell's own pages: the splash page while the first page is decided,
// the plain page a route opens before its screen exists, and the start-up
// failure.
#include "gallery_sections.h"

#include "shell/routing/route_pages.h"
#include "shell/zadu_sales_app.h"

#include <QWidget>

namespace {

QWidget *sized(QWidget *page)
{
    page->setMinimumSize(640, 360);
    return page;
}

} // namespace

QList<GallerySection> shellPagesGallerySections()
{
    return {
        { QStringLiteral("shell-splash"), QStringLiteral("Splash page"),
            [] { return sized(new SplashPage(nullptr)); } },
        { QStringLiteral("shell-route-placeholder"), QStringLiteral("Route page before its screen"),
            [] { return sized(new PlaceholderPage(AppRoute::login)); } },
        { QStringLiteral("shell-startup-failed"), QStringLiteral("Start-up failure"),
            [] {
                return sized(new AppStartupFailedInformationWidget(
                    QStringLiteral("The preference store cannot be opened"),
                    QStringLiteral("#0 DeviceStorage::init\n#1 DeviceManager::init\n#2 main")));
            } },
    };
}
