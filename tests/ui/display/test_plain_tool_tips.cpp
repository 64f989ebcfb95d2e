// Tooltips show the text they hold: a name from the backend that looks like
// markup is neither bold, nor a picture loaded from a file, nor a link,
// whichever kit widget carries it and however it was set.

#include "test_registry.h"
#include "ui/display/plain_tool_tip.h"
#include "ui/overlay/global_floating_box.h"
#include "ui/status/max_lines_label.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>

#include <functional>
#include <memory>

namespace {

// The three tags match the three formats that rendered() looks for: bold, image and anchor. Shown
// as plain text, every character of them appears in the tip; read as markup, the tags vanish and
// little more than "x" and "y" is left, so both the flag and the text comparison catch it.
const QString kPayload = QStringLiteral(
    "<b>x</b><img src=\"file:///etc/hostname\"><a href=\"http://127.0.0.2/\">y</a>");

using MakeWidget = std::function<QWidget *(QWidget *parent, const QString &tip)>;

// The tooltip label Qt shows, once it shows.
QLabel *shownTipLabel()
{
    // Qt draws its tooltips in a top-level QLabel of its own, which is found by its object name.
    // The visibility check matters because that label can still exist after its tip was hidden.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == u"qtooltip_label" && top->isVisible())
            return qobject_cast<QLabel *>(top);
    }
    return nullptr;
}

// What the label renders, and whether any markup took effect in it.
struct Rendered {
    QString text;
    bool markup = false;
};

// Decides as QLabel does: AutoText counts as rich only when Qt::mightBeRichText says so. A plain
// label renders its source unchanged; a rich one is parsed into a document to learn which
// characters are left on screen.
Rendered rendered(const QLabel &label)
{
    const QString source = label.text();
    const bool rich = label.textFormat() == Qt::RichText
        || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(source));
    if (!rich)
        return { source, false };
    QTextDocument document;
    document.setHtml(source);
    Rendered out { document.toPlainText(), false };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Italics set no flag here. "Fisk &amp; Vilt <i>AS</i>" read as markup is caught by
            // its text instead, which would come out as "Fisk & Vilt AS".
            if (format.isAnchor() || format.isImageFormat() || format.fontWeight() > QFont::Normal)
                out.markup = true;
        }
    }
    return out;
}

} // namespace

// The data table stores its cells in QVariant, which needs the function type known as a metatype.
Q_DECLARE_METATYPE(MakeWidget)

class TestPlainToolTips : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after every data row, so a tip is told to go before the next row asks for its own.
    void cleanup() { QToolTip::hideText(); }

    void aToolTipShowsItsTextAsItIs_data()
    {
        QTest::addColumn<MakeWidget>("make");
        QTest::addColumn<QString>("tip");
        const QList<QPair<const char *, QString>> tips {
            { "markup", kPayload },
            { "markup over lines", kPayload + QStringLiteral("\n") + kPayload },
            { "an entity", QStringLiteral("Fisk &amp; Vilt <i>AS</i>") },
        };
        const QList<QPair<const char *, MakeWidget>> widgets {
            { "a dialog title's label",
                [](QWidget *parent, const QString &tip) {
                    return new MaxLinesLabel(tip, 2, parent);
                } },
            { "the kit's tooltip",
                [](QWidget *parent, const QString &tip) {
                    // Built without a parent, so it has to be handed to the window, which then
                    // shows it and deletes it.
                    auto *tooltip = GlobalTooltip::custom(new QLabel(QStringLiteral("?")), tip);
                    tooltip->setParent(parent);
                    return tooltip;
                } },
            { "any widget once tooltips are plain",
                [](QWidget *parent, const QString &tip) {
                    // The plain tip is set on a sibling only. The label under test uses Qt's
                    // ordinary setToolTip, so the row holds only if that one call reaches other
                    // widgets too.
                    setPlainToolTip(new QWidget(parent), QStringLiteral("installs"));
                    auto *widget = new QLabel(QStringLiteral("label"), parent);
                    widget->setToolTip(tip);
                    return widget;
                } },
        };
        // Crosses three widgets with three tips into nine rows.
        for (const auto &[widgetName, make] : widgets) {
            for (const auto &[tipName, tip] : tips)
                QTest::addRow("%s, %s", widgetName, tipName) << make << tip;
        }
    }
    void aToolTipShowsItsTextAsItIs()
    {
        QFETCH(MakeWidget, make);
        QFETCH(QString, tip);
        QWidget window;
        window.resize(400, 200);
        QWidget *widget = make(&window, tip);
        widget->setGeometry(10, 10, 200, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The widget keeps its text as it was set.
        QCOMPARE(widget->toolTip(), tip);
        const QPoint at(5, 5);
        // Sent by hand, the event asks for the tip at once, without a resting mouse pointer.
        QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
        QTRY_VERIFY(shownTipLabel() != nullptr);
        const Rendered shown = rendered(*shownTipLabel());
        QVERIFY2(!shown.markup, qPrintable(shownTipLabel()->text()));
        QCOMPARE(shown.text, tip);
    }
};

ZADU_TEST(TestPlainToolTips)
#include "test_plain_tool_tips.moc"
