#pragma once
// A count in a round bubble 20 high, such as the number of lines behind a
// button; "999+" from 1000 on, and wider with rounded ends above 99.

#include <QColor>
#include <QWidget>

#include <optional>

class GlobalCountBubbleWidget : public QWidget {
    Q_OBJECT
public:
    // Default colours: the theme's primary with on-primary text.
    explicit GlobalCountBubbleWidget(int count, std::optional<QColor> color = std::nullopt,
        std::optional<QColor> textColor = std::nullopt, QWidget *parent = nullptr);

    static QString countText(int count);
    void setCount(int count);
    int count() const { return m_count; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_count;
    std::optional<QColor> m_color;
    std::optional<QColor> m_textColor;
};
