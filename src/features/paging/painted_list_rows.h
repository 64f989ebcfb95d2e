#pragma once
// The pictures of a long list's rows, made without a row widget per row.
//
// A row of a list is a frame (its fill, shadow and focus border, the mark
// box, the action buttons, the arrows) around a body. Rows of one list share
// a handful of frames: a frame is laid out and drawn once as a real
// GlobalListItem and kept under the row data that decides its look; each
// row then draws its own body where that frame leaves room for it, over a
// copy of the frame. A body handed over as a drawing (paintedBody) is
// painted from its data with no widget made; any other body is laid out as
// widgets and drawn from them. The row's builder runs with the frame
// deferred (ListItemFrameDeferral), so the rows drawn make no buttons,
// boxes or layouts of their own; a row that must take keys or presses is
// made whole, apart from these pictures.
//
//   PaintedListRows painted(view, [this](int row) { return buildRow(row); });
//   painter->drawPixmap(rect.topLeft(), painted.picture(row, rect.size(), focused, ratio));

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class GlobalListItem;

// While one lives, a GlobalListItem made keeps its data and its body but
// builds none of its frame: the body is taken out and drawn by itself.
class ListItemFrameDeferral final {
public:
    ListItemFrameDeferral();
    ~ListItemFrameDeferral();
    ListItemFrameDeferral(const ListItemFrameDeferral &) = delete;
    ListItemFrameDeferral &operator=(const ListItemFrameDeferral &) = delete;
    static bool active();

    // While one lives, no deferral holds: a list item that is part of a
    // row's body (the header of a group of rows) is made whole, so the
    // row's picture shows its fill and its box.
    class Lifted final {
    public:
        Lifted();
        ~Lifted();
        Lifted(const Lifted &) = delete;
        Lifted &operator=(const Lifted &) = delete;

    private:
        int m_held;
    };
};

// Gives the labels of a body drawn outside its row the colour the row's
// rule would give them, as a row's picture does; false, and nothing
// changed, for a body that must stand under the rule itself
// (listItemBodyLabelSheet on its parent).
bool colourListBodyLabels(QWidget *body, bool greyed);

// A window never put on screen, out of the focus chain and of input, that
// holds widgets laid out only to be drawn by render(). Not yet shown.
QWidget *makeOffstageWindow(const QString &objectName);

class PaintedListRows final {
public:
    // Makes the row (a fresh widget the caller no longer owns); null when
    // there is none.
    using RowBuilder = std::function<GlobalListItem *(int row)>;
    // Shows another row in a row the builder made, as a row made for it
    // would show it; false, and nothing changed, where it cannot.
    using RowRefiller = std::function<bool(GlobalListItem *made, int row)>;

    // What is laid out stands out of sight, in the owner's look.
    PaintedListRows(QWidget *owner, RowBuilder build, int keptPictures = 64);
    ~PaintedListRows();
    PaintedListRows(const PaintedListRows &) = delete;
    PaintedListRows &operator=(const PaintedListRows &) = delete;

    // The row as drawn at this size; a null pixmap when the row has none.
    QPixmap picture(int row, QSize size, bool focused, qreal ratio);
    // The row may look different now (it was acted on, content arrived).
    void forget(int row);
    // Every row and frame is drawn again (new rows, marks or looks).
    void forgetAll();
    void forgetFrames();
    // Called when a row's content arrived later (a product picture): the
    // row is drawn anew on the next paint.
    void setOnChanged(std::function<void()> changed) { m_onChanged = std::move(changed); }
    // The rows drawn as widgets are made once and refilled for the next
    // picture where the refiller can: making a row of fields and giving it
    // its parent under the style sheet costs far more than drawing it.
    void setRefill(RowRefiller refill) { m_refill = std::move(refill); }
    // Whether the row's picture at this size is made already.
    bool holds(int row, QSize size, bool focused, qreal ratio) const;
    // The rows were put in another order: each picture follows its row to
    // where it went (its new row; below zero where it went away or may
    // look different now) instead of being made again.
    void renumber(const std::function<int(int row)> &newRowOf);
    int picturesKept() const { return m_kept; }
    // How many pictures are kept from now on (a list that fits more or
    // fewer rows on screen); the oldest beyond it are let go of.
    void setPicturesKept(int kept);

private:
    struct Frame {
        QPixmap image;
        QRect body; // where the body goes, in the frame's own coordinates
    };
    struct Picture {
        QPixmap image;
        bool focused = false;
    };
    // A row whose body still loads content, kept to be drawn again.
    struct Waiting {
        std::unique_ptr<GlobalListItem> row;
        QPointer<QWidget> body;
        Waiting() = default;
        Waiting(Waiting &&) = default;
        Waiting &operator=(Waiting &&) = default;
        ~Waiting();
    };
    const Frame &frameFor(const GlobalListItem &row, QSize size, bool focused, qreal ratio);
    QWidget *bodyHost(bool greyed, bool sheeted);
    // The frame in a picture's memory kept from one pushed out, or a copy.
    QPixmap spareFor(const QPixmap &frame);
    void followOwnersLook();

    RowBuilder m_build;
    RowRefiller m_refill = {};
    // The last row drawn from widgets, kept to be refilled.
    std::optional<Waiting> m_reused = std::nullopt;
    int m_kept;
    QPointer<QWidget> m_owner;
    QPointer<QWidget> m_offstage; // the out-of-sight window of what is laid out
    // Body parents: plain and greyed text, without and with the row's rule.
    QPointer<QWidget> m_hosts[4] = {};
    std::function<void()> m_onChanged = {};
    std::map<int, Waiting> m_waiting = {};
    QHash<QString, Frame> m_frames;
    QHash<int, Picture> m_pictures;
    QList<int> m_order = {}; // oldest picture first
    QList<QPixmap> m_spares = {};
};
