// The palette of the look in force and its text styles.

#include "gallery_sections.h"

#include "ui/theme/app_theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace {
// A colour chip that holds a function instead of a colour. It asks for the colour at each paint,
// so after a change of look a repaint is enough and the page need not be rebuilt.
class Swatch : public QWidget {
public:
    Swatch(std::function<QColor()> color, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_color(std::move(color))
    {
        setFixedSize(48, 24);
        // The chip is the context object of the connection, which therefore ends when the chip is
        // deleted. QWidget::update is overloaded, and qOverload<>() picks the form without
        // arguments.
        connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
            qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(themeColors().border, 1));
        p.setBrush(m_color());
        // The rectangle is drawn one pixel in on each side so that the outline is not cut off at
        // the widget's edge: 48 by 24 becomes 46 by 22, starting at (1, 1).
        p.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 4, 4);
    }

private:
    std::function<QColor()> m_color;
};

QWidget *colours()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setHorizontalSpacing(16);
    // The lambdas read themeColors() when called, not when the list is made. The last three read
    // FixedColors instead, which is not reached through themeColors().
    const QList<std::pair<QString, std::function<QColor()>>> roles {
        { "background", [] { return themeColors().background; } },
        { "surface", [] { return themeColors().surface; } },
        { "onBackground", [] { return themeColors().onBackground; } },
        { "onSurface", [] { return themeColors().onSurface; } },
        { "primary", [] { return themeColors().primary; } },
        { "primaryDark", [] { return themeColors().primaryDark; } },
        { "primaryDarker", [] { return themeColors().primaryDarker; } },
        { "primaryBright", [] { return themeColors().primaryBright(); } },
        { "focusedBorder", [] { return themeColors().focusedBorder(); } },
        { "focusedBackground", [] { return themeColors().focusedBackground(); } },
        { "secondaryButtonBackground", [] { return themeColors().secondaryButtonBackground(); } },
        { "outlineButtonForeground", [] { return themeColors().outlineButtonForeground(); } },
        { "border", [] { return themeColors().border; } },
        { "hint", [] { return themeColors().hint; } },
        { "muted", [] { return themeColors().muted; } },
        { "backgroundShortcuts", [] { return themeColors().backgroundShortcuts(); } },
        { "tableHeaderBackgroundColor", [] { return themeColors().tableHeaderBackgroundColor(); } },
        { "destructiveRed", [] { return FixedColors::destructiveRed; } },
        { "successGreen", [] { return FixedColors::successGreen; } },
        { "amber", [] { return FixedColors::amber; } },
    };
    int row = 0;
    for (const auto &[name, color] : roles) {
        auto *label = new QLabel(name);
        setTextStyle(label, TextStyleRole::bodyMedium);
        // Ten roles go in each pair of columns, swatch first and name beside it. The role at index
        // 13, "hint", lands in row 3, with its swatch in column 2 and its name in column 3.
        grid->addWidget(new Swatch(color), row % 10, (row / 10) * 2);
        grid->addWidget(label, row % 10, (row / 10) * 2 + 1);
        ++row;
    }
    // Rows 0 to 9 hold the roles; the empty row 10 takes the spare height, so the swatches stay
    // together at the top.
    grid->setRowStretch(10, 1);
    return page;
}

QWidget *textStyles()
{
    GalleryPage page(QStringLiteral("Text styles"));
    const QList<std::pair<QString, TextStyleRole>> styles {
        { "displaySmall", TextStyleRole::displaySmall },
        { "headlineMedium", TextStyleRole::headlineMedium },
        { "headlineSmall", TextStyleRole::headlineSmall },
        { "titleLarge", TextStyleRole::titleLarge },
        { "titleMedium", TextStyleRole::titleMedium },
        { "titleSmall", TextStyleRole::titleSmall },
        { "bodyLarge", TextStyleRole::bodyLarge },
        { "bodyMedium", TextStyleRole::bodyMedium },
        { "bodySmall", TextStyleRole::bodySmall },
        { "shortcutLabel", TextStyleRole::shortcutLabel },
        { "titleTiny", TextStyleRole::titleTiny },
    };
    for (const auto &[name, role] : styles) {
        // The same text is used for each role, so the samples differ in style alone.
        auto *sample = new QLabel(QStringLiteral("Kasse 1 · Ordre 1042 · 1 249,50 kr"));
        setTextStyle(sample, role);
        page.add(name, sample);
    }
    return page.take();
}
} // namespace

QList<GallerySection> themeGallerySections()
{
    // The functions are named here, not called: a page is built when its entry is run.
    return {
        { QStringLiteral("theme-colours"), QStringLiteral("Colours"), colours },
        { QStringLiteral("theme-text"), QStringLiteral("Text styles"), textStyles },
    };
}
