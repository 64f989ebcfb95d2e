#pragma once
// What a window laid over another shows of the one beneath: a copy of the
// window under it, with a colour laid over it (the kit dialog's veil, or
// none), kept only where the window above leaves it to show: beside a
// panel and in a band of the panel's corner radius inside its edges.
//
// A window that covers its caller's window this way gets every press,
// beside its panel too, where the window beneath (blocked by a modal one)
// would get none: that is how a tap outside reaches it. Parts of the window
// beneath that go on changing while it is covered (the app bar's clock)
// say so through partChanged, and every copy kept of that window hears it.

#include <QColor>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <functional>

class QPainter;
class QWidget;

class WindowBackdrop {
public:
    // veil: laid over the copy; a transparent one keeps the window as it shows.
    // onPartChanged: told the area (in the window's coordinates) of a part
    // of the window that has changed, while a copy is kept.
    WindowBackdrop(QColor veil, std::function<void(const QRect &area)> onPartChanged);
    ~WindowBackdrop();
    WindowBackdrop(const WindowBackdrop &) = delete;
    WindowBackdrop &operator=(const WindowBackdrop &) = delete;

    // Keeps the copy of window where panel (in the covering window, of the
    // size given) leaves it to show. Taken of the window anew when anew is
    // set or the size changed; otherwise what was kept goes on showing what
    // it showed, and only what the panel newly uncovers is taken.
    void keepAround(QWidget *window, QSize size, const QRect &panel, int radius, bool anew);
    void clear();
    bool isEmpty() const { return m_pieces.isEmpty(); }
    // The size of the covering window the copy was kept for.
    QSize size() const { return m_size; }
    // Where the copy is kept.
    QRegion area() const;
    // The copy in area, see-through where none is kept; null while empty.
    QPixmap copy(const QRect &area) const;
    // Paints the copy as kept, the covering window's origin at origin.
    void paint(QPainter &painter, QPoint origin = {}) const;
    // Takes part, the window's pixels at area as they stand now, into the
    // copy where it is kept, veiled as the rest was.
    void takeIn(const QRect &area, const QPixmap &part);

    // A part of window (area, in its coordinates) has changed: every copy
    // kept of it is told.
    static void partChanged(const QWidget *window, const QRect &area);

private:
    struct Piece {
        QRect area;
        QPixmap pixels;
    };
    QColor m_veil;
    std::function<void(const QRect &)> m_onPartChanged;
    QPointer<QWidget> m_window;
    QList<Piece> m_pieces;
    QSize m_size;
};

// Keeps a window that covers another over it: place runs at once when the
// window beneath moves or changes size; takeAgain runs once that window has
// answered a new size, look or language (laid itself out at it, taken the
// new look or texts),
// queued behind what the change posted; asked twice before it runs, it runs
// once, and not while the cover is hidden or follows nothing.
class WindowFollower final : public QObject {
public:
    WindowFollower(QWidget *cover, std::function<void()> place, std::function<void()> takeAgain);

    // The window followed; null while stopped.
    QWidget *window() const { return m_window; }
    // Follows window (on the cover's show), or stops following (its hide).
    void follow(QWidget *window);
    void stop();
    // rounds: how many turns of the event queue the window's answer takes.
    void takeAgainSoon(int rounds = 1);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_cover;
    std::function<void()> m_place;
    std::function<void()> m_takeAgain;
    QPointer<QWidget> m_window;
    QMetaObject::Connection m_lookChanged;
    QMetaObject::Connection m_languageChanged;
    // A language change is answered by widgets retranslating and by the
    // page being made again, itself queued by that answer.
    static constexpr int kRoundsForALanguage = 2;
    void takeAgainNow();
    bool m_again = false;
    int m_rounds = 0;
};
