#pragma once
// Body cells that take the keyboard focus: a focusable cell, a cell that
// copies a text, and the delete, edit and print icon cells.

#include "ui/tables/global_table.h"

#include <QColor>
#include <QMargins>
#include <QWidget>

#include <functional>
#include <optional>

class WorkingIndicatorTicker;

// A cell that takes the focus and shows it: while focused all four borders
// are the primary colour at half opacity, 2 wide; otherwise borderColor
// (or the plain cell's dividers), 1 wide. A click, or Enter or Space on the
// focused cell, focuses it and then calls onTap; without onTap those keys
// travel on to the row.
class GlobalFocusableTableCellWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        bool autofocus = false;
        bool canRequestFocus = true;
        Qt::Alignment alignment = Qt::AlignCenter;
        std::optional<QColor> color = std::nullopt;
        std::optional<QColor> borderColor = std::nullopt;
        QMargins insets = {};
        std::function<void(bool)> onFocusChange = {};
        std::function<void()> onTap = {};
    };
    GlobalFocusableTableCellWidget(QWidget *child, Args args, QWidget *parent = nullptr);

    QWidget *child() const { return m_child; }
    bool isFocused() const { return m_hasFocus; }
    void setBorderColor(std::optional<QColor> color);
    std::optional<QColor> borderColor() const { return m_args.borderColor; }
    // The frame painted now (for the focus rule).
    TableCellFrame currentFrame() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void activate();

    QWidget *m_child;
    Args m_args;
    bool m_hasFocus = false;
    bool m_autofocusPending = false;
};

// A focusable cell (never autofocused, centred, 8 of horizontal inset)
// whose activation puts copyText, not what it shows, on the clipboard and
// confirms with the "Copied" banner.
class GlobalFocusableCopyableTableCellWidget : public GlobalFocusableTableCellWidget {
    Q_OBJECT
public:
    GlobalFocusableCopyableTableCellWidget(
        const QString &copyText, QWidget *child, QWidget *parent = nullptr);

    QString copyText() const { return m_copyText; }

private:
    QString m_copyText;
};

// The shape the delete, edit and print cells share: focusable, Enter and
// a click run the action, highlighted while hovered or focused (then
// filled, the icon in the surface colour).
class GlobalTableIconCellWidget : public QWidget {
    Q_OBJECT
public:
    bool isHighlighted() const { return m_highlighted; }
    QSize sizeHint() const override;

protected:
    GlobalTableIconCellWidget(const QString &accessibleName, std::function<void()> action,
        double borderWidth, QWidget *parent);

    virtual QColor highlightFill() const = 0;
    virtual void paintSymbol(QPainter &painter, const QRect &box, const QColor &color) = 0;
    // False while the action may not run (disabled, busy).
    virtual bool acceptsAction() const { return true; }
    virtual double symbolOpacity() const { return 1.0; }
    void setHighlighted(bool highlighted);

    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    void run();

private:
    std::function<void()> m_action;
    double m_borderWidth;
    bool m_highlighted = false;
};

// Red while highlighted; disabled: the icon at half opacity, no pointer,
// no focus, Enter left to others, and the grey fill if still highlighted.
class GlobalDeleteButtonCellWidget : public GlobalTableIconCellWidget {
    Q_OBJECT
public:
    GlobalDeleteButtonCellWidget(std::function<void()> onDelete, bool disabled = false,
        double borderWidth = 1, QWidget *parent = nullptr);

    bool isDisabled() const { return m_disabled; }
    void setDisabled(bool disabled);

protected:
    QColor highlightFill() const override;
    void paintSymbol(QPainter &painter, const QRect &box, const QColor &color) override;
    bool acceptsAction() const override { return !m_disabled; }
    double symbolOpacity() const override { return m_disabled ? 0.5 : 1.0; }

private:
    bool m_disabled = false;
};

class GlobalEditButtonCellWidget : public GlobalTableIconCellWidget {
    Q_OBJECT
public:
    explicit GlobalEditButtonCellWidget(std::function<void()> onEdit, QWidget *parent = nullptr);

protected:
    QColor highlightFill() const override;
    void paintSymbol(QPainter &painter, const QRect &box, const QColor &color) override;
};

// While busy a 16-unit spinner replaces the icon, and clicks and Enter do
// not call onPrint. Starts highlighted when autofocused.
class GlobalPrintButtonCellWidget : public GlobalTableIconCellWidget {
    Q_OBJECT
public:
    GlobalPrintButtonCellWidget(std::function<void()> onPrint, bool busy = false,
        bool autofocus = false, QWidget *parent = nullptr);

    void setBusy(bool busy);

protected:
    QColor highlightFill() const override;
    void paintSymbol(QPainter &painter, const QRect &box, const QColor &color) override;
    bool acceptsAction() const override { return !m_busy; }
    void showEvent(QShowEvent *event) override;

private:
    bool m_busy = false;
    bool m_autofocusPending = false;
    WorkingIndicatorTicker *m_ticker = nullptr;
};
