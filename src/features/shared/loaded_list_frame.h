#pragma once
// The body of a dialog that lists what its state holder loads: a centred
// working indicator while loading, the error panel with its retry on a
// failure, and once loaded a header over a scrolling column of rows. Each
// show replaces what was shown before.
//
//   m_frame = new LoadedListFrame({ .margins = QMargins(20, 12, 20, 12) });
//   m_frame->showError(error, [cubit] { startFlow(cubit, cubit->onInit()); });
//   if (QWidget *first = m_frame->showRows(header, rows)) setFocusProxy(first);

#include <QList>
#include <QMargins>
#include <QWidget>

#include <functional>

class QVBoxLayout;

class LoadedListFrame final : public QWidget {
    Q_OBJECT
public:
    struct Layout {
        QMargins margins = {};
        int spacing = 8;
        int minimumListHeight = 300;
        QString listName = {}; // the scrolling list's, for the screen reader
    };

    explicit LoadedListFrame(Layout layout, QWidget *parent = nullptr);

    void showLoading();
    void showError(const QString &error, std::function<void()> retry);
    // header may be null; the rows are taken over. Answers the first row,
    // or null when there is none.
    QWidget *showRows(QWidget *header, const QList<QWidget *> &rows);

    QWidget *current() const { return m_current; }

private:
    void replace(QWidget *next);

    Layout m_layout;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_current = nullptr;
};
