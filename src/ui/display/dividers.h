#pragma once
// Divider lines, the dashed separator and the framed content box that
// groups content in dialogs and pages.

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

// A horizontal line of the given thickness across the full width, with
// `indent` of empty space at both ends; the theme's border colour by default.
class GlobalHDividerWidget : public QWidget {
    Q_OBJECT
public:
    explicit GlobalHDividerWidget(std::optional<QColor> color = std::nullopt, int thickness = 1,
        int indent = 0, QWidget *parent = nullptr);

    QColor color() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<QColor> m_color;
    int m_indent;
};

// A vertical line `width` wide; height 0 follows the layout (full height).
class GlobalVDividerWidget : public QWidget {
    Q_OBJECT
public:
    explicit GlobalVDividerWidget(std::optional<QColor> color = std::nullopt, int width = 1,
        int height = 0, QWidget *parent = nullptr);

    QColor color() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<QColor> m_color;
};

// A horizontal dashed line: floor(width / 4) dashes 2 wide, spread evenly
// from the start to the end of the width.
class GlobalDashedSeparatorWidget : public QWidget {
    Q_OBJECT
public:
    GlobalDashedSeparatorWidget(int height, QColor color, QWidget *parent = nullptr);

    // The left edge of each dash across a width.
    static QList<qreal> dashPositions(qreal width);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};

// A filled, rounded frame around content: the theme's border colour and
// radius 6 by default, padding 14 (4 when dense), square bottom corners
// with flatBottom.
class GlobalContentBoxWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        std::function<QColor()> color = {};
        qreal radius = 6;
        bool flatBottom = false;
        bool dense = false;
    };
    GlobalContentBoxWidget(QWidget *child, Args args, QWidget *parent = nullptr);

    QColor color() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Args m_args;
};
