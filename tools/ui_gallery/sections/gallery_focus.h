#pragma once
// The "focused" example of a section: when the section is rendered as a
// window of its own (the screens program), the example takes the focus as
// the window shows, so the render shows the focus look. Inside the gallery
// window the section is a page and the focus stays where the user put it.

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

class GalleryFocus : public QObject {
public:
    static void when(QWidget *page, QWidget *example)
    {
        page->installEventFilter(new GalleryFocus(page, example));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *page = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && page->isWindow() && m_example) {
            // Offscreen, a window shown without the screen is never activated.
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            QApplication::setActiveWindow(page);
            QT_WARNING_POP
            m_example->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }

private:
    GalleryFocus(QWidget *page, QWidget *example)
        : QObject(page)
        , m_example(example)
    {
    }
    QPointer<QWidget> m_example;
};
