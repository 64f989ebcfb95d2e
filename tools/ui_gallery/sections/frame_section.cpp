// The signed-in frame's parts: the app bar (also after a change of
// language), the main menu at the top level,
// inside a folder and while searching, the frame with the menu as its page,
// the notice of an inactive section, a page this version does not have,
// the touch-mode switch and the bottom bar's tabs.
#include "gallery_sections.h"

#include "data/models/orders/handling_model.h"
#include "l10n/localizations.h"
#include "shell/app_session.h"
#include "shell/frame/app_bar_widget.h"
#include "shell/frame/app_page_widget.h"
#include "shell/menu/app_main_menu.h"
#include "shell/menu/app_menu_cubit.h"
#include "shell/menu/app_menu_items.h"
#include "shell/menu/page_not_available_dialog.h"
#include "shell/menu/touch_mode_switch_widget.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/tabs/bottom_nav_bar_tab_widget.h"
#include "ui/theme/app_theme.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Previews have no signed-in session: an empty one, whose menu acts on nothing.
AppSession &previewSession()
{
    static AppSession session;
    return session;
}

void buildMenu()
{
    Handling mounting;
    mounting.handlingUid = QStringLiteral("preview-mount");
    mounting.name = QStringLiteral("Montering");
    AppMenuItems::setMenuItems(QList<Handling> { mounting });
}

AppBarTexts previewTexts()
{
    AppBarTexts texts;
    texts.storeLabel = QStringLiteral("Oslo Sentrum ");
    texts.storeValue = QStringLiteral("1042");
    texts.deviceLabel = t().deviceName() + u' ';
    texts.deviceValue = QStringLiteral("Kasse 2");
    texts.till = QStringLiteral(" (2) ");
    texts.userLabel = t().user() + u' ';
    texts.userValue = QStringLiteral("Kari Nordmann");
    return texts;
}

AppBarWidget *appBar()
{
    auto *bar = new AppBarWidget(previewSession());
    bar->showTexts(previewTexts());
    bar->setMinimumWidth(1280);
    return bar;
}

class PreviewTextsAfterChange : public QObject {
public:
    explicit PreviewTextsAfterChange(AppBarWidget *bar)
        : QObject(bar)
        , m_bar(bar)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_bar && event->type() == QEvent::LanguageChange)
            QMetaObject::invokeMethod(
                m_bar, [bar = m_bar] { bar->showTexts(previewTexts()); }, Qt::QueuedConnection);
        return false;
    }

private:
    AppBarWidget *m_bar;
};

// The app bar made in another language, then switched to the render's as
// the settings switch it: its labels take the new language's texts and
// widths (they kept the old ones' widths, cut).
QWidget *appBarAfterSwitch()
{
    const QString wanted = Localization::instance().languageCode();
    Localization::instance().setLanguageCode(
        wanted == u"fi" ? QStringLiteral("nb") : QStringLiteral("fi"));
    AppBarWidget *bar = appBar();
    // The change reaches the bar once it is shown, and the bar reads its
    // texts again from the device, which a preview has not: then the
    // preview's own, in the new language.
    bar->installEventFilter(new PreviewTextsAfterChange(bar));
    Localization::instance().setLanguageCode(wanted);
    return bar;
}

QWidget *menuBox(const std::function<void(AppMainMenu *)> &shape = {})
{
    buildMenu();
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 24, 24, 24);
    auto *menu = new AppMainMenu(previewSession(), {}, page);
    if (shape)
        shape(menu);
    layout->addWidget(menu);
    return page;
}

QWidget *signedInFrame()
{
    buildMenu();
    auto *frame = new QWidget;
    frame->setMinimumSize(1280, 800);
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(appBar());
    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFixedHeight(1);
    column->addWidget(divider);
    column->addWidget(new AppMainMenuPage(previewSession()), 1);
    return frame;
}

QWidget *notices()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(24);
    column->addWidget(new PageNotAvailableDialog(t().campaigns()));
    column->addWidget(new PageNotAvailableDialog(t().zReport(), t().pageNotInThisVersionText()));
    return page;
}

QWidget *pageNotInThisVersion()
{
    auto *view = new AppPageWidget(nullptr, new PageNotInThisVersionView(t().suppliers()));
    view->setMinimumSize(900, 400);
    return view;
}

QWidget *switchesAndTabs()
{
    GalleryPage page(QStringLiteral("Touch-mode switch and bottom tabs"));
    page.add(QStringLiteral("Touch-mode switch"), new TouchModeSwitchWidget(nullptr, [](bool) {}));
    auto *tabs = new QWidget;
    auto *row = new QHBoxLayout(tabs);
    row->setSpacing(0);
    const QStringList labels { t().sale(), t().parked(), t().confirm(), t().settled() };
    QList<BottomNavBarTabWidget *> made;
    for (const QString &label : labels)
        made << new BottomNavBarTabWidget(
            { .label = label }, [] {}, tabs);
    for (auto *tab : made)
        row->addWidget(tab);
    // The second as focused: the pulsing bar along its bottom.
    made.at(1)->setAutofocus(true);
    page.add(QStringLiteral("Bottom tabs, the second focused"), tabs);
    return page.take();
}

} // namespace

QList<GallerySection> frameGallerySections()
{
    QList<GallerySection> sections {
        { QStringLiteral("frame-app-bar"), QStringLiteral("App bar"), [] { return appBar(); } },
        { QStringLiteral("frame-app-bar-after-switch"),
            QStringLiteral("App bar after a change of language"),
            [] { return appBarAfterSwitch(); } },
        { QStringLiteral("frame-signed-in"), QStringLiteral("Signed-in frame with the menu page"),
            [] { return signedInFrame(); } },
        { QStringLiteral("frame-menu-top"), QStringLiteral("Main menu, top level"),
            [] { return menuBox(); } },
        { QStringLiteral("frame-menu-search"), QStringLiteral("Main menu, searching"),
            [] {
                return menuBox([](AppMainMenu *menu) {
                    menu->searchField()->setText(QStringLiteral("r"));
                    menu->cubit()->onSearchChanged(QStringLiteral("r"));
                });
            } },
        { QStringLiteral("frame-menu-search-none"),
            QStringLiteral("Main menu, a search without hits"),
            [] {
                return menuBox([](AppMainMenu *menu) {
                    menu->searchField()->setText(QStringLiteral("zzqx"));
                    menu->cubit()->onSearchChanged(QStringLiteral("zzqx"));
                });
            } },
        { QStringLiteral("frame-page-not-available"), QStringLiteral("Section not available"),
            [] { return notices(); } },
        { QStringLiteral("frame-page-not-in-version"), QStringLiteral("Page not in this version"),
            [] { return pageNotInThisVersion(); } },
        { QStringLiteral("frame-switch-and-tabs"), QStringLiteral("Touch-mode switch, bottom tabs"),
            [] { return switchesAndTabs(); } },
    };
    // Each folder of the menu as its own level.
    const struct {
        const char *name;
        int position;
    } folders[] = { { "frame-menu-order-handling", 1 }, { "frame-menu-products", 2 },
        { "frame-menu-purchasing", 3 }, { "frame-menu-customers", 4 },
        { "frame-menu-reports", 6 } };
    for (const auto &folder : folders) {
        const int position = folder.position;
        sections << GallerySection { QString::fromLatin1(folder.name),
            QStringLiteral("Main menu, a folder"), [position] {
                return menuBox([position](AppMainMenu *menu) {
                    menu->cubit()->navigateToFolder(AppMenuItems::definitions().at(position));
                });
            } };
    }
    return sections;
}
