#pragma once
// Keyboard-driven tab views for dialogs: a tab bar (above the content, or
// at its left) and the selected tab's content, each a focus area of its
// own, so the focus is either in the bar or in the content. In the bar the
// arrows move between tabs, wrapping at both ends; arrow down or Tab (arrow
// right in the vertical bar) asks the owner to move into the content
// (onEnterContent). The selected tab and its indicator take the primary
// colour only while the bar has the focus.
//
//   auto *view = new GlobalTabViewHorizontalWidget({ .tabs = tabs, .views = pages,
//       .onTabChanged = [this](int index) { m_current = index; } });

#include "ui/focus/form_helpers.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class FocusWatch;
class GlobalCountBubbleWidget;
class QStackedWidget;

enum class GlobalTabWidgetOrientation { horizontal, vertical };

// One tab, 48 high: white while selected, else its colour; the label and
// the indicator bar (4 along the top, or the left edge) in the primary
// colour while selected in a focused bar, grey otherwise.
class GlobalTabWidget : public QWidget {
    Q_OBJECT
public:
    GlobalTabWidget(GlobalTab tab, GlobalTabWidgetOrientation orientation,
        std::function<void(const GlobalTab &)> onTap, QWidget *parent = nullptr);

    const GlobalTab &tab() const { return m_tab; }
    bool isSelected() const { return m_selected; }
    bool barHasFocus() const { return m_barHasFocus; }
    bool autofocus() const { return m_autofocus; }
    void setState(bool selected, bool barHasFocus, bool autofocus, QColor color);

    QColor backgroundColor() const;
    QColor labelColor() const;
    int labelWeight() const { return m_selected ? 500 : 400; }
    // Invalid when the tab is not selected.
    QColor indicatorColor() const;
    QRect indicatorRect() const;
    GlobalCountBubbleWidget *countBubble() const { return m_bubble; }
    // The label as painted: elided when the tab is narrower than its text.
    QString shownLabel() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeBubble();
    QFont labelFont() const;
    QRect labelArea() const;

    GlobalTab m_tab;
    GlobalTabWidgetOrientation m_orientation;
    std::function<void(const GlobalTab &)> m_onTap;
    bool m_selected = false;
    bool m_barHasFocus = false;
    bool m_autofocus = false;
    QColor m_color;
    GlobalCountBubbleWidget *m_bubble = nullptr;
};

struct GlobalTabBarArgs {
    QList<GlobalTab> tabs = {};
    int currentIndex = 0;
    std::function<void(int)> onChangeTab = {};
    std::function<void(int)> onEnterContent = {};
    int extent = 0; // the horizontal bar's width or the vertical bar's height; 0: as laid out
    QWidget *footer = nullptr; // vertical bar only; taken over
};

// The bar: one focus stop that takes the arrow keys.
class GlobalTabBarWidget : public QWidget {
    Q_OBJECT
public:
    GlobalTabBarWidget(
        GlobalTabWidgetOrientation orientation, GlobalTabBarArgs args, QWidget *parent = nullptr);

    GlobalTabWidgetOrientation orientation() const { return m_orientation; }
    int currentIndex() const { return m_args.currentIndex; }
    void setCurrentIndex(int index);
    bool hasFocusDrawn() const { return m_hasFocus; }
    void setHasFocus(bool hasFocus);
    QList<GlobalTabWidget *> tabWidgets() const { return m_tabs; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void render();
    void step(int by);

    GlobalTabWidgetOrientation m_orientation;
    GlobalTabBarArgs m_args;
    QList<GlobalTabWidget *> m_tabs;
    bool m_hasFocus = false;
};

class GlobalTabBarHorizontalWidget : public GlobalTabBarWidget {
    Q_OBJECT
public:
    explicit GlobalTabBarHorizontalWidget(GlobalTabBarArgs args, QWidget *parent = nullptr);
};

class GlobalTabBarVerticalWidget : public GlobalTabBarWidget {
    Q_OBJECT
public:
    explicit GlobalTabBarVerticalWidget(GlobalTabBarArgs args, QWidget *parent = nullptr);
};

struct GlobalTabViewArgs {
    QList<GlobalTab> tabs = {};
    QList<QWidget *> views = {}; // taken over; in the order of tabs
    std::optional<int> initialIndex = {};
    int extent = 0; // horizontal: the bar's width; vertical: the height of bar and content
    std::function<void(int)> onTabChanged = {};
    // Without one, entering moves the focus to the content's first control.
    std::function<void(int)> onEnterContent = {};
    QWidget *footer = nullptr; // vertical only
};

// Bar plus the selected tab's content.
class GlobalTabViewWidget : public QWidget {
    Q_OBJECT
public:
    int currentIndex() const { return m_current; }
    GlobalTabBarWidget *tabBar() const { return m_bar; }
    // The focus area around the content.
    QWidget *content() const;
    QWidget *currentView() const;
    bool tabBarHasFocus() const { return m_barHasFocus; }
    // What onChangeTab does: a different index is selected and reported.
    void changeTab(int index);
    // Moves the focus into the current tab's content.
    void enterContent();
    // Moves the focus back to the bar.
    void focusTabBar();
    ~GlobalTabViewWidget() override;

protected:
    GlobalTabViewWidget(
        GlobalTabWidgetOrientation orientation, GlobalTabViewArgs args, QWidget *parent);

private:
    GlobalTabViewArgs m_args;
    int m_current = 0;
    bool m_barHasFocus = true;
    GlobalTabBarWidget *m_bar = nullptr;
    QStackedWidget *m_content = nullptr;
    FocusWatch *m_barWatch = nullptr;
};

class GlobalTabViewHorizontalWidget : public GlobalTabViewWidget {
    Q_OBJECT
public:
    explicit GlobalTabViewHorizontalWidget(GlobalTabViewArgs args, QWidget *parent = nullptr);
};

class GlobalTabViewVerticalWidget : public GlobalTabViewWidget {
    Q_OBJECT
public:
    explicit GlobalTabViewVerticalWidget(GlobalTabViewArgs args, QWidget *parent = nullptr);
};

// A frame around one tab's content: the focused-field border while its
// content area has the focus, else a 1-wide border in the surface colour.
class GlobalFocusableTabWidget : public QWidget {
    Q_OBJECT
public:
    explicit GlobalFocusableTabWidget(QWidget *child, QWidget *parent = nullptr);
    bool isFocused() const { return m_focused; }
    void setFocused(bool focused);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_focused = false;
};
