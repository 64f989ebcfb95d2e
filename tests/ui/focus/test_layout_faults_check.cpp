// The screens step's layout check: a screen laid out with room for every
// text passes; each planted fault (a text squeezed, elided or cut at the
// bottom, a button caption elided, a tab label cut, two siblings over each
// other, a child reaching out of its parent) is listed, naming the widget;
// a tooltip that reads the text whole excuses a cut text, and hidden
// widgets are not asked. At the window's width a column title cut is a
// fault tooltip or not; a word broken across lines, a text over its
// parent's frame or across a frame a widget paints itself, and a control
// past the window's edge (right of or below it) are faults too, and so are
// a text left less height than a line, by its rect or by a parent's edge,
// a dialog's header with an empty title, a menu away from the control
// it opens from or past the dialog it opens in, and a text a table paints
// over the line at its rows' edges.

#include "layout_faults.h"
#include "test_registry.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/display/painted_frame.h"
#include "ui/display/rich_text_builder.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/status/max_lines_label.h"
#include "ui/tables/global_lines_table.h"
#include "ui/tabs/global_tabs.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_popover.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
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

// Cells with a line at their top and bottom edges, as the lines tables
// draw them, and a word at a height of the test's choosing.
class LinedCells final : public QStyledItemDelegate {
public:
    explicit LinedCells(int textTop, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_textTop(textTop)
    {
    }
    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        const QRect cell = option.rect;
        painter->fillRect(cell, Qt::white);
        painter->fillRect(QRect(cell.left(), cell.top(), cell.width(), 1), Qt::lightGray);
        painter->fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1), Qt::lightGray);
        const QRect label(cell.left() + 12, cell.top() + m_textTop, 80, 14);
        painter->fillRect(label, Qt::white);
        painter->setPen(Qt::black);
        painter->drawText(label, Qt::AlignCenter, QStringLiteral("Velg lager"));
    }

private:
    int m_textTop;
};

// A card that draws its own rounded border over its top 56 px, the way a
// list's row draws its outline, and says where it drew it.
class FramedCard : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRect frame(1, 1, width() - 2, 56);
        painter.setPen(QPen(Qt::darkGray, 1));
        painter.drawRoundedRect(frame, 6, 6);
        notePaintedFrame(this, frame, 6, 1);
    }
};

enum class Plant {
    squeezedLabel,
    elidedLabel,
    wrappedLabelCut,
    elidedButton,
    squeezedCheckBox,
    elidedTab,
    siblingsOverEachOther,
    childOutOfItsParent,
    squeezedParagraph,
    untitledDialogHeader,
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
    case Plant::squeezedParagraph:
        // A list's empty line as a short window left it: two pixels of it.
        planted = kitText(QStringLiteral("Keine Arbeit hinzugefügt"));
        planted->setParent(screen);
        planted->setGeometry(0, kFreeY, 300, 2);
        break;
    case Plant::untitledDialogHeader:
        planted = new GlobalModalHeaderWidget({}, screen);
        planted->setGeometry(0, kFreeY, 300, 56);
        break;
    }
    planted->setObjectName(name);
    planted->show();
    return planted;
}
// A small dialog around one control, its panel in the middle of the window.
class OneControlDialog : public GlobalDialog {
public:
    OneControlDialog(QWidget *control, QWidget *window)
        : GlobalDialog({ .title = QStringLiteral("Campaign"), .width = 400 }, window)
    {
        setContent(control);
    }
};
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

    // The faults of a screen as wide as the window: its column titles must
    // show whole, no word may be broken over two lines, no text may lie on
    // the frame a card draws round its content, and nothing may run past
    // the window's right edge. Each is planted alone in a screen that is
    // otherwise sound, and named.
    void aFaultAtTheWindowsWidthIsListed_data()
    {
        QTest::addColumn<int>("plant");
        QTest::addColumn<QString>("what");
        QTest::newRow("a column title cut, with its tooltip")
            << 0 << QStringLiteral("title cut at the window's width");
        QTest::newRow("a word split across lines")
            << 1 << QStringLiteral("word split across lines \"Luovutettu\"");
        QTest::newRow("a word wider than its wrapping label")
            << 4 << QStringLiteral("word wider than its line \"Luovutettu\"");
        QTest::newRow("a text over its card's frame")
            << 2 << QStringLiteral("text over its parent's frame");
        QTest::newRow("a button past the window's edge")
            << 3 << QStringLiteral("past the window's edge");
        QTest::newRow("a field's hint cut") << 5 << QStringLiteral("placeholder cut");
        QTest::newRow("a column title cut by its list's edge, the header scrolled sideways")
            << 6 << QStringLiteral("title cut by its list's edge at the window's width");
    }
    void aFaultAtTheWindowsWidthIsListed()
    {
        QFETCH(int, plant);
        QFETCH(QString, what);
        const auto screen = laidOutScreen();
        screen->resize(kWindowWidth, 300);
        screen->show();
        std::unique_ptr<QWidget> wide;
        std::function<void()> afterLayout;
        QWidget *judged = screen.get();
        QWidget *planted = nullptr;
        switch (plant) {
        case 0: {
            auto *header = new QWidget(screen.get());
            header->setObjectName(QStringLiteral("listHeader"));
            header->setGeometry(0, kFreeY, 300, 30);
            auto *row = new QHBoxLayout(header);
            row->setContentsMargins(0, 0, 0, 0);
            auto *columns = new ListBodyColumns;
            auto *title = new MaxLinesLabel(QStringLiteral("Forventet leveringsdato"), 1);
            title->setToolTip(title->fullText());
            columns->add(title, columnWidth(60));
            columns->add(new QWidget, columnFlex(1));
            row->addWidget(columns);
            header->show();
            planted = title;
            break;
        }
        case 1: {
            // A paragraph wraps anywhere where a word is longer than its line.
            RichTextParagraph *title = kitText(QStringLiteral("Luovutettu"));
            title->setParent(screen.get());
            const int word = title->sizeHint().width();
            title->setGeometry(0, kFreeY, word * 2 / 3, title->heightForWidth(word * 2 / 3));
            planted = title;
            break;
        }
        case 5: {
            auto *field = new QLineEdit(screen.get());
            field->setPlaceholderText(QStringLiteral("Search by product code, name or EAN"));
            field->setGeometry(0, kFreeY, 90, 30);
            planted = field;
            break;
        }
        case 6: {
            // The header of a list wider than its room scrolls sideways with
            // the rows; its last title is seen as far as the room goes.
            auto *area = new QScrollArea(screen.get());
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->setGeometry(0, kFreeY, 300, 40);
            auto *header = new QWidget;
            header->setObjectName(QStringLiteral("listHeader"));
            auto *row = new QHBoxLayout(header);
            row->setContentsMargins(0, 0, 0, 0);
            auto *columns = new ListBodyColumns;
            columns->add(new QWidget, columnWidth(250));
            auto *title = new MaxLinesLabel(QStringLiteral("Historikk"), 1);
            columns->add(title, columnWidth(100));
            row->addWidget(columns);
            header->setFixedSize(350, 30);
            area->setWidget(header);
            area->show();
            planted = title;
            break;
        }
        case 4: {
            // A label moves its words to new lines and lets one too long run
            // out of it.
            auto *label = new QLabel(QStringLiteral("Luovutettu"), screen.get());
            label->setWordWrap(true);
            const int word = label->fontMetrics().horizontalAdvance(label->text());
            label->setGeometry(0, kFreeY, word * 2 / 3, label->heightForWidth(word * 2 / 3));
            planted = label;
            break;
        }
        case 2: {
            auto *card = new QFrame(screen.get());
            card->setObjectName(QStringLiteral("card"));
            card->setFrameShape(QFrame::Box);
            auto *row = new QHBoxLayout(card);
            row->setContentsMargins(12, 12, 12, 12);
            auto *label = new QLabel(QStringLiteral("Received 4 of 6"));
            row->addWidget(label);
            card->setGeometry(0, kFreeY, 300, 50);
            card->show();
            // Where the layout starts it, then running down over the
            // card's bottom margin and border, as a text placed taller than
            // its room is drawn.
            afterLayout = [label] { label->setGeometry(13, 13, 200, 36); };
            planted = label;
            break;
        }
        case 3: {
            // A row that needs more than the window: its last control ends
            // beyond the edge.
            wide = std::make_unique<QWidget>();
            wide->setObjectName(QStringLiteral("screen"));
            auto *line = new QHBoxLayout(wide.get());
            auto *title = new QLabel(QStringLiteral("Messages"));
            title->setMinimumWidth(kWindowWidth);
            line->addWidget(title);
            line->addStretch();
            planted = new GlobalButtonSecondary({ .label = QStringLiteral("Search") }, [] {});
            line->addWidget(planted);
            wide->resize(kWindowWidth + 120, 60);
            wide->show();
            judged = wide.get();
            break;
        }
        }
        planted->setObjectName(QStringLiteral("planted"));
        planted->show();
        QApplication::processEvents();
        // Judged as the screens step judges a render: once it is drawn.
        judged->grab();
        if (afterLayout)
            afterLayout();
        const QStringList faults = layoutFaults(judged);
        const QStringList named = faults.filter(QStringLiteral("#planted in "));
        QVERIFY2(std::any_of(named.cbegin(), named.cend(),
                     [&what](const QString &fault) { return fault.startsWith(what); }),
            qPrintable(faults.join(u'\n')));
        // Nothing else in the screen is taken for a fault: the planted widget
        // is all there is to name.
        for (const QString &fault : std::as_const(faults))
            QVERIFY2(fault.contains(QStringLiteral("planted")), qPrintable(fault));
    }

    // The same title and word with the room they need, and a title cut in
    // a screen narrower than the window, where the ellipsis and its tooltip
    // are the way a narrow list shows a long title.
    void aTitleAndAWordWithTheirRoomPass_data()
    {
        QTest::addColumn<int>("titleWidth");
        QTest::addColumn<int>("screenWidth");
        QTest::newRow("room for the title, at the window's width") << 380 << kWindowWidth;
        QTest::newRow("the title cut, narrower than the window") << 60 << kWindowWidth - 200;
    }
    void aTitleAndAWordWithTheirRoomPass()
    {
        QFETCH(int, titleWidth);
        QFETCH(int, screenWidth);
        const auto screen = laidOutScreen();
        screen->resize(screenWidth, 300);
        screen->show();
        auto *header = new QWidget(screen.get());
        header->setObjectName(QStringLiteral("listHeader"));
        header->setGeometry(0, kFreeY, 400, 30);
        auto *row = new QHBoxLayout(header);
        row->setContentsMargins(0, 0, 0, 0);
        auto *columns = new ListBodyColumns;
        auto *title = new MaxLinesLabel(QStringLiteral("Forventet leveringsdato"), 1);
        title->setToolTip(title->fullText());
        columns->add(title, columnWidth(titleWidth));
        columns->add(new QWidget, columnFlex(1));
        row->addWidget(columns);
        auto *word = new QLabel(QStringLiteral("Luovutettu"), screen.get());
        word->setWordWrap(true);
        word->setGeometry(500, kFreeY, 200, word->heightForWidth(200));
        RichTextParagraph *paragraph = kitText(QStringLiteral("Luovutettu tuote"));
        paragraph->setParent(screen.get());
        const std::unique_ptr<RichTextParagraph> measured(kitText(QStringLiteral("Luovutettu")));
        const int wordWidth = measured->sizeHint().width();
        // Room for the longer word, not for both: the line breaks between.
        paragraph->setGeometry(
            800, kFreeY, wordWidth + 4, paragraph->heightForWidth(wordWidth + 4));
        header->show();
        word->show();
        paragraph->show();
        QApplication::processEvents();
        screen->grab();
        QCOMPARE(paragraph->lineCount(), 2);
        QCOMPARE(title->isElided(), titleWidth < 100);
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
        QTest::newRow("paragraph squeezed below a line")
            << Plant::squeezedParagraph << QStringLiteral("text clipped below one line");
        QTest::newRow("dialog header without a title")
            << Plant::untitledDialogHeader << QStringLiteral("a dialog's header without a title");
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

    // A menu stands beside the control it opens from and inside the dialog
    // it opens in: one in a corner of the window (a row's More menu, from a
    // button laid out out of sight) or one running past the dialog's panel
    // over the veil (a status menu) is a fault.
    void aPopupAwayFromItsAnchorOrPastItsDialogIsCaught_data()
    {
        QTest::addColumn<bool>("inDialog");
        QTest::addColumn<bool>("atRightEnd");
        QTest::addColumn<QPoint>("moved");
        QTest::addColumn<QString>("what");
        QTest::newRow("beside its button") << false << false << QPoint() << QString();
        QTest::newRow("in the window's corner")
            << false << false << QPoint(1000, 8) << QStringLiteral("popup away from its anchor");
        QTest::newRow("inside its dialog") << true << false << QPoint() << QString();
        // A popover opens from its button's left edge; at the panel's right
        // end it ran out over the veil, and now stays inside.
        QTest::newRow("from a button at its dialog's right end")
            << true << true << QPoint() << QString();
        // Its own place moved right, past the panel's edge.
        QTest::newRow("past its dialog's panel")
            << true << false << QPoint(200, 0) << QStringLiteral("popup reaches past its dialog");
        // Pushed up over the dialog's header, as a first row's menu was.
        QTest::newRow("above its dialog's panel")
            << true << false << QPoint(0, -400) << QStringLiteral("popup reaches past its dialog");
    }
    void aPopupAwayFromItsAnchorOrPastItsDialogIsCaught()
    {
        QFETCH(bool, inDialog);
        QFETCH(bool, atRightEnd);
        QFETCH(QPoint, moved);
        QFETCH(QString, what);
        // The dialog covers the window it opens over, as it does in the program.
        std::unique_ptr<QWidget> screen;
        QWidget *judged = nullptr;
        QWidget *anchor = nullptr;
        if (inDialog) {
            screen = std::make_unique<QWidget>();
            screen->resize(1280, 720);
            screen->show();
            anchor = new GlobalButtonPrimary({ .label = QStringLiteral("Change status") }, [] {});
            auto *line = new QWidget;
            auto *row = new QHBoxLayout(line);
            row->setContentsMargins(0, 0, 0, 0);
            if (atRightEnd) {
                row->addStretch(1);
                anchor->setFixedWidth(120);
            }
            row->addWidget(anchor, atRightEnd ? 0 : 1);
            judged = new OneControlDialog(line, screen.get());
            static_cast<GlobalDialog *>(judged)->open();
        } else {
            screen = laidOutScreen();
            screen->resize(1280, 720);
            screen->show();
            judged = screen.get();
            anchor = screen->findChild<GlobalButtonPrimary *>();
        }
        QVERIFY(QTest::qWaitForWindowExposed(judged));
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        column->addWidget(new QLabel(QStringLiteral("Active")));
        GlobalPopover *popover = GlobalPopover::open(anchor, content);
        QTRY_VERIFY(popover->isVisible());
        // Into the corner on the plain screen, or sideways from where it opened.
        if (!moved.isNull())
            popover->move(inDialog ? popover->pos() + moved : moved);
        const QStringList faults = layoutFaults(judged).filter(QStringLiteral("popup"));
        if (what.isEmpty()) {
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        } else {
            QVERIFY2(faults.size() == 1 && faults.first().startsWith(what),
                qPrintable(faults.join(u'\n')));
        }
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

    // A text crossing the border a card paints itself is on its frame, set
    // by hand or by a layout alike; inside the frame's inner edge, or below
    // the outline (a row's expanded part under its card), it is clear. And
    // a control right of or below a screen of the window's size stands
    // where no one reaches it, unless a scroll area holds it.
    void aTextOnAPaintedFrameAndAControlPastTheEdgeAreCaught_data()
    {
        QTest::addColumn<int>("textX");
        QTest::addColumn<int>("textY");
        QTest::addColumn<QPoint>("buttonAt");
        QTest::addColumn<bool>("buttonScrolled");
        QTest::addColumn<QString>("what");
        const QPoint inside(1100, 20);
        QTest::newRow("both clear") << 16 << 12 << inside << false << QString();
        QTest::newRow("a text on the card's left border")
            << 0 << 12 << inside << false << QStringLiteral("text over a painted frame");
        QTest::newRow("a text across the card's bottom edge")
            << 16 << 44 << inside << false << QStringLiteral("text over a painted frame");
        QTest::newRow("a text below the card's outline, clear of it")
            << 16 << 62 << inside << false << QString();
        QTest::newRow("a button past the right edge")
            << 16 << 12 << QPoint(kWindowWidth - 40, 20) << false
            << QStringLiteral("past the window's edge");
        QTest::newRow("a button below the bottom edge")
            << 16 << 12 << QPoint(600, 700) << false << QStringLiteral("past the window's edge");
        QTest::newRow("a button past the edge inside a scroll area")
            << 16 << 12 << QPoint(kWindowWidth - 40, 20) << true << QString();
    }
    void aTextOnAPaintedFrameAndAControlPastTheEdgeAreCaught()
    {
        QFETCH(int, textX);
        QFETCH(int, textY);
        QFETCH(QPoint, buttonAt);
        QFETCH(bool, buttonScrolled);
        QFETCH(QString, what);
        auto screen = std::make_unique<QWidget>();
        screen->setObjectName(QStringLiteral("screen"));
        screen->setFixedSize(kWindowWidth, 720);
        // A card that draws its rounded border in its paint, as a list's
        // row does, over its top 56 px; what it holds is placed by hand.
        auto *card = new FramedCard(screen.get());
        card->setObjectName(QStringLiteral("card"));
        card->setGeometry(20, 20, 400, 90);
        auto *text = new QLabel(QStringLiteral("Received 4 of 6"), card);
        text->setObjectName(QStringLiteral("planted"));
        text->setGeometry(textX, textY, 160, 24);
        QWidget *holder = screen.get();
        if (buttonScrolled) {
            auto *area = new QScrollArea(screen.get());
            area->setGeometry(600, 0, kWindowWidth - 600, 200);
            auto *content = new QWidget;
            content->resize(kWindowWidth, 200);
            area->setWidget(content);
            holder = content;
            buttonAt -= QPoint(600, 0);
        }
        auto *button = new GlobalButtonSecondary(
            { .label = QStringLiteral("Search") }, [] {}, holder);
        button->setObjectName(QStringLiteral("plantedButton"));
        button->adjustSize();
        button->move(buttonAt);
        screen->show();
        QApplication::processEvents();
        // Judged as the screens step judges a render: once it is drawn.
        screen->grab();
        const QStringList faults = layoutFaults(screen.get());
        if (what.isEmpty()) {
            QCOMPARE(faults, QStringList());
            return;
        }
        const QStringList named = faults.filter(QStringLiteral("#planted"));
        QVERIFY2(std::any_of(named.cbegin(), named.cend(),
                     [&what](const QString &fault) { return fault.startsWith(what); }),
            qPrintable(faults.join(u'\n')));
    }

    // A text a table's delegate paints over the line at a row's top or
    // bottom edge is seen in the picture, which the widget checks never
    // read; one inside its cell is clear. A lines table's dropdown with a
    // floating label keeps the label inside its cell, under the line.
    void aTextPaintedOverARowsLineIsCaught_data()
    {
        QTest::addColumn<int>("textTop");
        QTest::addColumn<bool>("caught");
        QTest::newRow("inside the cell") << 16 << false;
        QTest::newRow("across the cell's top line") << -6 << true;
        QTest::newRow("across the cell's bottom line") << 40 << true;
    }
    void aTextPaintedOverARowsLineIsCaught()
    {
        QFETCH(int, textTop);
        QFETCH(bool, caught);
        auto screen = std::make_unique<QWidget>();
        screen->setObjectName(QStringLiteral("screen"));
        screen->resize(640, 240);
        auto *view = new QTableView(screen.get());
        view->setObjectName(QStringLiteral("planted"));
        view->setGeometry(0, 0, 640, 240);
        auto *model = new QStandardItemModel(3, 2, view);
        view->setModel(model);
        view->setShowGrid(false);
        view->horizontalHeader()->hide();
        view->verticalHeader()->hide();
        view->verticalHeader()->setDefaultSectionSize(48);
        view->setColumnWidth(0, 300);
        view->setColumnWidth(1, 300);
        view->setItemDelegate(new LinedCells(textTop, view));
        screen->show();
        QApplication::processEvents();
        const QStringList faults
            = layoutFaults(screen.get()).filter(QStringLiteral("painted over a row's line"));
        QCOMPARE(faults.isEmpty(), !caught);
        if (caught)
            QVERIFY2(
                faults.first().contains(QStringLiteral("#planted")), qPrintable(faults.first()));
    }
    void aLinesTablesDropdownLabelStaysClearOfTheRowsLines()
    {
        auto screen = std::make_unique<QWidget>();
        screen->setObjectName(QStringLiteral("screen"));
        screen->resize(640, 240);
        auto *model = new GlobalLinesModel(screen.get());
        QList<GlobalLineRow> rows;
        for (const QString &key : { QStringLiteral("a"), QStringLiteral("b") }) {
            rows << GlobalLineRow { .key = key,
                .cells = { { .text = QStringLiteral("Ctx gryte 4,8 l") },
                    { .text = QStringLiteral("Hovedlager"),
                        .kind = GlobalLineCellKind::dropdown,
                        .focusable = true,
                        .faceLabel = QStringLiteral("Velg lager") } } };
        }
        model->setRows(rows, 2);
        auto *view = new GlobalLinesView(model, QStringLiteral("Lines"), screen.get());
        view->setGeometry(0, 0, 640, 240);
        view->setColumnWidth(0, 320);
        view->setColumnWidth(1, 300);
        screen->show();
        QApplication::processEvents();
        const QStringList faults
            = layoutFaults(screen.get()).filter(QStringLiteral("painted over a row's line"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // A table cell's text is judged by the lines it paints: a break inside
    // a word ("Skjermgla" over "ss") names the word; breaks between words,
    // at a hyphen or in a last line's ellipsis are sound.
    void aCellsLineBreakInsideAWordIsNamed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("split");
        QTest::newRow("inside a word")
            << QStringLiteral("Skjermglass 6,1\"")
            << QStringList { QStringLiteral("Skjermgla"), QStringLiteral("ss 6,1\"") }
            << QStringLiteral("Skjermglass");
        QTest::newRow("inside the second word")
            << QStringLiteral("Nytt skjermglass X5")
            << QStringList { QStringLiteral("Nytt skjerm"), QStringLiteral("glass X5") }
            << QStringLiteral("skjermglass");
        QTest::newRow("between words")
            << QStringLiteral("Skjermglass 6,1\"")
            << QStringList { QStringLiteral("Skjermglass"), QStringLiteral("6,1\"") } << QString();
        QTest::newRow("at a hyphen")
            << QStringLiteral("USB-C cable")
            << QStringList { QStringLiteral("USB-"), QStringLiteral("C cable") } << QString();
        QTest::newRow("a last line elided")
            << QStringLiteral("Skjermglass 6,1\"")
            << QStringList { QStringLiteral("Skjermgl") + QChar(0x2026) } << QString();
    }
    void aCellsLineBreakInsideAWordIsNamed()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QFETCH(QString, split);
        QCOMPARE(wordSplitBetweenLines(text, lines), split);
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
