#pragma once
// Items side by side, a gap apart, wrapping onto a new line where the width
// ends: the touch layout's grids of wrap items, chips, keycap hints and
// breadcrumbs.
//
//   auto *wrap = new WrapLayout(tiles);            // 8 apart both ways
//   auto *hints = new WrapLayout(line, 16, 12);    // 16 across, 12 between lines
//   wrap->setLineAlignment(Qt::AlignHCenter);      // each line centred
//   wrap->addWidget(new GlobalWrapItem({ ... }));
//
// Its size hint is every item on one line, so a parent that has the room
// keeps them there; an item wider than the width is held to it (a chip's
// text then ends in an ellipsis or takes a second line).

#include <QLayout>
#include <QList>

class WrapLayout : public QLayout {
public:
    explicit WrapLayout(QWidget *parent, int gap = 8);
    WrapLayout(QWidget *parent, int horizontalGap, int verticalGap);
    ~WrapLayout() override;

    // Where a line's items stand when they do not fill it: left (the
    // default), centred or right.
    void setLineAlignment(Qt::Alignment alignment);
    // The last item never wraps onto a line of its own while the line
    // before holds more than one: the one before it goes along ("More"
    // beside the action before it, not alone under the row).
    void setKeepsLastWithPrevious(bool keeps);
    int horizontalGap() const { return m_horizontalGap; }
    int verticalGap() const { return m_verticalGap; }

    void addItem(QLayoutItem *item) override { m_items.append(item); }
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;

private:
    int arrange(const QRect &rect, bool place) const;

    int m_horizontalGap;
    int m_verticalGap;
    Qt::Alignment m_lineAlignment = Qt::AlignLeft;
    bool m_keepsLastWithPrevious = false;
    QList<QLayoutItem *> m_items;
};
