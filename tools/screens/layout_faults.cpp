#include "layout_faults.h"

#include "accessible_names.h"

#include "ui/dialogs/global_dialog.h"
#include "ui/display/painted_frame.h"
#include "ui/display/rich_text_builder.h"
#include "ui/dropdowns/dropdown_face.h"
#include "ui/lists/stand_in_place.h"
#include "ui/status/max_lines_label.h"
#include "ui/tables/global_table.h"
#include "ui/tabs/global_tabs.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/window_popup.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedLayout>
#include <QStyle>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QWidget>

#include <algorithm>

namespace {
// Widgets that lie over their siblings, or reach out of their parent, on
// purpose, by class (and what derives from it) or object name.
struct OverlapByDesign {
    const char *name;
    const char *reason;
};
constexpr OverlapByDesign kOverlapsByDesign[] = {
    { "QFocusFrame", "the style draws the focus ring around its widget, over the neighbours" },
    { "QRubberBand", "a selection band is drawn over what it selects" },
    { "globalDialogCorners", "the dialog's rounded corners are painted over its header and body" },
    { "GlobalScrollShadowWidget", "the scroll shadows fall over the content they scroll" },
    { "wrapItemInfoButton", "a tile's information button sits in its top-right corner" },
    { "WindowPopup", "a menu or popover opens over the content of its window" },
    { "GlobalOverlayEntry", "a field's floating box stands over what lies beside the field" },
    { "loadingVeil", "the veil of a screen at work lies over the screen" },
    { "previousImage", "a picture gallery's arrows float over the margin beside the picture" },
    { "nextImage", "a picture gallery's arrows float over the margin beside the picture" },
    { "startupConnectingRing", "the start-up's working ring turns around the logo in its middle" },
    { "appMainMenuCardShadow", "the menu card's shadow is cast by a plain widget under the card" },
    { "VexarexIdleAnimationWidget", "the sign-in figure's idle animation moves over the figure" },
    { "GlobalAnimatedSkyBackgroundWidget", "the animated sky is the background a page lies on" },
    { "stockStripMore", "the count of warehouse chips left out stands in the room they leave" },
};

bool overlapsByDesign(const QWidget *widget)
{
    const QByteArray objectName = widget->objectName().toLatin1();
    for (const OverlapByDesign &entry : kOverlapsByDesign) {
        if (widget->inherits(entry.name) || objectName == entry.name)
            return true;
    }
    return false;
}

// Half a pixel of rounding either way in text metrics is no cut.
constexpr int kTextSlack = 1;

// Where a widget stands, as a fault names it: its rect in the room it has.
QString placed(const QRect &at, QSize room)
{
    return QStringLiteral("(%1,%2 %3x%4 in %5x%6)")
        .arg(at.x())
        .arg(at.y())
        .arg(at.width())
        .arg(at.height())
        .arg(room.width())
        .arg(room.height());
}

bool readableWhole(const QWidget *widget)
{
    return !widget->toolTip().trimmed().isEmpty();
}

// A column title: a header's text. Narrower than the window a title may
// end in an ellipsis and read whole as its tooltip; at the window's width
// every title shows whole, as no list there is narrower than it is meant
// to be.
bool isTitle(const QWidget *widget)
{
    if (qobject_cast<const GlobalTableHeaderTextWidget *>(widget))
        return true;
    // A text in a list's columns, in its header row.
    bool inColumns = false;
    bool inHeader = false;
    int depth = 0;
    for (const QWidget *up = widget->parentWidget(); up && depth < 4;
         up = up->parentWidget(), ++depth) {
        inColumns = inColumns || up->inherits("ListBodyColumns");
        inHeader = inHeader
            || up->objectName().contains(QLatin1String("Header"), Qt::CaseInsensitive)
            || QLatin1String(up->metaObject()->className())
                   .contains(QLatin1String("Header"), Qt::CaseInsensitive);
    }
    return inColumns && inHeader;
}

bool scrollsItsChildren(const QWidget *parent);

// Whether the text widget shows less than its whole text.
bool shownCut(const QWidget *widget)
{
    if (const auto *title = qobject_cast<const GlobalTableHeaderTextWidget *>(widget))
        return title->isCut();
    if (const auto *label = qobject_cast<const MaxLinesLabel *>(widget))
        return label->isElided();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text().endsWith(QChar(0x2026));
    if (const auto *paragraph = qobject_cast<const RichTextParagraph *>(widget))
        return paragraph->isCut();
    if (const auto *body = qobject_cast<const GlobalButtonBody *>(widget))
        return !body->label().isEmpty() && body->kind() != GlobalButtonBody::Kind::icon
            && !body->isWorking() && body->contentGeometry().shownCaption != body->label();
    return false;
}

// The part of the widget a viewport it scrolls in shows, when that is
// less than all of it: a header wider than its list's room, scrolled
// sideways, shows its last title as far as the viewport's edge ("His").
bool cutByItsViewport(const QWidget *widget, const QWidget *root)
{
    if (!qobject_cast<const QLabel *>(widget) && !qobject_cast<const RichTextParagraph *>(widget)
        && !qobject_cast<const GlobalTableHeaderTextWidget *>(widget))
        return false;
    for (const QWidget *up = widget->parentWidget(); up && up != root; up = up->parentWidget()) {
        if (!scrollsItsChildren(up))
            continue;
        const QRect within(widget->mapTo(up, QPoint()), widget->size());
        const QRect shown = within.intersected(up->rect());
        // Wholly out of sight is scrolled away, not cut.
        return !shown.isEmpty() && shown.width() + kTextSlack < within.width();
    }
    return false;
}

QString titleFault(const QWidget *widget, const QWidget *root)
{
    if (root->width() < kWindowWidth || !isTitle(widget))
        return {};
    if (shownCut(widget))
        return QStringLiteral("title cut at the window's width");
    if (cutByItsViewport(widget, root))
        return QStringLiteral("title cut by its list's edge at the window's width");
    return {};
}

// The first word of a text wider than the width: a wrapping label moves
// the words to the lines they fit on, and one longer than a line runs out
// of the label, where it is cut.
QString wordWiderThan(const QString &text, const QFont &font, int width)
{
    if (width <= 0)
        return {};
    const QFontMetrics metrics(font);
    for (const QString &word :
        text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > width + kTextSlack)
            return word;
    }
    return {};
}

QString wordFault(const QWidget *widget)
{
    if (const auto *cell = qobject_cast<const GlobalCellTextWidget *>(widget)) {
        const QString word = wordSplitBetweenLines(cell->text(), cell->shownLines());
        if (!word.isEmpty())
            return QStringLiteral("word split across lines \"%1\"").arg(word);
        return {};
    }
    if (qobject_cast<const RichTextParagraph *>(widget)) {
        // What its last paint broke; the render is taken before the check.
        const QString word = widget->property("splitWord").toString();
        if (!word.isEmpty())
            return QStringLiteral("word split across lines \"%1\"").arg(word);
        return {};
    }
    const auto *label = qobject_cast<const QLabel *>(widget);
    if (!label || !label->wordWrap() || qobject_cast<const MaxLinesLabel *>(widget))
        return {};
    const QString text = Qt::mightBeRichText(label->text()) && label->textFormat() != Qt::PlainText
        ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
        : label->text();
    const int room
        = label->contentsRect().width() - 2 * label->margin() - std::max(label->indent(), 0);
    const QString word = wordWiderThan(text, label->font(), room);
    if (word.isEmpty())
        return {};
    return QStringLiteral("word wider than its line \"%1\"").arg(word);
}

QString labelFault(const QLabel *label)
{
    const QString text = label->text();
    if (text.trimmed().isEmpty())
        return {};
    if (text.endsWith(QChar(0x2026)) && label->toolTip().isEmpty())
        return QStringLiteral("elided text without a tooltip");
    const QSize room = label->size();
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(room.width());
        if (needed > room.height() + kTextSlack)
            return QStringLiteral("text cut at the bottom (needs %1 px, has %2)")
                .arg(needed)
                .arg(room.height());
        return {};
    }
    const QSize needed = label->minimumSizeHint();
    if (needed.width() > room.width() + kTextSlack)
        return QStringLiteral("text wider than its rect (needs %1 px, has %2)")
            .arg(needed.width())
            .arg(room.width());
    if (needed.height() > room.height() + kTextSlack)
        return QStringLiteral("text taller than its rect (needs %1 px, has %2)")
            .arg(needed.height())
            .arg(room.height());
    return {};
}

QString buttonFault(const QAbstractButton *button)
{
    if (const auto *body = qobject_cast<const GlobalButtonBody *>(button)) {
        // An icon button's label is its accessible name, never painted.
        if (body->label().isEmpty() || body->isWorking()
            || body->kind() == GlobalButtonBody::Kind::icon)
            return {};
        if (body->contentGeometry().shownCaption != body->label())
            return QStringLiteral("caption elided to \"%1\"")
                .arg(body->contentGeometry().shownCaption);
        return {};
    }
    if (button->text().trimmed().isEmpty() || qobject_cast<const KitPressable *>(button))
        return {};
    const QSize needed = button->sizeHint();
    if (needed.width() > button->width() + kTextSlack)
        return QStringLiteral("text wider than its rect (needs %1 px, has %2)")
            .arg(needed.width())
            .arg(button->width());
    return {};
}

// An empty field's placeholder, which the field cuts at its edge with no
// ellipsis: its hint is the only place the user reads what to type.
QString placeholderFault(const QLineEdit *field)
{
    if (!field->text().isEmpty() || field->placeholderText().trimmed().isEmpty())
        return {};
    const QMargins margins = field->textMargins();
    // Qt keeps 2 px inside the frame either side of the text.
    const int frame
        = field->hasFrame() ? 2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const int room = field->contentsRect().width() - margins.left() - margins.right() - 4 - frame;
    const int needed = field->fontMetrics().horizontalAdvance(field->placeholderText());
    if (needed <= room + kTextSlack)
        return {};
    return QStringLiteral("placeholder cut (needs %1 px, has %2)").arg(needed).arg(room);
}

// A painted text that is the name of the control it is drawn on (a tile's
// title): cut, the control cannot be told from its neighbours. Other painted
// texts end in an ellipsis by design: a product's list of codes in its row,
// and a list's row, whose name is the whole of what it lists, cut to the
// row's width.
bool namesItsControl(const RichTextParagraph *paragraph)
{
    for (const QWidget *up = paragraph->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractButton *>(up))
            return !up->inherits("GlobalListItem") && up->accessibleName() == paragraph->text();
    }
    return false;
}

// A dropdown's face paints its text itself, in the room its padding leaves:
// lines taller than that run up under its floating label and out of its box.
QString dropdownFault(const DropdownCustomButtonWidget *face)
{
    const QRect room = face->textRect();
    const QString text = face->drawnText();
    if (text.isEmpty() || room.width() <= 0)
        return {};
    const int needed = QFontMetrics(face->textFont())
                           .boundingRect(room, Qt::AlignVCenter | Qt::AlignLeft, text)
                           .height();
    if (needed <= room.height() + kTextSlack)
        return {};
    return QStringLiteral("text taller than its rect (needs %1 px, has %2)")
        .arg(needed)
        .arg(room.height());
}

QString textFault(const QWidget *widget, const QWidget *root)
{
    if (const auto *face = qobject_cast<const DropdownCustomButtonWidget *>(widget))
        return dropdownFault(face);
    // A field narrower than the window may cut its hint, as a narrow list
    // may its titles; at the window's width every hint shows whole.
    if (const auto *field = qobject_cast<const QLineEdit *>(widget))
        return root->width() >= kWindowWidth ? placeholderFault(field) : QString();
    if (const QString fault = titleFault(widget, root); !fault.isEmpty())
        return fault;
    if (const QString fault = wordFault(widget); !fault.isEmpty())
        return fault;
    // A tile's title read only as a tooltip: no key and no finger shows it.
    if (const auto *paragraph = qobject_cast<const RichTextParagraph *>(widget);
        paragraph && paragraph->isCut() && namesItsControl(paragraph))
        return QStringLiteral("control's name elided");
    if (readableWhole(widget))
        return {};
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return labelFault(label);
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return buttonFault(button);
    if (const auto *title = qobject_cast<const GlobalTableHeaderTextWidget *>(widget)) {
        if (title->isCut())
            return QStringLiteral("table header title elided");
    }

    if (const auto *tab = qobject_cast<const GlobalTabWidget *>(widget)) {
        if (tab->shownLabel() != tab->tab().label)
            return QStringLiteral("tab label elided to \"%1\"").arg(tab->shownLabel());
    }
    return {};
}

bool shows(const QWidget *widget, const QWidget *root)
{
    if (widget == root)
        return true;
    return widget->isVisibleTo(root) && !widget->isWindow() && !widget->size().isEmpty();
}

// Content scrolled inside a viewport is larger than it by design.
bool scrollsItsChildren(const QWidget *parent)
{
    const auto *area = qobject_cast<const QAbstractScrollArea *>(parent->parentWidget());
    return area && area->viewport() == parent;
}

bool showsText(const QWidget *widget)
{
    return qobject_cast<const QLabel *>(widget) || qobject_cast<const RichTextParagraph *>(widget)
        || qobject_cast<const QAbstractButton *>(widget)
        || qobject_cast<const GlobalTableHeaderTextWidget *>(widget);
}

bool laysOut(const QLayout *layout, const QWidget *widget)
{
    if (!layout)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget || laysOut(item->layout(), widget))
            return true;
    }
    return false;
}

// The room a parent leaves for its content inside its frame and its
// layout's margins; a text placed beyond it is drawn over the frame (a
// card's border, a field's outline), which only happens when the parent is
// given less room than its layout needs.
QString frameFault(const QWidget *parent, const QWidget *child)
{
    // A stacked layout gives each page the whole widget, margins or not.
    if (!showsText(child) || qobject_cast<const QStackedLayout *>(parent->layout())
        || !laysOut(parent->layout(), child))
        return {};
    const QRect inner = parent->contentsRect().marginsRemoved(parent->layout()->contentsMargins());
    const QRect geometry = child->geometry();
    const QRect slack = inner.adjusted(-kTextSlack, -kTextSlack, kTextSlack, kTextSlack);
    // Placed where the layout starts it and running on over the margin:
    // what a layout squeezed below its minimum does. A text placed by hand
    // over the whole widget is no layout's doing.
    if (inner == parent->rect() || slack.contains(geometry) || geometry.x() < slack.x()
        || geometry.y() < slack.y())
        return {};
    return QStringLiteral("text over its parent's frame %1: %2")
        .arg(placed(geometry, parent->size()), describeWidget(child));
}

// A widget wholly outside its parent is parked there, out of sight (the
// rows a paged list keeps and paints from), not cut; what it holds is
// still judged, as it is what the list paints.
bool parked(const QWidget *widget)
{
    return !widget->parentWidget()->rect().intersects(widget->geometry());
}

void siblingFaults(const QWidget *parent, const QWidget *root, QStringList &faults)
{
    // The rows a parked host keeps are each painted alone into their own
    // cell: over each other in the host, they are over nothing on screen.
    if (parent != root && parent->parentWidget() && parked(parent))
        return;
    QList<const QWidget *> children;
    for (const QObject *object : parent->children()) {
        const auto *child = qobject_cast<const QWidget *>(object);
        if (child && shows(child, root) && !parked(child) && !overlapsByDesign(child))
            children << child;
    }
    const bool scrolled = scrollsItsChildren(parent);
    for (qsizetype i = 0; i < children.size(); ++i) {
        const QRect geometry = children[i]->geometry();
        if (const QString fault = frameFault(parent, children[i]); !fault.isEmpty())
            faults << fault;
        if (!scrolled
            && !parent->rect()
                    .adjusted(-kTextSlack, -kTextSlack, kTextSlack, kTextSlack)
                    .contains(geometry)) {
            faults << QStringLiteral("reaches out of its parent %1: %2")
                          .arg(placed(geometry, parent->size()), describeWidget(children[i]));
        }
        for (qsizetype j = i + 1; j < children.size(); ++j) {
            const QRect shared = geometry.intersected(children[j]->geometry());
            if (shared.width() > kTextSlack && shared.height() > kTextSlack)
                faults << QStringLiteral("overlaps its sibling by %1x%2: %3 and %4")
                              .arg(shared.width())
                              .arg(shared.height())
                              .arg(describeWidget(children[i]), describeWidget(children[j]));
        }
    }
}
} // namespace

namespace {
bool insideAScrolledViewport(const QWidget *widget, const QWidget *root)
{
    for (const QWidget *up = widget->parentWidget(); up && up != root; up = up->parentWidget()) {
        // Content scrolled, or parked out of sight to be painted from.
        if (scrollsItsChildren(up) || (up->parentWidget() && parked(up)))
            return true;
    }
    return false;
}

// A control (a Tab stop) beyond the window's edge, where no one reaches it:
// to the right of a screen as wide as the window or narrower, below its
// bottom, or, in a screen wider than the window, beyond the window's width
// where the screen cannot be laid out narrower than it asks.
// The width the screen cannot be laid out narrower than: a screen shown
// wider than the window on purpose (a touch screen of 1366) is judged by
// what its layout needs.
int neededWidth(const QWidget *root)
{
    return root->layout() ? root->layout()->totalMinimumSize().width()
                          : root->minimumSizeHint().width();
}

QString pastTheEdgeFault(const QWidget *widget, const QWidget *root, int needed)
{
    if (widget == root || !(widget->focusPolicy() & Qt::TabFocus))
        return {};
    const bool wider = root->width() > kWindowWidth;
    if (wider && needed <= kWindowWidth)
        return {};
    const int edge = wider ? kWindowWidth : root->width();
    const QRect onRoot(widget->mapTo(root, QPoint()), widget->size());
    if ((onRoot.right() < edge + kTextSlack && onRoot.bottom() < root->height() + kTextSlack)
        || insideAScrolledViewport(widget, root))
        return {};
    return QStringLiteral("past the window's edge %1: %2")
        .arg(placed(onRoot, QSize(kWindowWidth, root->height())), describeWidget(widget));
}

bool showsTextOnly(const QWidget *widget)
{
    return qobject_cast<const QLabel *>(widget) || qobject_cast<const RichTextParagraph *>(widget)
        || qobject_cast<const GlobalTableHeaderTextWidget *>(widget);
}

// The part of a widget its parents up to the framed one leave to be seen,
// in the framed one's coordinates; empty where one of them scrolls it or
// parks it out of sight (it is judged where it is painted).
QRect seenWithin(const QWidget *widget, const QWidget *framed)
{
    QRect seen(QPoint(), widget->size());
    for (const QWidget *at = widget; at != framed; at = at->parentWidget()) {
        const QWidget *parent = at->parentWidget();
        if (!parent || scrollsItsChildren(parent) || (parent != framed && parked(parent)))
            return {};
        seen = seen.translated(at->pos()).intersected(parent->rect());
    }
    return seen;
}

// A text laid over a frame that a widget paints itself (a card's rounded
// border, a row's outline), wherever in the widget the text's own parent
// put it: the frame is drawn under the content, so a text crossing it
// reads as written on the border. Clear of it is what lies inside the
// frame's inner edge or wholly outside its outline.
void paintedFrameFaults(const QWidget *framed, const QWidget *root, QStringList &faults)
{
    const std::optional<PaintedFrame> frame = paintedFrameOf(framed);
    if (!frame || frame->outline.isEmpty())
        return;
    const QRect inner = frame->inner().adjusted(-kTextSlack, -kTextSlack, kTextSlack, kTextSlack);
    for (const QWidget *text : framed->findChildren<const QWidget *>()) {
        if (!showsTextOnly(text) || !shows(text, root) || !text->isVisibleTo(framed))
            continue;
        const QRect seen = seenWithin(text, framed);
        if (seen.isEmpty() || !seen.intersects(frame->outline) || inner.contains(seen))
            continue;
        faults << QStringLiteral("text over a painted frame %1: %2")
                      .arg(placed(seen, framed->size()), describeWidget(text));
    }
}

// A text a table's delegate paints over the line it draws at a row's top
// or bottom edge (a floating label set half above its cell): the widget
// checks see no text there, so the picture is read. Along a cell's edge
// the line is one colour from end to end; what breaks it for more than a
// few pixels inside the cell is drawn over it. A cell a widget stands
// over (an open editor) is the widget's to paint and is passed by.
void paintedLineFaults(const QWidget *widget, const QWidget *root, QStringList &faults)
{
    const auto *view = qobject_cast<const QTableView *>(widget);
    if (!view || !view->model() || !view->isVisibleTo(root))
        return;
    const QWidget *viewport = view->viewport();
    if (viewport->width() <= 0 || viewport->height() <= 0)
        return;
    const QImage picture = const_cast<QWidget *>(viewport)->grab().toImage();
    if (picture.isNull())
        return;
    const qreal ratio = picture.devicePixelRatio();
    // Past the rounding of a corner and a border's antialiased end.
    constexpr int kEnds = 4;
    constexpr int kLeastBreak = 4;
    const QAbstractItemModel *model = view->model();
    const int rows = model->rowCount(view->rootIndex());
    const int first = std::max(0, view->rowAt(0));
    const int last
        = view->rowAt(viewport->height() - 1) < 0 ? rows - 1 : view->rowAt(viewport->height() - 1);
    const auto broken = [&](const QRect &cell, int y) {
        const int py = int(y * ratio);
        if (py < 0 || py >= picture.height())
            return false;
        const int from = int((cell.left() + kEnds) * ratio);
        const int to = std::min(picture.width() - 1, int((cell.right() - kEnds) * ratio));
        QHash<QRgb, int> counts;
        for (int x = from; x <= to; ++x)
            ++counts[picture.pixel(x, py)];
        QRgb line = 0;
        int most = 0;
        for (auto at = counts.cbegin(); at != counts.cend(); ++at) {
            if (at.value() > most) {
                most = at.value();
                line = at.key();
            }
        }
        int run = 0;
        for (int x = from; x <= to; ++x) {
            run = picture.pixel(x, py) == line ? 0 : run + 1;
            if (run >= int(kLeastBreak * ratio))
                return true;
        }
        return false;
    };
    QList<const QWidget *> over;
    for (const QWidget *child :
        viewport->findChildren<const QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisibleTo(root))
            over << child;
    }
    for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
        for (int row = first; row <= last && row < rows; ++row) {
            const QRect cell = view->visualRect(model->index(row, column, view->rootIndex()));
            if (!cell.isValid() || !viewport->rect().contains(cell) || cell.width() <= 3 * kEnds
                || std::any_of(over.cbegin(), over.cend(),
                    [&](const QWidget *child) { return child->geometry().intersects(cell); }))
                continue;
            if (!broken(cell, cell.top()) && !broken(cell, cell.bottom()))
                continue;
            // One line a column: every row of it is drawn alike.
            faults << QStringLiteral("text painted over a row's line (row %1, column %2): %3")
                          .arg(row)
                          .arg(column)
                          .arg(describeWidget(widget));
            break;
        }
    }
}

bool holdsText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return !label->text().trimmed().isEmpty();
    if (const auto *paragraph = qobject_cast<const RichTextParagraph *>(widget))
        return !paragraph->text().trimmed().isEmpty();
    if (const auto *title = qobject_cast<const GlobalTableHeaderTextWidget *>(widget))
        return !title->text().trimmed().isEmpty();
    return false;
}

// A text shown in less height than one of its lines: squeezed in its own
// rect by a layout given less room than it needs (a list's empty line at
// two pixels, or none); or laid out whole and cut by the edge of a parent
// that was squeezed instead (a tile's title with its top edge gone). What
// a viewport scrolls or a list parks is judged where it is painted.
QString clippedTextFault(const QWidget *widget, const QWidget *root)
{
    if (widget == root || !showsTextOnly(widget) || !widget->isVisibleTo(root) || !holdsText(widget)
        || insideAScrolledViewport(widget, root))
        return {};
    const QSize size = widget->size();
    QRect seen(QPoint(), size);
    for (const QWidget *at = widget; at != root && !seen.isEmpty(); at = at->parentWidget()) {
        const QWidget *parent = at->parentWidget();
        if (!parent)
            return {};
        seen = seen.translated(at->pos()).intersected(parent->rect());
    }
    // A painted paragraph's line is its own font's, not the widget's.
    const auto *paragraph = qobject_cast<const RichTextParagraph *>(widget);
    const int line = paragraph
        ? std::min(paragraph->heightForWidth(QWIDGETSIZE_MAX / 2), widget->fontMetrics().height())
        : widget->fontMetrics().height();
    if (seen.height() + kTextSlack < line && (size.height() < line || !seen.isEmpty()))
        return QStringLiteral("text clipped below one line (needs %1 px, has %2): %3")
            .arg(line)
            .arg(seen.height())
            .arg(describeWidget(widget));
    // Out of the window's sight altogether is placed there, not cut. Cut
    // across, a text is a child reaching out of its parent, which
    // siblingFaults names.
    if (seen.isEmpty() || seen.height() + kTextSlack >= size.height())
        return {};
    return QStringLiteral("text clipped by a parent's edge (needs %1 px, has %2): %3")
        .arg(size.height())
        .arg(seen.height())
        .arg(describeWidget(widget));
}

// How far a popup may stand from its anchor: beside it, past a small gap.
constexpr int kPopupReach = 24;

// A menu or popover that opens away from the control it belongs to (in a
// corner of the window, from a row's button laid out out of sight), or
// runs past the side of the dialog it opens in, over the veil.
QString popupFault(const QWidget *widget)
{
    const auto *popup = qobject_cast<const WindowPopup *>(widget);
    if (!popup || !popup->anchor() || popup->isDismissed() || !popup->parentWidget())
        return {};
    const QWidget *host = popup->parentWidget();
    const auto *dialog = qobject_cast<const GlobalDialog *>(host);
    const QRect room = dialog ? dialog->panelGeometry() : host->rect();
    const QRect at = popup->geometry();
    // Across, and above the top: a tall menu may run on over the veil below
    // a short dialog, but one pushed up past the panel's top edge by the
    // window's (the first row's menu) covers the header, away from its row.
    if (at.left() < room.left() - kTextSlack || at.right() > room.right() + kTextSlack
        || (dialog && at.top() < room.top() - kTextSlack))
        return QStringLiteral("popup reaches past its %1 %2: %3")
            .arg(dialog ? QStringLiteral("dialog") : QStringLiteral("window"),
                placed(at, host->size()), describeWidget(widget));
    const QRect anchor = StandInPlace::shownRect(popup->anchor(), host);
    const int across = std::max({ 0, anchor.left() - at.right(), at.left() - anchor.right() });
    const int down = std::max({ 0, anchor.top() - at.bottom(), at.top() - anchor.bottom() });
    if (across <= kPopupReach && down <= kPopupReach)
        return {};
    return QStringLiteral("popup away from its anchor %1: %2 from %3")
        .arg(placed(at, host->size()), describeWidget(widget), describeWidget(popup->anchor()));
}

// A dialog's header strip whose title is empty: the dialog is not told
// from the others, nor read out by its name.
QString emptyTitleFault(const QWidget *widget, const QWidget *root)
{
    const auto *header = qobject_cast<const GlobalModalHeaderWidget *>(widget);
    if (!header || !header->titleLabel())
        return {};
    const QLabel *subtitle = header->subtitleLabel();
    if (!header->titleLabel()->text().trimmed().isEmpty()
        || (subtitle && subtitle->isVisibleTo(root) && !subtitle->text().trimmed().isEmpty()))
        return {};
    return QStringLiteral("a dialog's header without a title: ") + describeWidget(widget);
}
} // namespace

QString wordSplitBetweenLines(const QString &text, const QStringList &lines)
{
    QString flat = text;
    flat.replace(u'\n', u' ');
    qsizetype at = 0;
    // The last line shown may end in an ellipsis: what it cuts is no break.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const qsizetype start = flat.indexOf(lines[i], at);
        if (start < 0 || lines[i].isEmpty())
            return {};
        const qsizetype end = start + lines[i].size();
        at = end;
        if (end <= 0 || end >= flat.size() || !flat[end - 1].isLetterOrNumber()
            || !flat[end].isLetterOrNumber())
            continue;
        qsizetype first = end;
        while (first > 0 && flat[first - 1].isLetterOrNumber())
            --first;
        qsizetype last = end;
        while (last < flat.size() && flat[last].isLetterOrNumber())
            ++last;
        return flat.mid(first, last - first);
    }
    return {};
}

QStringList layoutFaults(const QWidget *root)
{
    QStringList faults;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(const_cast<QWidget *>(root));
    const int needed = root->width() > kWindowWidth ? neededWidth(root) : 0;
    for (const QWidget *widget : std::as_const(widgets)) {
        if (!shows(widget, root))
            continue;
        if (const QString fault = pastTheEdgeFault(widget, root, needed); !fault.isEmpty())
            faults << fault;
        if (const QString fault = textFault(widget, root); !fault.isEmpty())
            faults << fault + QStringLiteral(": ") + describeWidget(widget);
        // A frameless scroll area draws nothing when it holds the focus: a
        // Tab stop there looks like keys going nowhere.
        if (const auto *area = qobject_cast<const QScrollArea *>(widget);
            area && area->frameShape() == QFrame::NoFrame && (area->focusPolicy() & Qt::TabFocus))
            faults << QStringLiteral("a Tab stop that shows no focus: ") + describeWidget(widget);
        if (const QString fault = emptyTitleFault(widget, root); !fault.isEmpty())
            faults << fault;
        if (const QString fault = popupFault(widget); !fault.isEmpty())
            faults << fault;
        siblingFaults(widget, root, faults);
        paintedFrameFaults(widget, root, faults);
        paintedLineFaults(widget, root, faults);
    }
    // A text squeezed to nothing has no size, and shows() passes it by.
    for (const QWidget *widget : std::as_const(widgets)) {
        if (const QString fault = clippedTextFault(widget, root); !fault.isEmpty())
            faults << fault;
    }
    return faults;
}

QString LayoutFault::key() const
{
    static const QRegularExpression varying(QStringLiteral(
        R"( \(needs [0-9]+ px, has [0-9]+\)| by [0-9]+x[0-9]+| \(-?[0-9]+,-?[0-9]+ [0-9]+x[0-9]+ in [0-9]+x[0-9]+\)| to "[^"]*"| "[^"]*")"));
    return section + QStringLiteral(" | ") + QString(fault).remove(varying);
}

namespace {
constexpr QLatin1StringView kOpenFaultSeparator(" | ");

// The renders field holds suffixes only; a colon belongs to a fault.
bool namesRenders(QStringView field)
{
    return !field.trimmed().isEmpty() && !field.contains(u':');
}
} // namespace

bool OpenLayoutFaults::lists(const QString &key, const QString &render) const
{
    const auto found = renders.constFind(key);
    return found != renders.constEnd() && found->contains(render);
}

OpenLayoutFaults openLayoutFaults(const QString &file)
{
    OpenLayoutFaults open;
    QFile list(file);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return open;
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype split = line.lastIndexOf(kOpenFaultSeparator);
        const QStringView field
            = split < 0 ? QStringView() : QStringView(line).mid(split + kOpenFaultSeparator.size());
        if (!namesRenders(field)) {
            open.malformed << line;
            continue;
        }
        QSet<QString> &renders = open.renders[line.left(split)];
        for (const QStringView render : field.split(u' ', Qt::SkipEmptyParts))
            renders.insert(render.toString());
    }
    return open;
}

QString openFaultLine(const QString &key, const QStringList &renders)
{
    return key + kOpenFaultSeparator + renders.join(u' ');
}
