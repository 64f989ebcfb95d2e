// ui-gallery: every kit component in its states. F6 switches the look,
// F7 touch mode; Up and Down in the list pick a section.

#include "gallery_backend.h"
#include "gallery_sections.h"

#include "device/app_sizes_scaler.h"
#include "ui/icons/kit_fonts.h"
#include "ui/theme/app_theme.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

int main(int argc, char **argv)
{
    // Comes before QApplication is constructed, so that temporary files made during its start are
    // covered too.
    gallery_backend::keepTemporaryFilesTogether();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ui-gallery"));
    loadKitFonts();
    ThemeController &theme = ThemeController::instance();
    // Fonts and theme are in place before the sections are built below, because some of them read
    // themeColors() while building.
    theme.apply();

    // Declared after app and therefore destroyed before it, as widgets need a living QApplication.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("UI gallery"));
    auto *central = new QWidget;
    auto *column = new QVBoxLayout(central);
    auto *hint = new QLabel(QStringLiteral("F6: look · F7: touch mode · ↑ ↓: section"));
    setTextStyle(hint, TextStyleRole::bodySmall);
    column->addWidget(hint);
    auto *row = new QHBoxLayout;
    column->addLayout(row, 1);
    auto *list = new QListWidget;
    list->setAccessibleName(QStringLiteral("Sections"));
    list->setFixedWidth(220);
    auto *pages = new QStackedWidget;
    row->addWidget(list);
    row->addWidget(pages, 1);
    // Each pass adds one list row and one stack page, so row n always belongs to page n; the
    // connection below relies on that. All sections are built here at start, not when they are
    // picked.
    for (const GallerySection &section : gallerySections()) {
        list->addItem(section.title);
        auto *scroll = new QScrollArea;
        // Lets a page widen with the window; scroll bars appear once it no longer fits.
        scroll->setWidgetResizable(true);
        scroll->setWidget(section.build());
        pages->addWidget(scroll);
    }
    QObject::connect(
        list, &QListWidget::currentRowChanged, pages, &QStackedWidget::setCurrentIndex);
    list->setCurrentRow(0);
    window.setCentralWidget(central);

    auto *look = new QAction(QStringLiteral("Switch look"), &window);
    look->setShortcut(Qt::Key_F6);
    // Any setting other than zaduDefault switches back to zaduDefault, so the key alternates
    // between two looks.
    QObject::connect(look, &QAction::triggered, [&theme] {
        theme.setSetting(theme.setting() == DizevaThemeSetting::zaduDefault
                ? DizevaThemeSetting::vorozorAzovavi
                : DizevaThemeSetting::zaduDefault);
    });
    auto *touch = new QAction(QStringLiteral("Switch touch mode"), &window);
    touch->setShortcut(Qt::Key_F7);
    QObject::connect(touch, &QAction::triggered, [] {
        AppSizesScaler &scaler = AppSizesScaler::instance();
        // A factor above 1.0, say 1.25, returns to 1.0; 1.0 itself is not above 1.0 and so becomes
        // kTouchFactor.
        scaler.setFactor(scaler.factor() > 1.0 ? 1.0 : AppSizesScaler::kTouchFactor);
    });
    // No menu or toolbar holds these actions, and a QAction's shortcut works only once the action
    // is added to a widget.
    window.addAction(look);
    window.addAction(touch);

    window.resize(1100, 760);
    window.show();
    // Lets the arrow keys move through the sections without a click on the list first.
    list->setFocus();
    return app.exec();
}
