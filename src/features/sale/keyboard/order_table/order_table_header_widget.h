#pragma once
// The order table's header: eleven columns over the rows' widths; while
// the margins show, the delivery, storage, order and total columns read
// cost, margin, order and profit, highlighted.

#include <QStringList>
#include <QWidget>

class QHBoxLayout;

class OrderTableHeaderWidget : public QWidget {
    Q_OBJECT
public:
    explicit OrderTableHeaderWidget(QWidget *parent = nullptr);

    // Rebuilt only when the flag changes.
    void setShowMargins(bool show);
    QStringList labels() const { return m_labels; }
    QList<bool> highlighted() const { return m_highlighted; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void build();

    QHBoxLayout *m_run;
    bool m_showMargins = false;
    bool m_built = false;
    QStringList m_labels;
    QList<bool> m_highlighted;
};
