// The shared wrap layout: its hint is every item on one line, so a parent
// with room keeps them there; where the width ends the items go on to the
// next line with their own gaps across and between lines, a line centred
// when asked, and an item wider than the line held to it.

#include "test_registry.h"
#include "ui/touch/wrap_layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {
// A box of a fixed size: what the layout is told of it is all it knows.
class Block : public QWidget {
public:
    explicit Block(QSize size)
        : m_size(size)
    {
    }
    QSize sizeHint() const override { return m_size; }
    QSize minimumSizeHint() const override { return { 10, m_size.height() }; }

private:
    QSize m_size;
};

struct Flow {
    std::unique_ptr<QWidget> box = std::make_unique<QWidget>();
    WrapLayout *layout;
    QList<QWidget *> items;
    Flow(const QList<int> &widths, int across, int between)
        : layout(new WrapLayout(box.get(), across, between))
    {
        for (const int width : widths) {
            auto *item = new Block(QSize(width, 20));
            layout->addWidget(item);
            items << item;
        }
    }
    // Laid out at a width, as tall as it asks there.
    void layOut(int width)
    {
        box->resize(width, layout->heightForWidth(width));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        layout->activate();
        layout->setGeometry(box->rect());
    }
};
} // namespace

class TestWrapLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void itsHintIsEveryItemOnOneLine()
    {
        Flow flow({ 100, 60, 80 }, 16, 12);
        QCOMPARE(flow.layout->sizeHint(), QSize(100 + 16 + 60 + 16 + 80, 20));
        // Any one item can stand alone on a line.
        QCOMPARE(flow.layout->minimumSize().width(), 10);
        // In a row with a stretch beside it, it is given its one line.
        QWidget row;
        auto *line = new QHBoxLayout(&row);
        line->setContentsMargins(0, 0, 0, 0);
        auto *trail = new QWidget;
        auto *wrap = new WrapLayout(trail, 16, 12);
        for (const int width : { 100, 60, 80 })
            wrap->addWidget(new Block(QSize(width, 20)));
        line->addWidget(trail);
        line->addStretch();
        row.resize(800, 40);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QCOMPARE(trail->width(), 100 + 16 + 60 + 16 + 80);
        QCOMPARE(trail->findChildren<Block *>().last()->y(), 0);
    }

    // The gaps across a line and between lines are the ones asked for.
    void itemsWrapWithTheirOwnGapsBothWays_data()
    {
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("between");
        QTest::newRow("16 across, 12 between") << 16 << 12;
        QTest::newRow("8 both ways") << 8 << 8;
        QTest::newRow("none") << 0 << 0;
    }
    void itemsWrapWithTheirOwnGapsBothWays()
    {
        QFETCH(int, across);
        QFETCH(int, between);
        Flow flow({ 100, 60, 80, 50 }, across, between);
        // 100 and 60 fit 200 with any of these gaps; 80 more does not.
        flow.layOut(200);
        const auto at = [&](int i) { return flow.items.at(i)->geometry(); };
        QCOMPARE(at(0).topLeft(), QPoint(0, 0));
        QCOMPARE(at(1).left(), 100 + across);
        QCOMPARE(at(1).top(), 0);
        QCOMPARE(at(2).topLeft(), QPoint(0, 20 + between));
        QCOMPARE(at(3).left(), 80 + across);
        QCOMPARE(flow.layout->heightForWidth(200), 20 + between + 20);
    }

    void aLineIsCentredWhenAsked()
    {
        Flow flow({ 100, 60, 80 }, 4, 4);
        flow.layout->setLineAlignment(Qt::AlignHCenter);
        flow.layOut(200);
        // First line 100 + 4 + 60 = 164 in 200; the second 80 alone.
        QCOMPARE(flow.items.at(0)->x(), 18);
        QCOMPARE(flow.items.at(2)->x(), 60);
        QCOMPARE(flow.items.at(2)->y(), 24);
    }

    // A chip longer than its cell is held to the cell and takes the height
    // its text needs there: nothing runs past the edge or over the next line.
    void anItemWiderThanTheLineIsHeldToIt()
    {
        std::unique_ptr<QWidget> box = std::make_unique<QWidget>();
        auto *layout = new WrapLayout(box.get(), 8);
        auto *text = new QLabel(
            QStringLiteral("A purchase order number followed by a long text that needs two lines"));
        text->setWordWrap(true);
        auto *after = new Block(QSize(40, 20));
        layout->addWidget(text);
        layout->addWidget(after);
        const int width = text->sizeHint().width() * 2 / 3;
        box->resize(width, layout->heightForWidth(width));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        layout->setGeometry(box->rect());
        QCOMPARE(text->width(), width);
        QCOMPARE(text->height(), text->heightForWidth(width));
        QVERIFY(text->height() > text->fontMetrics().lineSpacing());
        QCOMPARE(after->y(), text->height() + 8);
        QCOMPARE(layout->heightForWidth(width), text->height() + 8 + 20);
    }
};

ZADU_TEST(TestWrapLayout)
#include "test_wrap_layout.moc"
