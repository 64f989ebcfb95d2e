#pragma once
// The frame of the kit's wrapping components (key handlers, traversal,
// focus watchers): one child, edge to edge, which it owns. It takes the
// child's size policy, so wrapping a widget does not change its layout.

#include <QWidget>

class QVBoxLayout;

class SingleChildWidget : public QWidget {
    Q_OBJECT
public:
    explicit SingleChildWidget(QWidget *child, QWidget *parent = nullptr);

    QWidget *child() const { return m_child; }

protected:
    QVBoxLayout *frameLayout() const { return m_layout; }

private:
    QWidget *m_child = nullptr;
    QVBoxLayout *m_layout = nullptr;
};
