#include "features/paging/painted_list_rows.h"

#include "device/app_sizes_scaler.h"
#include "features/paging/global_list_item.h"
#include "ui/display/images_and_logos.h"
#include "ui/lists/painted_list_body.h"
#include "ui/theme/app_theme.h"

#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QTextStream>
#include <QWidget>

#include <algorithm>

namespace {
int g_deferrals = 0;
constexpr qsizetype kMostFrames = 32;
// Pictures pushed out whose memory is kept for the next ones: a fresh
// buffer of a row's size costs more to touch than to fill.
constexpr qsizetype kMostSpares = 4;

// Everything of a row's data that changes how its frame looks; rows with
// the same key share one frame picture.
QString frameKey(const GlobalListItem &row, QSize size, bool focused, qreal ratio)
{
    const GlobalListItem::Args &a = row.args();
    const auto &c = themeColors();
    QString key;
    QTextStream s(&key);
    s << size.width() << 'x' << size.height() << '@' << ratio << '*'
      << AppSizesScaler::instance().factor() << (focused ? 'F' : '-') << a.selectable
      << a.selectionLocked << (a.selection.value_or(Qt::Unchecked) != Qt::Unchecked)
      << a.checkboxGap << '/' << a.actionSpacing << a.forwardArrow
      << (a.expandable && bool(a.onExpandToggle)) << a.expanded << a.greyed << '#'
      << row.background().rgba() << '#' << c.focusedBorder().rgba() << '#' << c.onSurface.rgba()
      << '#' << c.ink.rgba();
    for (const GlobalListItemAction &action : a.actions) {
        s << '|' << action.label << ':' << (action.icon ? int(*action.icon) : -1) << ':'
          << (action.shortcut ? action.shortcut->label() : QString()) << ':' << action.disabled
          << action.destructive << bool(action.onPressed) << ':'
          << (action.options ? int(action.options->items.size()) : -1);
    }
    s.flush();
    return key;
}

// Gives each label of the body the colour the row's "QLabel { color }"
// rule gives it, in its own palette: a style sheet over the bodies made
// every widget of every row match its rules anew, about a fifth of the time
// a row took. A label with a colour of its own keeps it, as under the rule.
// False, and nothing changed, when a widget of the body sets a style sheet
// or palette of its own that such a rule would meet otherwise: that body
// takes the rule itself.
bool colourLabels(QWidget *body, const QColor &text)
{
    QList<QWidget *> widgets = body->findChildren<QWidget *>();
    widgets << body;
    QList<QLabel *> labels;
    for (QWidget *widget : widgets) {
        auto *label = qobject_cast<QLabel *>(widget);
        const bool ownPalette = widget->testAttribute(Qt::WA_SetPalette);
        const QString sheet = widget->styleSheet();
        if (label && !ownPalette && sheet.contains(u"color"))
            continue;
        if (ownPalette || !sheet.isEmpty())
            return false;
        if (label)
            labels << label;
    }
    for (QLabel *label : labels) {
        QPalette palette = label->palette();
        for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
            for (const auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
                palette.setColor(group, role, text);
        }
        label->setPalette(palette);
    }
    return true;
}

// Where the row's layout puts a body in the room the frame leaves for it:
// all of it, unless the body will not grow, which stands centred at its
// size, as a box layout places a widget without an alignment.
QRect bodyPlace(QWidget *body, const QRect &room)
{
    const QSizePolicy policy = body->sizePolicy();
    QSize most = body->maximumSize();
    const bool wide = policy.horizontalPolicy() & QSizePolicy::GrowFlag;
    const bool tall = policy.verticalPolicy() & QSizePolicy::GrowFlag;
    if (!wide || !tall) {
        const QSize hint
            = body->sizeHint().expandedTo(body->minimumSizeHint()).expandedTo(body->minimumSize());
        if (!wide && most.width() == QWIDGETSIZE_MAX)
            most.setWidth(hint.width());
        if (!tall && most.height() == QWIDGETSIZE_MAX)
            most.setHeight(hint.height());
    }
    const QSize size = room.size().boundedTo(most);
    return { room.x() + (room.width() - size.width()) / 2,
        room.y() + (room.height() - size.height()) / 2, size.width(), size.height() };
}

// A body refilled with another row's texts has its layouts' requests
// still posted; it is drawn at once, so they are carried out now, the
// innermost first, as each may change what its parent's layout asks for.
void settleLayouts(QWidget *body)
{
    QList<QWidget *> widgets { body };
    widgets << body->findChildren<QWidget *>();
    for (auto at = widgets.crbegin(); at != widgets.crend(); ++at) {
        if (QLayout *layout = (*at)->layout())
            layout->activate();
    }
}
} // namespace

bool colourListBodyLabels(QWidget *body, bool greyed)
{
    return colourLabels(body, listItemBodyTextColor(greyed));
}

ListItemFrameDeferral::ListItemFrameDeferral()
{
    ++g_deferrals;
}

ListItemFrameDeferral::~ListItemFrameDeferral()
{
    --g_deferrals;
}

bool ListItemFrameDeferral::active()
{
    return g_deferrals > 0;
}

ListItemFrameDeferral::Lifted::Lifted()
    : m_held(g_deferrals)
{
    g_deferrals = 0;
}

ListItemFrameDeferral::Lifted::~Lifted()
{
    g_deferrals = m_held;
}

QWidget *makeOffstageWindow(const QString &objectName)
{
    auto *stage = new QWidget(nullptr,
        Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
            | Qt::WindowTransparentForInput);
    stage->setObjectName(objectName);
    stage->setAttribute(Qt::WA_DontShowOnScreen);
    stage->setAttribute(Qt::WA_ShowWithoutActivating);
    stage->setAttribute(Qt::WA_TransparentForMouseEvents);
    stage->setFocusPolicy(Qt::NoFocus);
    // Its own size is what a repaint of it would touch; what it holds is
    // laid out at the rows' sizes and drawn by render(), which does not
    // clip to it.
    stage->setGeometry(-30000, 0, 1, 1);
    return stage;
}

PaintedListRows::PaintedListRows(QWidget *owner, RowBuilder build, int keptPictures)
    : m_build(std::move(build))
    , m_kept(keptPictures)
    , m_owner(owner)
{
    // Laid out as shown widgets, out of the focus chain, in a window of
    // their own that is never put on screen: rendering a shown widget first
    // settles the pending moves and resizes of its whole window, which
    // inside a dialog is every widget of the dialog, once for each picture.
    m_offstage = makeOffstageWindow(QStringLiteral("paintedListRowsStage"));
    followOwnersLook();
    m_offstage->show();
}

PaintedListRows::~PaintedListRows()
{
    forgetAll();
    delete m_offstage.data();
}

void PaintedListRows::followOwnersLook()
{
    // What the rows would inherit inside the owner: its palette (the
    // dialog's surface among it) and its font.
    if (!m_owner || !m_offstage)
        return;
    if (m_offstage->palette() != m_owner->palette())
        m_offstage->setPalette(m_owner->palette());
    if (m_offstage->font() != m_owner->font())
        m_offstage->setFont(m_owner->font());
}

QWidget *PaintedListRows::bodyHost(bool greyed, bool sheeted)
{
    QPointer<QWidget> &host = m_hosts[(greyed ? 1 : 0) + (sheeted ? 2 : 0)];
    if (!host && m_offstage) {
        host = new QWidget(m_offstage);
        // For a body whose own widgets set style sheets or palettes, the
        // row's rule itself, on the host: once per list, not once per row.
        if (sheeted)
            host->setStyleSheet(listItemBodyLabelSheet(greyed));
        host->setGeometry(0, 0, 4000, 400);
        host->show();
    }
    return host;
}

const PaintedListRows::Frame &PaintedListRows::frameFor(
    const GlobalListItem &row, QSize size, bool focused, qreal ratio)
{
    const QString key = frameKey(row, size, focused, ratio);
    if (auto found = m_frames.constFind(key); found != m_frames.cend())
        return *found;
    // A list holds a few frames at one size; a window resized by hand makes
    // one set per width it passes, of which only the last is still wanted.
    if (m_frames.size() >= kMostFrames)
        m_frames.clear();
    // The frame as a whole row draws it, with an empty stand-in where the
    // body goes: so the frame is what the row widget shows, by construction.
    GlobalListItem::Args args = row.args();
    auto *placeholder = new QWidget;
    args.body = placeholder;
    args.expandedContent = nullptr;
    args.autofocus = false;
    for (GlobalListItemAction &action : args.actions)
        action.autofocus = false;
    std::unique_ptr<GlobalListItem> made(new GlobalListItem(std::move(args), m_offstage));
    made->setFocusPolicy(Qt::NoFocus);
    for (auto *child : made->findChildren<QWidget *>())
        child->setFocusPolicy(Qt::NoFocus);
    made->resize(size);
    made->show();
    made->setFocusLook(focused);
    Frame frame;
    frame.image = QPixmap(size * ratio);
    frame.image.setDevicePixelRatio(ratio);
    frame.image.fill(Qt::transparent);
    // Through an image of the row's own size: the stand-in's place among
    // its siblings must not move the drawing.
    made->render(&frame.image, QPoint(), QRegion(), QWidget::DrawChildren);
    frame.body = QRect(placeholder->mapTo(made.get(), QPoint(0, 0)), placeholder->size());
    return *m_frames.insert(key, std::move(frame));
}

PaintedListRows::Waiting::~Waiting()
{
    delete body.data();
}

bool PaintedListRows::holds(int row, QSize size, bool focused, qreal ratio) const
{
    const auto found = m_pictures.constFind(row);
    return found != m_pictures.cend() && found->focused == focused
        && found->image.devicePixelRatio() == ratio
        && found->image.deviceIndependentSize().toSize() == size;
}

QPixmap PaintedListRows::picture(int row, QSize size, bool focused, qreal ratio)
{
    if (holds(row, size, focused, ratio)) {
        // Drawn again: the last to be let go of, so that a list keeping
        // about a screen of pictures does not let go of those on screen.
        if (m_order.size() > 1 && m_order.constLast() != row) {
            m_order.removeOne(row);
            m_order << row;
        }
        return m_pictures.value(row).image;
    }
    followOwnersLook();
    Waiting made;
    bool refilled = false;
    if (auto waiting = m_waiting.find(row); waiting != m_waiting.end()) {
        // A body whose picture still loads is drawn again, not made again
        // (a failed picture would be asked for anew on every paint).
        made = std::move(waiting->second);
        m_waiting.erase(waiting);
    } else if (m_reused && m_reused->row && m_reused->body && m_refill
        && m_refill(m_reused->row.get(), row)) {
        made = std::move(*m_reused);
        m_reused.reset();
        refilled = true;
    } else {
        const ListItemFrameDeferral deferred;
        made.row.reset(m_build(row));
        if (made.row)
            made.body = made.row->args().body;
    }
    if (!made.row)
        return {};
    const Frame &frame = frameFor(*made.row, size, focused, ratio);
    QPixmap image = spareFor(frame.image);
    bool loading = false;
    if (const auto &painted = made.row->args().paintedBody; painted && !made.body) {
        // Drawn from its data; a body with parts only its widgets draw is
        // made as widgets and drawn from them, as one without a drawing.
        QPainter painter(&image);
        if (!painted->paint(painter, frame.body)) {
            painter.end();
            made.body = painted->build();
            made.body->setParent(made.row.get());
        }
    }
    if (QWidget *body = made.body) {
        // A refilled body keeps the host and the label colours it was
        // given when it was made: the refill changes texts, not the row's kind.
        if (!refilled) {
            const bool greyed = made.row->args().greyed;
            const bool sheeted = !colourLabels(body, listItemBodyTextColor(greyed));
            if (QWidget *host = bodyHost(greyed, sheeted); host && body->parentWidget() != host)
                body->setParent(host);
        } else {
            settleLayouts(body);
        }
        const QRect place = bodyPlace(body, frame.body);
        body->setGeometry(QRect(QPoint(), place.size()));
        body->show();
        QPainter painter(&image);
        body->render(&painter, place.topLeft(), QRegion(), QWidget::DrawChildren);
        painter.end();
        for (auto *picture : body->findChildren<GlobalImageWidget *>()) {
            if (picture->status() != GlobalImageWidget::Status::loading)
                continue;
            loading = true;
            QObject::connect(
                picture, &GlobalImageWidget::statusChanged, body,
                [this, row] {
                    m_pictures.remove(row);
                    if (m_onChanged)
                        m_onChanged();
                },
                Qt::QueuedConnection);
        }
    }
    if (loading) {
        m_waiting[row] = std::move(made);
    } else if (m_refill && made.body && made.body->parentWidget() != made.row.get()) {
        // The row kept for the next picture; the one kept before goes.
        m_reused.reset();
        m_reused.emplace(std::move(made));
    }
    m_pictures.insert(row, { image, focused });
    m_order.removeOne(row);
    m_order << row;
    while (m_order.size() > m_kept) {
        const int oldest = m_order.takeFirst();
        QPixmap dropped = m_pictures.take(oldest).image;
        m_waiting.erase(oldest);
        // Held by nobody else, its memory takes the next picture.
        if (dropped.isDetached() && m_spares.size() < kMostSpares)
            m_spares << std::move(dropped);
    }
    return image;
}

QPixmap PaintedListRows::spareFor(const QPixmap &frame)
{
    for (qsizetype i = 0; i < m_spares.size(); ++i) {
        QPixmap &spare = m_spares[i];
        if (spare.size() != frame.size() || spare.devicePixelRatio() != frame.devicePixelRatio())
            continue;
        QPixmap image = std::move(spare);
        m_spares.removeAt(i);
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(0, 0, frame);
        return image;
    }
    // A copy of the frame's memory, written to first by the body's paint.
    return frame;
}

void PaintedListRows::forget(int row)
{
    m_pictures.remove(row);
    m_order.removeOne(row);
}

void PaintedListRows::setPicturesKept(int kept)
{
    m_kept = std::max(1, kept);
    while (m_order.size() > m_kept) {
        const int oldest = m_order.takeFirst();
        m_pictures.remove(oldest);
        m_waiting.erase(oldest);
    }
}

void PaintedListRows::renumber(const std::function<int(int row)> &newRowOf)
{
    // A row's picture that still loads content is made again: its waiting
    // body answers under its old row.
    for (const auto &[row, waiting] : m_waiting)
        m_pictures.remove(row);
    m_waiting.clear();
    QHash<int, Picture> moved;
    moved.reserve(m_pictures.size());
    QList<int> order;
    order.reserve(m_order.size());
    for (const int row : std::as_const(m_order)) {
        const auto found = m_pictures.constFind(row);
        if (found == m_pictures.cend())
            continue;
        const int to = newRowOf(row);
        if (to < 0 || moved.contains(to))
            continue;
        moved.insert(to, *found);
        order << to;
    }
    m_pictures = std::move(moved);
    m_order = std::move(order);
}

void PaintedListRows::forgetAll()
{
    m_reused.reset();
    m_spares.clear();
    m_pictures.clear();
    m_order.clear();
    m_waiting.clear();
}

void PaintedListRows::forgetFrames()
{
    forgetAll();
    m_frames.clear();
    for (QPointer<QWidget> &host : m_hosts) {
        delete host;
        host = nullptr;
    }
}
