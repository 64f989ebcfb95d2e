#pragma once
// The goods receipt's lines as a model and a view that draws every line
// from a picture of it (PaintedListRows: the row as the items-action
// dialog lays it out, its frame shared), so that an order of thousands of
// lines costs the lines on screen and a bounded set of pictures. Only the
// line holding the focus is a whole row of widgets (its quantity, note and
// reservation cells edit there, with their own checks), laid over its
// picture; Up and Down move that line, which scrolls into sight.
//
//   auto *model = new PurchaseOrderReceivementLinesModel(this);
//   auto *view = new PurchaseOrderReceivementLinesView(model, {
//       .picture = [](const Row &row) { return pictureRow(row); },
//       .live = [](const Row &row) { return liveRow(row); },
//   });
//   model->setLines(state.visibleItems());

#include "features/receiving/goods_receipt/purchase_order_receivement_state.h"
#include "features/shared/items_action/global_items_action_dialog_widgets.h"

#include <QAbstractListModel>
#include <QListView>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class GlobalListItem;
class PaintedListRows;
class QKeyEvent;

class PurchaseOrderReceivementLinesModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { LineUidRole = Qt::UserRole + 1 };

    explicit PurchaseOrderReceivementLinesModel(QObject *parent = nullptr);

    // The same lines in the same order change only the rows that differ.
    void setLines(const QList<PurchaseOrderReceivementActionItem> &lines);
    const QList<PurchaseOrderReceivementActionItem> &lines() const { return m_lines; }
    int rowOf(const QString &itemUid) const;
    // Lines that take the keyboard: open lines that are not packages.
    bool isFocusable(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

Q_SIGNALS:
    // The rows that now show something else (not sent for a reset).
    void linesChanged(const QList<int> &rows);

private:
    QList<PurchaseOrderReceivementActionItem> m_lines;
    QHash<QString, int> m_rowOfUid;
};

class PurchaseOrderReceivementLinesView final : public QListView {
    Q_OBJECT
public:
    using Row = PurchaseOrderReceivementActionItem;
    struct Builders {
        // The row to take a picture of (its frame is drawn from its data).
        std::function<GlobalListItem *(const Row &)> picture = {};
        // The whole row of the line holding the focus.
        std::function<GlobalItemsActionDialogActionItemWidget *(const Row &)> live = {};
        // Shows another line in the row of widgets live made, in place, as
        // a row made for it would show it; false, and nothing changed,
        // where it cannot (a row is made then).
        std::function<bool(GlobalItemsActionDialogActionItemWidget *, const Row &)> refill = {};
        // The height of a line's row at a width, worked out without a row
        // made for it; none where it cannot be (a row is made and measured).
        std::function<std::optional<int>(const Row &, int width)> height = {};
        int spacing = 8;
    };

    PurchaseOrderReceivementLinesView(
        PurchaseOrderReceivementLinesModel *model, Builders builders, QWidget *parent = nullptr);
    ~PurchaseOrderReceivementLinesView() override;

    PurchaseOrderReceivementLinesModel *linesModel() const { return m_model; }
    const Builders &builders() const { return m_builders; }
    // The row of widgets of the current line, if it takes the keyboard.
    GlobalItemsActionDialogActionItemWidget *liveRow() const { return m_live; }
    QString currentLineUid() const;
    // Makes the line current (and its row of widgets); with focus, the
    // keyboard goes to the row. False when the line does not take it.
    bool focusLine(const QString &itemUid, bool focus = true);
    // The next or previous line that takes the keyboard, from the line
    // given; false at an end.
    bool focusLineNextTo(const QString &itemUid, bool forward);
    void focusFirstLine();

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    class Delegate;
    friend class Delegate;

    bool onTabKey(const QKeyEvent &event);
    // The controls of the line with the focus that Tab stops at, its row first.
    QList<QWidget *> tabStopsOfLiveRow() const;
    void onLinesChanged(const QList<int> &rows);
    void onReset();
    // Puts the current line's row of widgets in place; a rebuilt row of
    // the same line takes its predecessor's focus through its focus node.
    void placeLiveRow(bool rebuild);
    void fitLiveRow();
    int rowHeight() const;
    PaintedListRows &painted() const;

    PurchaseOrderReceivementLinesModel *m_model;
    Builders m_builders;
    std::unique_ptr<PaintedListRows> m_painted;
    QPointer<GlobalItemsActionDialogActionItemWidget> m_live;
    QString m_liveUid;
    Row m_liveLine;
    // The lines as they stood before the model was reset.
    QList<Row> m_linesBefore;
    mutable int m_rowHeight = -1;
    // A resize or a reset asks for the height again; the first line at the
    // same width and scale measures what it measured before.
    mutable bool m_rowHeightAsked = false;
    mutable int m_rowHeightWidth = -1;
    mutable double m_rowHeightScale = 0;
    mutable std::optional<Row> m_rowHeightLine;
    int m_pressedRow = -1;
};
