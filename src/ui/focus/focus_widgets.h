#pragma once
// Components that follow or steer the keyboard focus without taking it
// themselves.

#include "ui/focus/single_child_widget.h"

#include <QColor>

#include <functional>
#include <memory>
#include <optional>

class FocusWatch;

// Reports when the focus enters or leaves the child (true: some widget
// inside holds it). The owner renders the child from the flag.
class GlobalFocusAwareWidget : public SingleChildWidget {
    Q_OBJECT
public:
    GlobalFocusAwareWidget(
        QWidget *child, std::function<void(bool)> onFocusChange, QWidget *parent = nullptr);

    ~GlobalFocusAwareWidget() override;

    bool hasFocusWithin() const;

private:
    // Destroyed with this widget's own members, before the base deletes
    // the child: focus leaving a child being deleted is never reported.
    std::unique_ptr<FocusWatch> m_watch;
};

// Reports when the focus enters or leaves a given widget or anything inside
// it; moves between two of its children change nothing.
class GlobalFocusChangeWidget : public SingleChildWidget {
    Q_OBJECT
public:
    GlobalFocusChangeWidget(QWidget *focusNode, QWidget *child,
        std::function<void(bool)> onFocusChange, QWidget *parent = nullptr);

    ~GlobalFocusChangeWidget() override;

    bool hasFocus() const;

private:
    // Destroyed with this widget's own members, before the base deletes
    // the child: focus leaving a child being deleted is never reported.
    std::unique_ptr<FocusWatch> m_watch;
};

// A focus scope: focus moves inside (focus order and directions) stay
// among its own widgets and wrap around at its ends.
class GlobalFocusScopeArea : public SingleChildWidget {
    Q_OBJECT
public:
    explicit GlobalFocusScopeArea(QWidget *child, QWidget *parent = nullptr);

    // From the focus (when it is inside the scope of context; else from the
    // start of that scope) to the next widget in focus order.
    static void nextFocus(QWidget *context);
    // Down, then right: from a field of a two-column form to the next row's
    // field on the other side.
    static void downRightFocus(QWidget *context);
};

// A border around the child while a given widget itself holds the focus
// (not a widget inside it). The border is 2 wide with 2 of padding inside;
// without it the padding is 4, so the child stays where it is. Its colour
// is the palette's highlight (the theme's focused border) unless given.
class GlobalBorderWhenFocusedWidget : public SingleChildWidget {
    Q_OBJECT
public:
    GlobalBorderWhenFocusedWidget(QWidget *focusNode, QWidget *child,
        std::optional<QColor> color = std::nullopt, QWidget *parent = nullptr);

    ~GlobalBorderWhenFocusedWidget() override;

    bool isBorderShown() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Destroyed with this widget's own members, before the base deletes
    // the child: focus leaving a child being deleted is never reported.
    std::unique_ptr<FocusWatch> m_watch;
    std::optional<QColor> m_color;
};
