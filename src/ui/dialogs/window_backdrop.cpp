#include "ui/dialogs/window_backdrop.h"

#include "l10n/localizations.h"
#include "ui/theme/app_theme.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

QList<WindowBackdrop *> &allBackdrops()
{
    static QList<WindowBackdrop *> backdrops;
    return backdrops;
}

// Where the window beneath can show around a panel: all of the window but
// the panel's inside, a corners' radius in from its edges (what the rounded
// corners cut out lies in that band). Four bands: above, below, and the two
// sides between them; one for the whole window when the panel leaves no
// inside.
QList<QRect> backdropBands(QSize window, const QRect &panel, int radius)
{
    const QRect all(QPoint(0, 0), window);
    const QRect inside = panel.adjusted(radius, radius, -radius, -radius).intersected(all);
    if (inside.isEmpty())
        return { all };
    QList<QRect> bands {
        QRect(0, 0, all.width(), inside.top()),
        QRect(0, inside.bottom() + 1, all.width(), all.height() - inside.bottom() - 1),
        QRect(0, inside.top(), inside.left(), inside.height()),
        QRect(inside.right() + 1, inside.top(), all.width() - inside.right() - 1, inside.height()),
    };
    bands.removeIf([](const QRect &band) { return band.isEmpty(); });
    return bands;
}

} // namespace

WindowBackdrop::WindowBackdrop(QColor veil, std::function<void(const QRect &)> onPartChanged)
    : m_veil(veil)
    , m_onPartChanged(std::move(onPartChanged))
{
    allBackdrops() << this;
}

WindowBackdrop::~WindowBackdrop()
{
    allBackdrops().removeOne(this);
}

void WindowBackdrop::clear()
{
    m_pieces.clear();
    m_size = QSize();
    m_window = nullptr;
}

void WindowBackdrop::keepAround(
    QWidget *window, QSize size, const QRect &panel, int radius, bool anew)
{
    // The window beneath as it stands: painted by the covering window
    // itself, it shows the same with or without a compositor (a see-through
    // window is drawn black where none runs: Xvfb, kiosk tills). A window
    // under a modal one takes no input, so what it shows when the covering
    // window opens is what the copy needs. Only the part the panel leaves to
    // show is kept: a full-size dialog shows its edges.
    anew = anew || m_size != size || m_window != window;
    const QList<QRect> bands = backdropBands(size, panel, radius);
    QList<QRect> kept;
    for (const Piece &piece : std::as_const(m_pieces))
        kept << piece.area;
    if (!anew && kept == bands)
        return;
    // Marked first: the grab can send the window the move and resize
    // events that keep the copy again.
    m_size = size;
    m_window = window;
    const QList<Piece> before = anew ? QList<Piece> {} : m_pieces;
    m_pieces.clear();
    for (const QRect &band : bands)
        m_pieces << Piece { band, {} };
    QRegion uncovered;
    for (const QRect &band : bands)
        uncovered += band;
    for (const Piece &piece : before)
        uncovered -= piece.area;
    // Taken whole and cut, as the whole copy was taken: the bands hold the
    // pixels a whole copy held. A panel that only grew needs nothing of
    // the window.
    QPixmap whole;
    if (before.isEmpty() || !uncovered.isEmpty()) {
        whole = window->grab();
        if (m_veil.alpha() > 0) {
            QPainter painter(&whole);
            painter.fillRect(QRect(QPoint(0, 0), whole.deviceIndependentSize().toSize()), m_veil);
        }
    }
    const qreal ratio
        = whole.isNull() ? before.first().pixels.devicePixelRatio() : whole.devicePixelRatio();
    QList<Piece> next;
    for (const QRect &band : bands) {
        const QRect inPixels(
            (QPointF(band.topLeft()) * ratio).toPoint(), (QSizeF(band.size()) * ratio).toSize());
        QPixmap pixels = whole.isNull() ? QPixmap(inPixels.size()) : whole.copy(inPixels);
        if (whole.isNull()) {
            pixels.setDevicePixelRatio(ratio);
            pixels.fill(Qt::transparent);
        }
        // Where this copy already showed the window, it goes on showing
        // what it showed: the panel only uncovered the rest.
        if (!before.isEmpty()) {
            QPainter painter(&pixels);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.translate(-band.topLeft());
            for (const Piece &piece : before) {
                const QRect both = piece.area.intersected(band);
                if (both.isEmpty() || piece.pixels.isNull())
                    continue;
                painter.setClipRect(both);
                painter.drawPixmap(piece.area.topLeft(), piece.pixels);
            }
        }
        next << Piece { band, pixels };
    }
    whole = QPixmap();
    QList<QRect> now;
    for (const Piece &piece : std::as_const(m_pieces))
        now << piece.area;
    // A keeping the grab set off has kept what it needs itself.
    if (now == bands)
        m_pieces = next;
}

QRegion WindowBackdrop::area() const
{
    QRegion area;
    for (const Piece &piece : m_pieces)
        area += piece.area;
    return area;
}

QPixmap WindowBackdrop::copy(const QRect &area) const
{
    if (m_pieces.isEmpty() || area.isEmpty())
        return {};
    const qreal ratio = m_pieces.first().pixels.devicePixelRatio();
    QPixmap shown((QSizeF(area.size()) * ratio).toSize());
    shown.setDevicePixelRatio(ratio);
    shown.fill(Qt::transparent);
    QPainter painter(&shown);
    // Written through, so that a part reads as it is kept.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    paint(painter, -area.topLeft());
    return shown;
}

void WindowBackdrop::paint(QPainter &painter, QPoint origin) const
{
    for (const Piece &piece : m_pieces) {
        if (!piece.pixels.isNull())
            painter.drawPixmap(piece.area.topLeft() + origin, piece.pixels);
    }
}

void WindowBackdrop::takeIn(const QRect &area, const QPixmap &part)
{
    for (Piece &piece : m_pieces) {
        const QRect both = piece.area.intersected(area);
        if (both.isEmpty() || piece.pixels.isNull())
            continue;
        QPainter painter(&piece.pixels);
        painter.translate(-piece.area.topLeft());
        painter.setClipRect(both);
        painter.drawPixmap(area.topLeft(), part);
        if (m_veil.alpha() > 0)
            painter.fillRect(both, m_veil);
    }
}

void WindowBackdrop::partChanged(const QWidget *window, const QRect &area)
{
    // A copy told may take its part and pass it on to those kept of its own
    // window, which can end or start others: each is asked while it is there.
    const QList<WindowBackdrop *> all = allBackdrops();
    for (WindowBackdrop *backdrop : all) {
        if (!allBackdrops().contains(backdrop))
            continue;
        if (!backdrop->m_pieces.isEmpty() && backdrop->m_window == window
            && backdrop->m_onPartChanged)
            backdrop->m_onPartChanged(area);
    }
}

WindowFollower::WindowFollower(
    QWidget *cover, std::function<void()> place, std::function<void()> takeAgain)
    : m_cover(cover)
    , m_place(std::move(place))
    , m_takeAgain(std::move(takeAgain))
{
}

void WindowFollower::follow(QWidget *window)
{
    if (m_window != window) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = window;
        if (m_window)
            m_window->installEventFilter(this);
    }
    // A look change repaints the window beneath, and a language change
    // writes every text of it anew: a copy kept from before showed the
    // old page in the old language.
    if (!m_lookChanged)
        m_lookChanged = connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
            [this] { takeAgainSoon(); });
    if (!m_languageChanged)
        m_languageChanged = connect(&Localization::instance(), &Localization::languageChanged, this,
            [this] { takeAgainSoon(kRoundsForALanguage); });
}

void WindowFollower::stop()
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = nullptr;
    disconnect(m_lookChanged);
    disconnect(m_languageChanged);
}

bool WindowFollower::eventFilter(QObject *watched, QEvent *event)
{
    // A filter hears of a new size before the window's layout does: what it
    // shows laid out at that size is taken once it has been.
    if (watched == m_window && m_cover->isVisible()
        && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        m_place();
        if (event->type() == QEvent::Resize)
            takeAgainSoon();
    }
    return QObject::eventFilter(watched, event);
}

void WindowFollower::takeAgainSoon(int rounds)
{
    m_rounds = std::max(m_rounds, rounds);
    if (m_again)
        return;
    m_again = true;
    // Queued behind what the change posted and behind the answers of the
    // widgets told of it before the cover.
    QMetaObject::invokeMethod(
        this, [this] { takeAgainNow(); }, Qt::QueuedConnection);
}

void WindowFollower::takeAgainNow()
{
    // A round more where the window's answer is queued in turn (a page
    // made again in the new language).
    if (--m_rounds > 0) {
        QMetaObject::invokeMethod(
            this, [this] { takeAgainNow(); }, Qt::QueuedConnection);
        return;
    }
    m_again = false;
    if (!m_cover->isVisible() || !m_window)
        return;
    // A text changed lays its row out again only when the posted layout
    // request comes: taken before that, the copy showed the new words in
    // the old words' room, cut and over their neighbours.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (m_cover->isVisible() && m_window)
        m_takeAgain();
}
