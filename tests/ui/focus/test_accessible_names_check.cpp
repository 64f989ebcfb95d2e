// The screens step's check that every control a screen reader can reach has
// a name: a screen with one planted nameless button fails, listing exactly
// that button; names that come from a caption, a buddy label or a tooltip
// count; hidden and unfocusable widgets are not asked.

#include "accessible_names.h"
#include "test_registry.h"
#include "ui/focus/accessible_text.h"
#include "ui/widgets/global_button.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {
// A screen whose every control is named one way or another.
std::unique_ptr<QWidget> namedScreen()
{
    auto screen = std::make_unique<QWidget>();
    auto *column = new QVBoxLayout(screen.get());
    column->addWidget(new GlobalButtonPrimary({ .label = QStringLiteral("Save") }, [] {}));
    auto *print = new GlobalButtonIcon({ .icon = KitIcon::print }, [] {});
    print->setToolTip(QStringLiteral("Print receipt"));
    column->addWidget(print);
    auto *label = new QLabel(QStringLiteral("Reference"));
    auto *field = new QLineEdit;
    label->setBuddy(field);
    column->addWidget(label);
    column->addWidget(field);
    // Not reachable by a screen reader's focus: not asked.
    column->addWidget(new QLabel(QStringLiteral("Notes")));
    auto *hidden = new QToolButton;
    column->addWidget(hidden);
    hidden->hide();
    return screen;
}
} // namespace

class TestAccessibleNamesCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aScreenWhoseControlsAreNamedPasses()
    {
        const auto screen = namedScreen();
        screen->show();
        QCOMPARE(widgetsWithoutAccessibleName(screen.get()), QStringList());
    }

    void aPlantedNamelessButtonFailsTheCheckAndIsListed()
    {
        const auto screen = namedScreen();
        auto *nameless = new QToolButton;
        nameless->setObjectName(QStringLiteral("plantedButton"));
        nameless->setFocusPolicy(Qt::StrongFocus);
        screen->layout()->addWidget(nameless);
        screen->setObjectName(QStringLiteral("planted"));
        screen->show();
        const QStringList unnamed = widgetsWithoutAccessibleName(screen.get());
        QCOMPARE(unnamed.size(), 1);
        QVERIFY2(unnamed.first().startsWith(QStringLiteral("QToolButton#plantedButton in planted")),
            qPrintable(unnamed.first()));
    }

    void aDialogWithoutATitleOrNameIsListed()
    {
        QDialog dialog;
        dialog.setObjectName(QStringLiteral("untitled"));
        dialog.setLayout(new QVBoxLayout);
        dialog.layout()->addWidget(new QLabel(QStringLiteral("Sent")));
        dialog.show();
        QCOMPARE(widgetsWithoutAccessibleName(&dialog),
            QStringList { QStringLiteral("QDialog#untitled") });
        dialog.setWindowTitle(QStringLiteral("Message"));
        QCOMPARE(widgetsWithoutAccessibleName(&dialog), QStringList());
    }

    // A focusable row without a caption is named by what it shows, worked
    // out again each time it shows; a name of its own is kept.
    void aRowIsNamedByTheTextsItShows()
    {
        QWidget row;
        row.setFocusPolicy(Qt::StrongFocus);
        auto *column = new QVBoxLayout(&row);
        auto *number = new QLabel(QStringLiteral("Order 1042"));
        column->addWidget(number);
        column->addWidget(new QLabel(QStringLiteral("<b>Kari</b> Nordmann")));
        nameAfterShownTexts(&row);
        row.show();
        QCOMPARE(row.accessibleName(), QStringLiteral("Order 1042, Kari Nordmann"));
        QCOMPARE(widgetsWithoutAccessibleName(&row), QStringList());
        row.hide();
        number->setText(QStringLiteral("Order 1043"));
        row.show();
        QCOMPARE(row.accessibleName(), QStringLiteral("Order 1043, Kari Nordmann"));

        QWidget named;
        named.setAccessibleName(QStringLiteral("Customer"));
        named.setLayout(new QVBoxLayout);
        named.layout()->addWidget(new QLabel(QStringLiteral("Kari")));
        nameAfterShownTexts(&named);
        named.show();
        QCOMPARE(named.accessibleName(), QStringLiteral("Customer"));
    }
};

ZADU_TEST(TestAccessibleNamesCheck)
#include "test_accessible_names_check.moc"
