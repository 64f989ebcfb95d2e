/*
 * Shows a JsonTreeModel as painted rows under a toolbar with fold buttons and a search field.
 * JsonView owns the model and the canvas holds a reference to it, so whoever changes the model
 * must call refresh() on the canvas afterwards to get the new rows, scroll range and picture. The
 * canvas turns points into rows and back by one fixed row height and the scroll bar's value. Its
 * hover state is a node index, while its cursor is a position in the list of visible rows.
 */
#include "shell/devtools/json_view.h"

#include "api/devtools/ordered_json.h"
#include "ui/banner/global_banner.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/kit_icon_button.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kIndent = 16;
constexpr int kLeftPadding = 8;
constexpr int kCopySide = 16;

} // namespace

JsonTreeCanvas::JsonTreeCanvas(JsonTreeModel &model, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_model(model)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("JSON tree"));
    setFrameShape(QFrame::NoFrame);
    viewport()->setMouseTracking(true);
    setTextStyle(this, TextStyleRole::bodyMedium);
    addKeyHandler(this, [this](const QKeyEvent &event) {
        // Presses and repeats move and fold; releases pass.
        if (event.type() != QEvent::KeyPress)
            return KeyResult::ignored;
        // The keypad flag is dropped so that Enter on the keypad, which carries it, counts as a
        // key without modifiers.
        const auto modifiers = event.modifiers() & ~Qt::KeypadModifier;
        if (event.key() == Qt::Key_C && modifiers == Qt::ControlModifier) {
            if (cursorNode() >= 0)
                copyNode(cursorNode());
            // Taken even when there is no row to copy, so the shortcut does not travel on to
            // another handler.
            return KeyResult::handled;
        }
        if (modifiers != Qt::NoModifier)
            return KeyResult::ignored;
        const int node = cursorNode();
        switch (event.key()) {
        case Qt::Key_Up:
            moveCursor(-1);
            return KeyResult::handled;
        case Qt::Key_Down:
            moveCursor(1);
            return KeyResult::handled;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: {
            // On a scalar or an empty object or array there is nothing to fold, and the key is
            // left to others.
            if (node < 0 || !m_model.isHeader(node))
                return KeyResult::ignored;
            const bool open = m_model.isExpanded(node);
            const bool wanted = event.key() == Qt::Key_Left ? false
                : event.key() == Qt::Key_Right              ? true
                                                            : !open;
            // The model can only flip a row, so Left on a folded row or Right on an open one must
            // not reach toggle().
            if (open != wanted)
                m_model.toggle(node);
            refresh();
            return KeyResult::handled;
        }
        default:
            return KeyResult::ignored;
        }
    });
    connect(
        &ThemeController::instance(), &ThemeController::themeChanged, this, [this] { refresh(); });
    updateScrollRange();
}

int JsonTreeCanvas::rowHeight() const
{
    // Each row has this height, also one whose text holds line breaks. Painting, hit testing and
    // scrolling all rely on it to get from a row number to a pixel by multiplication and back by
    // division.
    return QFontMetrics(font()).height() + 8;
}

int JsonTreeCanvas::indentOf(int depth) const
{
    return kLeftPadding + depth * kIndent;
}

QRect JsonTreeCanvas::rowRect(int node) const
{
    // The search through the shown rows is linear, so this suits a single press or jump and not a
    // loop over all rows. A node inside a folded parent is not in the list and gives an empty
    // rect.
    const auto &rows = m_model.visibleRows();
    const qsizetype at = rows.indexOf(node);
    if (at < 0)
        return {};
    return QRect(
        0, int(at) * rowHeight() - verticalScrollBar()->value(), viewport()->width(), rowHeight());
}

int JsonTreeCanvas::nodeAt(const QPoint &point) const
{
    const auto &rows = m_model.visibleRows();
    const int at = (point.y() + verticalScrollBar()->value()) / rowHeight();
    // The test on y itself is needed because integer division rounds towards zero: with no
    // scrolling and rows of 24, y = -5 would give row 0. With the list scrolled it also keeps
    // points above the viewport from hitting rows that are out of sight.
    if (point.y() < 0 || at < 0 || at >= rows.size())
        return -1;
    return rows.at(at);
}

int JsonTreeCanvas::cursorNode() const
{
    const auto &rows = m_model.visibleRows();
    if (rows.isEmpty())
        return -1;
    // Bounded here as well as in refresh(), since the model may have been folded to fewer rows
    // since the cursor was last set.
    return rows.at(qBound(0, m_cursorRow, int(rows.size()) - 1));
}

void JsonTreeCanvas::refresh()
{
    const auto &rows = m_model.visibleRows();
    // The cursor keeps its row number and not its node, so after a fold above it it can stand on
    // another node. With 10 rows and the cursor on 9, a fold that leaves 4 rows moves it to 3.
    m_cursorRow = qBound(0, m_cursorRow, qMax(0, int(rows.size()) - 1));
    updateScrollRange();
    viewport()->update();
}

void JsonTreeCanvas::updateScrollRange()
{
    const int total = int(m_model.visibleRows().size()) * rowHeight();
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(rowHeight());
    // The range ends where the last row touches the bottom: 100 rows of 24 in a viewport of 600
    // give 0 to 1800. Content shorter than the viewport gives 0 to 0, and the bar pulls its value
    // into the new range by itself.
    verticalScrollBar()->setRange(0, qMax(0, total - viewport()->height()));
}

void JsonTreeCanvas::scrollToNode(int node)
{
    const qsizetype at = m_model.visibleRows().indexOf(node);
    if (at < 0)
        return;
    // The cursor moves along, so the keys carry on from the node jumped to.
    m_cursorRow = int(at);
    const int top = int(at) * rowHeight();
    // With rows of 24 and a viewport of 600, row 50 has its top at 1200 and the value becomes 1200
    // - 180 = 1020. Near either end the bar limits the value, and the row then sits higher or
    // lower than 0.3.
    verticalScrollBar()->setValue(top - int(0.3 * viewport()->height()));
    viewport()->update();
}

void JsonTreeCanvas::moveCursor(int step)
{
    const auto &rows = m_model.visibleRows();
    if (rows.isEmpty())
        return;
    m_cursorRow = qBound(0, m_cursorRow + step, int(rows.size()) - 1);
    const int top = m_cursorRow * rowHeight();
    auto *bar = verticalScrollBar();
    // Scrolls only as far as needed to bring the whole row into sight; a row already in full view
    // leaves the bar alone.
    if (top < bar->value())
        bar->setValue(top);
    else if (top + rowHeight() > bar->value() + viewport()->height())
        bar->setValue(top + rowHeight() - viewport()->height());
    viewport()->update();
}

void JsonTreeCanvas::copyNode(int node)
{
    // The node must be a valid index, as nodeAt() and cursorNode() give once -1 is ruled out. A
    // header copies its whole subtree, folded or not.
    const wire::Json &value = *m_model.node(node).value;
    // Every value this tree holds writes as JSON; a text comes with its quotes.
    const QString text = QString::fromUtf8(devtools::jsonText(value, 2));
    QGuiApplication::clipboard()->setText(text);
    GlobalBanner::showInfoBanner(QStringLiteral("Copied to clipboard"));
}

QRect JsonTreeCanvas::copyButtonRect(const QRect &row) const
{
    // Painting and the press test both take the icon's place from here, so the two cannot drift
    // apart.
    return QRect(row.right() - kCopySide - 8, row.top() + (row.height() - kCopySide) / 2, kCopySide,
        kCopySide);
}

void JsonTreeCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const ColorTheme &colors = themeColors();
    const auto &rows = m_model.visibleRows();
    const int height = rowHeight();
    const int scroll = verticalScrollBar()->value();
    const int first = scroll / height;
    // Includes the row cut by the bottom edge. Without rows this is -1 and the loop below does not
    // run.
    const int last = qMin(int(rows.size()) - 1, (scroll + viewport()->height()) / height);
    const int currentMatch = m_model.currentMatchNode();
    const QColor hoverTint = ColorUtils::withEmphasis(colors.onBackground, Emphasis::focus);

    // A header under the pointer tints its whole member.
    int blockStart = -1;
    int blockEnd = -1;
    if (m_hovered >= 0 && m_model.isHeader(m_hovered)) {
        blockStart = m_hovered;
        // A subtree is an unbroken run of indices, so one range test per row tells whether it
        // belongs to the hovered header. With no such header both ends stay -1 and the test
        // matches nothing.
        blockEnd = m_model.node(m_hovered).end;
    }

    QFont plain = font();
    QFont strong = font();
    strong.setWeight(QFont::DemiBold);
    const QFontMetrics strongMetrics(strong);
    const QFontMetrics plainMetrics(plain);

    for (int r = qMax(0, first); r <= last; ++r) {
        const int node = rows.at(r);
        const auto &n = m_model.node(node);
        const QRect row(0, r * height - scroll, viewport()->width(), height);

        // The order decides the colour: the current match is also in the set of matches and must
        // be tested first, and both win over the hover tint. A row that fits no case keeps an
        // invalid colour and is not filled.
        QColor fill;
        if (node == currentMatch)
            fill = FixedColors::peach;
        else if (m_model.isMatch(node))
            fill = FixedColors::sand;
        else if (node >= blockStart && node < blockEnd)
            fill = hoverTint;
        else if (node == m_hovered)
            fill = hoverTint;
        if (fill.isValid())
            painter.fillRect(row, fill);

        // The guide lines of the levels above.
        painter.setPen(colors.border);
        // One line per ancestor level: a node of depth 2 gets lines at x = 8 + 5 = 13 and 24 + 5 =
        // 29.
        for (int d = 0; d < n.depth; ++d) {
            const int x = indentOf(d) + 5;
            painter.drawLine(x, row.top(), x, row.bottom());
        }

        int x = indentOf(n.depth);
        const bool header = m_model.isHeader(node);
        if (header) {
            paintKitIcon(painter, QRectF(x - 2, row.top() + (height - 14) / 2.0, 14, 14),
                m_model.isExpanded(node) ? KitIcon::expandMore : KitIcon::chevronRight,
                colors.onBackgroundMedium);
        }
        // The arrow's width is skipped on rows without an arrow too, so labels of one level line
        // up.
        x += 14;
        const QString label = n.label + u':';
        painter.setFont(strong);
        painter.setPen(colors.onBackground);
        // Centres the text by its ascent and descent: a height of 24 with ascent 12 and descent 4
        // puts the baseline 16 below the row's top, leaving 4 free above and below.
        const int baseline
            = row.top() + (height + strongMetrics.ascent() - strongMetrics.descent()) / 2;
        painter.drawText(x, baseline, label);
        x += strongMetrics.horizontalAdvance(label);

        // Stays empty for an object, which shows its label alone; an array shows its count, such
        // as [3]. An empty text draws nothing either.
        QString value;
        if (n.kind == JsonTreeModel::Kind::array)
            value = u'[' + QString::number(n.childCount) + u']';
        else if (n.kind == JsonTreeModel::Kind::scalar)
            value = JsonTreeModel::valueText(*n.value);
        if (!value.isEmpty()) {
            painter.setFont(plain);
            painter.setPen(FixedColors::copper);
            // Leaves the copy icon's place free on each row, so the text does not run under the
            // icon when it appears on hover.
            const int room = row.right() - kCopySide - 16 - x;
            // One line: a long text is cut at the row's end.
            const QString shown = plainMetrics.elidedText(
                value.left(2000).replace(u'\n', u' '), Qt::ElideRight, room);
            painter.drawText(x + plainMetrics.horizontalAdvance(u' '), baseline, shown);
        }

        const bool cursor = hasFocus() && r == m_cursorRow;
        if (node == m_hovered || cursor)
            paintKitIcon(
                painter, copyButtonRect(row), KitIcon::contentCopy, colors.onBackgroundMedium);
        if (cursor) {
            painter.setPen(QPen(colors.focusedBorder(), 2));
            painter.setBrush(Qt::NoBrush);
            // Pulled in by one pixel so that the pen, 2 wide, stays inside the row and is not left
            // half on its neighbours.
            painter.drawRect(row.adjusted(1, 1, -1, -1));
        }
    }
}

void JsonTreeCanvas::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

bool JsonTreeCanvas::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        const auto *move = static_cast<QMouseEvent *>(event);
        const int node = nodeAt(move->position().toPoint());
        if (node != m_hovered) {
            // Repaints only when the pointer reaches another node, not on each pixel it moves.
            // Moves arrive without a pressed button because the constructor turned on mouse
            // tracking for the viewport.
            m_hovered = node;
            viewport()->update();
        }
        viewport()->setCursor(
            node >= 0 && m_model.isHeader(node) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void JsonTreeCanvas::mouseMoveEvent(QMouseEvent *event)
{
    QAbstractScrollArea::mouseMoveEvent(event);
}

void JsonTreeCanvas::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    const int node = nodeAt(point);
    if (node < 0 || event->button() != Qt::LeftButton)
        return;
    // Taken before the toggle below and still right after it: folding or unfolding a header
    // changes only the rows beneath it.
    m_cursorRow = int(m_model.visibleRows().indexOf(node));
    const QRect row = rowRect(node);
    // The icon's target is 4 pixels larger on each side and is tested first, so copying a header
    // does not fold it as well.
    if (copyButtonRect(row).adjusted(-4, -4, 4, 4).contains(point)) {
        copyNode(node);
    } else if (m_model.isHeader(node)) {
        m_model.toggle(node);
        refresh();
    }
    viewport()->update();
}

void JsonTreeCanvas::leaveEvent(QEvent *event)
{
    // Without this the row last pointed at would keep its tint and copy icon after the pointer has
    // left.
    m_hovered = -1;
    viewport()->update();
    QAbstractScrollArea::leaveEvent(event);
}

void JsonTreeCanvas::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The cursor's frame and its copy icon are painted only with focus, so gaining or losing it
    // needs a repaint.
    viewport()->update();
}

void JsonTreeCanvas::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

JsonView::JsonView(wire::JsonObject body, QWidget *parent)
    : QWidget(parent)
    , m_model(std::make_unique<JsonTreeModel>(std::move(body)))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto *toolbar = new QHBoxLayout;
    toolbar->setSpacing(8);
    toolbar->addWidget(
        new GlobalButtonText({ .label = QStringLiteral("Expand all") }, [this] { expandAll(); }));
    toolbar->addWidget(new GlobalButtonText(
        { .label = QStringLiteral("Collapse all") }, [this] { collapseAll(); }));
    toolbar->addStretch(1);
    m_search = new GlobalTextFieldWidget({ .hintText = QStringLiteral("Search") });
    // 220 wide where there is room; narrower before the toolbar is cut.
    m_search->setMaximumWidth(220);
    m_search->setMinimumWidth(120);
    m_search->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_search->lineEdit()->setAccessibleName(QStringLiteral("Search"));
    toolbar->addWidget(m_search, 1);
    m_counter = new QLabel;
    m_counter->setTextFormat(Qt::PlainText);
    setTextStyle(m_counter, TextStyleRole::bodyMedium);
    toolbar->addWidget(m_counter);
    m_previous = new KitIconButton(KitIcon::arrowUpward, 20, false, [this] { previousMatch(); });
    m_previous->setAccessibleName(QStringLiteral("Previous match"));
    m_next = new KitIconButton(KitIcon::arrowDownward, 20, false, [this] { nextMatch(); });
    m_next->setAccessibleName(QStringLiteral("Next match"));
    toolbar->addWidget(m_previous);
    toolbar->addWidget(m_next);
    layout->addLayout(toolbar);

    m_tree = new JsonTreeCanvas(*m_model);
    layout->addWidget(m_tree, 1);

    // The search runs on every change of the field's value, its caret too:
    // moving the caret makes the first match current again.
    connect(m_search->lineEdit(), &QLineEdit::textChanged, this, [this] { onSearchChanged(); });
    connect(m_search->lineEdit(), &QLineEdit::cursorPositionChanged, this,
        [this] { onSearchChanged(); });
    addKeyHandler(m_search->lineEdit(), [this](const QKeyEvent &event) {
        if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
            return KeyResult::ignored;
        if (keyEventKind(event) != KeyEventKind::down)
            return KeyResult::ignored;
        // Enter on the keypad carries the keypad flag; without dropping it, neither comparison
        // below would match.
        const auto modifiers = event.modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::ShiftModifier)
            previousMatch();
        else if (modifiers == Qt::NoModifier)
            nextMatch();
        else
            return KeyResult::ignored;
        return KeyResult::handled;
    });
    // The field is still empty here, so this hides the counter and both arrows until something is
    // typed.
    renderToolbar();
}

JsonView::~JsonView() = default;

void JsonView::expandAll()
{
    m_model->expandAll();
    m_tree->refresh();
}

void JsonView::collapseAll()
{
    m_model->collapseAll();
    m_tree->refresh();
}

void JsonView::nextMatch()
{
    if (m_model->matches().isEmpty())
        return;
    m_model->nextMatch();
    renderToolbar();
    // Must come before scrollToNode(): the next match may lie beyond the old scroll range, and the
    // bar would cut the jump short.
    m_tree->refresh();
    m_tree->scrollToNode(m_model->currentMatchNode());
}

void JsonView::previousMatch()
{
    if (m_model->matches().isEmpty())
        return;
    m_model->previousMatch();
    renderToolbar();
    m_tree->refresh();
    m_tree->scrollToNode(m_model->currentMatchNode());
}

void JsonView::onSearchChanged()
{
    m_model->setSearch(m_search->lineEdit()->text());
    renderToolbar();
    // The search may have forced parents open, or closed those of the last search, so the rows and
    // the range are renewed before the jump. With no match the list stays where it is scrolled.
    m_tree->refresh();
    if (!m_model->matches().isEmpty())
        m_tree->scrollToNode(m_model->currentMatchNode());
}

void JsonView::renderToolbar()
{
    // Visibility follows the text and the enabled state follows the matches: a search without a
    // hit shows "0 / 0" beside two disabled arrows.
    const bool searching = !m_search->lineEdit()->text().isEmpty();
    const bool any = !m_model->matches().isEmpty();
    m_counter->setVisible(searching);
    m_previous->setVisible(searching);
    m_next->setVisible(searching);
    m_counter->setText(m_model->counterText());
    m_previous->setEnabled(any);
    m_next->setEnabled(any);
}
