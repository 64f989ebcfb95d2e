#pragma once
// The on-screen number pad of the touch sign-in: 1 2 3 / 4 5 6 / 7 8 9 /
// (empty) 0 back, round buttons of 80 with 4 around each. The pad takes no
// focus and handles no keys: the host keeps its own field and keyboard input.

#include <QWidget>

#include <functional>

class GlobalTouchNumpadWidget : public QWidget {
    Q_OBJECT
public:
    GlobalTouchNumpadWidget(std::function<void(int digit)> onNumberPressed,
        std::function<void()> onBackPressed, QWidget *parent = nullptr);

    static constexpr int kButtonSize = 80;
    static constexpr int kMargin = 4;
};
