#pragma once
// The request log's list of answers: the rows as a model and each card
// painted from its row by a delegate, so a log of a whole day opens at
// once; no widget is made per row. The details dialog, opened from a row,
// shows the same card as widgets.
//
//   auto *list = new HTTPLogListView;
//   list->setItems(state.logItems);
//   list->onOpen = [](const HTTPResponseLogItem &item) { ... };
//
// Keys: Up, Down, Page Up, Page Down, Home and End move the current row;
// Enter, Return or Space open it; Ctrl+C copies its URL. A press on a card
// opens it, a press on its copy icon copies the URL.

#include "api/devtools/http_log_repository.h"
#include "ui/display/rich_text_builder.h"

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>
#include <vector>

// What a row's layout needs of its texts at any width, measured once per
// row and look.
struct HTTPLogRowMeasure {
    qreal uriWidth = 0; // the URL's text on one line
    int durationWidth = 0; // the duration chip
    int countWidth = 0; // the count chip
    int summaryWidth = 0; // the summary chip; 0 without a summary

    static HTTPLogRowMeasure of(const HTTPResponseLogItem &item);
};

class HTTPLogListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit HTTPLogListModel(QObject *parent = nullptr);

    // The rows as they stand; a list equal to the shown one changes nothing.
    void setItems(const QList<HTTPResponseLogItem> &items);
    const QList<HTTPResponseLogItem> &items() const { return m_items; }
    const HTTPResponseLogItem &item(int row) const { return m_items.at(row); }
    // The row's measure, kept until the rows or the look change.
    const HTTPLogRowMeasure &measure(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    // Display and accessible text: "GET 200 /v2/orders"; the accessible
    // description: what the card shows, line by line.
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<HTTPResponseLogItem> m_items;
    mutable std::vector<std::optional<HTTPLogRowMeasure>> m_measures;
    mutable int m_measuredLook = -1;
};

// The places of a card's parts for one row at one width, and the texts it
// shows; what the delegate paints and what a press is tested against.
struct HTTPLogRowLayout {
    static constexpr int kGap = 6; // between two cards
    static constexpr int kWideLayoutWidth = 1000; // the card's own width

    bool wide = false;
    QRect card;
    QRect method;
    QRect status;
    QRect copyUrl;
    QRect summary;
    QRect uri;
    int uriLines = 1; // of the URL's text, one or two
    QRect count; // a wide group of more than one
    QRect ago; // the rest: wide rows outside such a group
    QRect duration;
    QRect times;
    int height = 0; // card and gap

    // The layout in a row rect of this width starting at top.
    static HTTPLogRowLayout of(const HTTPResponseLogItem &item, const QRect &row);
    static HTTPLogRowLayout of(
        const HTTPResponseLogItem &item, const QRect &row, const HTTPLogRowMeasure &measure);
    // The texts the card shows, as the widget card shows them.
    static QStringList shownTexts(const HTTPResponseLogItem &item, bool wide);
};

class HTTPLogRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit HTTPLogRowDelegate(QListView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QListView *m_view;
};

class HTTPLogListView final : public QListView {
    Q_OBJECT
public:
    explicit HTTPLogListView(QWidget *parent = nullptr);

    void setItems(const QList<HTTPResponseLogItem> &items);
    HTTPLogListModel &logModel() const { return *m_model; }
    int rowCount() const { return m_model->rowCount(); }
    // The card's rect of a row in viewport coordinates (the gap below left out).
    QRect cardRect(int row) const;
    // Where the row's copy icon is, in viewport coordinates.
    QRect copyUrlRect(int row) const;

    // Runs when a row is opened (press, Enter, Return, Space).
    std::function<void(const HTTPResponseLogItem &)> onOpen;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void open(int row);
    HTTPLogListModel *m_model;
    int m_laidWidth = -1;
};

// The URL's path and query as the card writes them: segments in normal
// weight, parameter names semi-bold, values bold in the accent colour; at
// most two lines, cut with an ellipsis.
RichTextBuilder uriRichTextBuilder(const QUrl &url);

// Puts a URL on the clipboard and confirms with "URLen ble kopiert".
void copyLogUrlToClipboard(const QString &url);
