// Every icon of the kit's table with its Material name, and the fonts'
// weights as the text theme uses them.

#include "gallery_sections.h"

#include "ui/icons/kit_icons.h"
#include "ui/theme/app_theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QWidget>

namespace {
// Builds two gallery sections: a grid with the entries of the icon table, each beside its name,
// and one sample text set in five font weights. iconsGallerySections stores the two builder
// functions, not their widgets, so a section is built when its function is called.
QWidget *icons()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    constexpr int kColumns = 4;
    int i = 0;
    for (const KitIconEntry &entry : kitIconTable()) {
        auto *icon = new KitIconWidget(entry.icon, 24);
        auto *name = new QLabel(QString::fromLatin1(entry.name));
        setTextStyle(name, TextStyleRole::bodyMedium);
        // An entry takes two grid columns, icon and then name. Entry 5 has 5 / 4 = 1 and 5 % 4 =
        // 1, so its icon goes to row 1, column 2, and its name to column 3.
        grid->addWidget(icon, i / kColumns, (i % kColumns) * 2);
        grid->addWidget(name, i / kColumns, (i % kColumns) * 2 + 1);
        ++i;
    }
    // The stretch lies below the last used row, so spare height gathers there instead of pulling
    // the icons apart.
    grid->setRowStretch(i / kColumns + 1, 1);
    return page;
}

QWidget *weights()
{
    GalleryPage page(QStringLiteral("Font weights"));
    for (int weight : { 300, 400, 500, 600, 700 }) {
        auto *sample = new QLabel(QStringLiteral("Kasse 1 · Ordre 1042 · 1 249,50 kr · ÆØÅ æøå"));
        TextStyle style = themeText().bodyLarge.withWeight(weight);
        sample->setFont(style.font());
        page.add(QString::number(weight), sample);
    }
    return page.take();
}
} // namespace

QList<GallerySection> iconsGallerySections()
{
    return {
        { QStringLiteral("icons"), QStringLiteral("Icons"), icons },
        { QStringLiteral("fonts"), QStringLiteral("Font weights"), weights },
    };
}
