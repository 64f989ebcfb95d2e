// The screens step's layout check: a screen laid out with room for every
// text passes; each planted fault (a text squeezed, elided or cut at the
// bottom, a button caption elided, a tab label cut, two siblings over each
// other, a child reaching out of its parent) is listed, naming the widget;
// a tooltip that reads the text whole excuses a cut text, and hidden
// widgets are not asked.

#include "layout_faults.h"
#include "test_registry.h"
#include "ui/tabs/global_tabs.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_popover.h"

#include <QCheckBox>
#include <QLabel>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include <memory>

namespace {
// A screen laid out by its layouts, every text with the room it asks for.
std::unique_ptr<QWidget> laidOutScreen()
{
    auto screen = std::make_unique<QWidget>();
    screen->setObjectName(QStringLiteral("screen"));
    auto *column = new QVBoxLayout(screen.get());
    column->addWidget(new QLabel(QStringLiteral("Purchase order 1042 - Unconfirmed")));
    auto *wrapped = new QLabel(QStringLiteral(
        "Drop files here or click to choose them, one or several at a time, up to ten"));
    wrapped->setWordWrap(true);
    column->addWidget(wrapped);
    column->addWidget(new GlobalButtonPrimary({ .label = QStringLiteral("Set price") }, [] {}));
    column->addWidget(new QCheckBox(QStringLiteral("Consents to e-mail")));
    column->addStretch();
    return screen;
}

enum class Plant {
    squeezedLabel,
    elidedLabel,
    wrappedLabelCut,
    elidedButton,
    squeezedCheckBox,
    elidedTab,
    siblingsOverEachOther,
    childOutOfItsParent,
};

// Below the laid-out widgets of a 400 x 300 screen: what is planted there
// lies over none of them.
constexpr int kFreeY = 240;

// Adds the fault to the shown screen outside its layout; returns the
// widget the check should name.
QWidget *plant(Plant fault, QWidget *screen)
{
    const QString name = QStringLiteral("planted");
    QWidget *planted = nullptr;
    switch (fault) {
    case Plant::squeezedLabel:
        planted = new QLabel(QStringLiteral("Assign to me, then save the order"), screen);
        planted->setGeometry(0, kFreeY, 40, 30);
        break;
    case Plant::elidedLabel:
        planted = new QLabel(QStringLiteral("Purchase ord…"), screen);
        planted->setGeometry(0, kFreeY, 200, 30);
        break;
    case Plant::wrappedLabelCut: {
        auto *label = new QLabel(
            QStringLiteral("Drop files here or click to choose them, one or several at a time"),
            screen);
        label->setWordWrap(true);
        label->setGeometry(0, kFreeY, 80, 20);
        planted = label;
        break;
    }
    case Plant::elidedButton:
        planted = new GlobalButtonPrimary(
            { .label = QStringLiteral("Set price from date"), .fixedWidth = 60 }, [] {}, screen);
        planted->move(0, kFreeY);
        break;
    case Plant::squeezedCheckBox:
        planted = new QCheckBox(QStringLiteral("Consents to text messages"), screen);
        planted->setGeometry(0, kFreeY, 40, 30);
        break;
    case Plant::elidedTab:
        planted = new GlobalTabWidget({ .label = QStringLiteral("Accessories") },
            GlobalTabWidgetOrientation::vertical, {}, screen);
        planted->setGeometry(0, kFreeY, 60, 48);
        break;
    case Plant::siblingsOverEachOther: {
        auto *under = new QWidget(screen);
        under->setObjectName(QStringLiteral("under"));
        under->setGeometry(0, kFreeY, 100, 40);
        planted = new QWidget(screen);
        planted->setGeometry(50, kFreeY + 20, 100, 30);
        under->show();
        break;
    }
    case Plant::childOutOfItsParent:
        planted = new QWidget(screen);
        planted->setGeometry(screen->width() - 20, kFreeY, 100, 40);
        break;
    }
    planted->setObjectName(name);
    planted->show();
    return planted;
}
} // namespace

class TestLayoutFaultsCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aScreenWithRoomForEveryTextPasses()
    {
        const auto screen = laidOutScreen();
        screen->show();
        QCOMPARE(layoutFaults(screen.get()), QStringList());
    }

    void aPlantedFaultIsListedNamingItsWidget_data()
    {
        QTest::addColumn<Plant>("fault");
        QTest::addColumn<QString>("what");
        QTest::newRow("label wider than its rect")
            << Plant::squeezedLabel << QStringLiteral("text wider than its rect");
        QTest::newRow("label elided") << Plant::elidedLabel << QStringLiteral("elided text");
        QTest::newRow("wrapped label cut at the bottom")
            << Plant::wrappedLabelCut << QStringLiteral("text cut at the bottom");
        QTest::newRow("button caption elided")
            << Plant::elidedButton << QStringLiteral("caption elided");
        QTest::newRow("check box squeezed")
            << Plant::squeezedCheckBox << QStringLiteral("text wider than its rect");
        QTest::newRow("tab label elided") << Plant::elidedTab << QStringLiteral("tab label elided");
        QTest::newRow("siblings over each other")
            << Plant::siblingsOverEachOther << QStringLiteral("overlaps its sibling");
        QTest::newRow("child out of its parent")
            << Plant::childOutOfItsParent << QStringLiteral("reaches out of its parent");
    }
    void aPlantedFaultIsListedNamingItsWidget()
    {
        QFETCH(Plant, fault);
        QFETCH(QString, what);
        const auto screen = laidOutScreen();
        screen->resize(400, 300);
        screen->show();
        plant(fault, screen.get());
        const QStringList faults = layoutFaults(screen.get());
        QVERIFY2(faults.size() == 1, qPrintable(faults.join(u'\n')));
        QVERIFY2(faults.first().startsWith(what), qPrintable(faults.first()));
        QVERIFY2(faults.first().contains(QStringLiteral("#planted in screen")),
            qPrintable(faults.first()));
    }

    // The texts that can be read whole elsewhere, and widgets nobody sees.
    void aTooltipExcusesACutTextAndHiddenWidgetsAreNotAsked_data()
    {
        QTest::addColumn<Plant>("fault");
        QTest::newRow("label wider than its rect") << Plant::squeezedLabel;
        QTest::newRow("label elided") << Plant::elidedLabel;
        QTest::newRow("button caption elided") << Plant::elidedButton;
        QTest::newRow("tab label elided") << Plant::elidedTab;
    }
    void aTooltipExcusesACutTextAndHiddenWidgetsAreNotAsked()
    {
        QFETCH(Plant, fault);
        const auto screen = laidOutScreen();
        screen->resize(400, 300);
        screen->show();
        QWidget *planted = plant(fault, screen.get());
        planted->setToolTip(QStringLiteral("The whole text"));
        QCOMPARE(layoutFaults(screen.get()), QStringList());
        planted->setToolTip({});
        planted->hide();
        QCOMPARE(layoutFaults(screen.get()), QStringList());
    }

    // A popover opens over the screen's widgets: that is what it is for,
    // while a fault inside it is still one.
    void aPopoverOverTheScreenIsNoFault()
    {
        const auto screen = laidOutScreen();
        screen->resize(400, 300);
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        auto *anchor = screen->findChild<GlobalButtonPrimary *>();
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        auto *squeezed = new QLabel(QStringLiteral("Assign to me, then save the order"));
        squeezed->setFixedWidth(40);
        column->addWidget(squeezed);
        GlobalPopover *popover = GlobalPopover::open(anchor, content);
        QTRY_VERIFY(popover->isVisible());
        const QStringList faults = layoutFaults(screen.get());
        QVERIFY2(faults.size() == 1, qPrintable(faults.join(u'\n')));
        QVERIFY2(faults.first().startsWith(QStringLiteral("text wider than its rect")),
            qPrintable(faults.first()));
        popover->dismiss();
    }

    // A list parks the rows it paints from out of sight, in one host, over
    // each other: that is no fault, while a fault inside a row still is,
    // as the list paints it.
    void theRowsAParkedHostPaintsFromAreNotOverEachOther()
    {
        const auto screen = laidOutScreen();
        screen->resize(400, 300);
        screen->show();
        auto *host = new QWidget(screen.get());
        host->setGeometry(-30000, 0, 4000, 4000);
        auto *first = new QWidget(host);
        first->setGeometry(0, 0, 300, 80);
        auto *second = new QWidget(host);
        second->setGeometry(0, 0, 300, 88);
        host->show();
        QCOMPARE(layoutFaults(screen.get()), QStringList());
        auto *squeezed = new QLabel(QStringLiteral("Assign to me, then save the order"), first);
        squeezed->setGeometry(0, 0, 40, 30);
        squeezed->show();
        const QStringList faults = layoutFaults(screen.get());
        QVERIFY2(faults.size() == 1, qPrintable(faults.join(u'\n')));
        QVERIFY2(faults.first().startsWith(QStringLiteral("text wider than its rect")),
            qPrintable(faults.first()));
    }

    // The open list names the renders each fault is seen in: a line seen
    // in Finnish and German names those two and not the Bokmal ones, and a
    // line that names no render is not taken for one that names them all.
    void anOpenFaultLineNamesTheRendersItWasSeenIn_data()
    {
        QTest::addColumn<QString>("render");
        QTest::addColumn<bool>("open");
        QTest::newRow("Finnish") << QStringLiteral("fi") << true;
        QTest::newRow("German") << QStringLiteral("de") << true;
        QTest::newRow("Bokmal, default look") << QStringLiteral("default") << false;
        QTest::newRow("touch") << QStringLiteral("default-touch") << false;
    }
    void anOpenFaultLineNamesTheRendersItWasSeenIn()
    {
        QFETCH(QString, render);
        QFETCH(bool, open);
        const LayoutFault fault { QStringLiteral("orders-credit-dialog"),
            QStringLiteral("text wider than its rect (needs 98 px, has 70): QLabel in QWidget") };
        const QString listed
            = openFaultLine(fault.key(), { QStringLiteral("fi"), QStringLiteral("de") });
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(
            QStringLiteral("# a comment | fi\n%1\n%2\n")
                .arg(listed, QStringLiteral("till-store-status | text wider than its rect: QLabel"))
                .toUtf8());
        file.close();

        const OpenLayoutFaults faults = openLayoutFaults(file.fileName());
        QCOMPARE(faults.lists(fault.key(), render), open);
        QCOMPARE(fault.key(),
            QStringLiteral("orders-credit-dialog | text wider than its rect: QLabel in QWidget"));
        QCOMPARE(faults.malformed,
            QStringList { QStringLiteral("till-store-status | text wider than its rect: QLabel") });
        QCOMPARE(faults.renders.size(), 1);
    }

    // A layout squeezed below the room its texts ask for is what the check
    // is for: the same screen passes at its own size and fails when cut.
    void aLayoutSqueezedBelowItsMinimumIsCaught()
    {
        const auto screen = laidOutScreen();
        screen->show();
        screen->setMinimumSize(0, 0);
        screen->layout()->setSizeConstraint(QLayout::SetNoConstraint);
        screen->resize(screen->sizeHint().width() / 3, screen->sizeHint().height());
        QApplication::processEvents();
        const QStringList faults = layoutFaults(screen.get());
        QVERIFY2(!faults.isEmpty(), "a squeezed screen passed");
        QVERIFY2(
            faults.filter(QStringLiteral("QLabel")).size() >= 1, qPrintable(faults.join(u'\n')));
    }
};

ZADU_TEST(TestLayoutFaultsCheck)
#include "test_layout_faults_check.moc"
