#pragma once
// The face of the dropdowns: a form-field-looking box with a floating label,
// the shown text (at most two lines), optional trailing content for the
// value and the arrow. It paints; the dropdown that owns it decides what it
// shows and takes the keys and presses.

#include <QWidget>

#include <optional>

enum class DropdownVariant {
    outlined, // the theme's outlined input field: nearly every caller
    filled, // field background, no border, no floating label
    noBorder,
};

// The arrow of a dropdown: expand-more while closed, expand-less while open.
// It takes neither presses nor the focus.
class GlobalDropdownIcon : public QWidget {
    Q_OBJECT
public:
    explicit GlobalDropdownIcon(bool isOpen = false, QWidget *parent = nullptr);
    void setOpen(bool isOpen);
    bool isOpen() const { return m_open; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_open;
};

class DropdownCustomButtonWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        std::optional<QString> labelText = {};
        std::optional<QString> hintText = {};
        bool isRequired = false;
        DropdownVariant variant = DropdownVariant::outlined;
        bool compact = false;
    };

    explicit DropdownCustomButtonWidget(Args args, QWidget *parent = nullptr);

    // The label of the value, or none without one.
    void setValueText(std::optional<QString> valueText);
    // Content shown after the text while there is a value; taken over.
    void setTrailing(QWidget *trailing);
    void setFocused(bool focused);
    void setMenuOpen(bool open);
    void setErrorShown(bool error);
    void setAreaHighlight(bool enabled) { m_highlight = enabled; }

    // What the face shows: the value's label; else the label text when
    // required; else the hint; else the catalogue's "Blank".
    QString shownText() const;
    // The floating label, none when hidden (filled variant, or a required
    // face without a value, whose label is then its text).
    std::optional<QString> floatingLabel() const;
    bool showsHintColour() const { return !m_value.has_value(); }
    bool isFocused() const { return m_focused; }
    GlobalDropdownIcon *icon() const { return m_icon; }
    QWidget *trailing() const { return m_trailing; }

    // Where the text is drawn, the lines drawn there and their font, as the
    // face stands laid out now.
    QRect textRect() const;
    QString drawnText() const;
    QFont textFont() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void layoutChildren();
    QMargins padding() const;
    // The width the text has in a face of the width, beside the icon and
    // the trailing part while that shows.
    int textWidth(int width) const;

    Args m_args;
    std::optional<QString> m_value;
    QWidget *m_trailing = nullptr;
    GlobalDropdownIcon *m_icon;
    bool m_focused = false;
    bool m_error = false;
    bool m_hovered = false;
    bool m_highlight = true;
};
