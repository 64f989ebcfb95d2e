#pragma once
// The frame of every page opened from the main menu: Escape (without a
// modifier) anywhere on the page opens the menu dialog over it.

#include "ui/focus/single_child_widget.h"

#include <QWidget>

struct AppSession;
class QLabel;

class AppPageWidget : public SingleChildWidget {
    Q_OBJECT
public:
    AppPageWidget(AppSession *session, QWidget *child, QWidget *parent = nullptr);
};

// A page whose screen this version does not have yet: the entry's title
// and a line saying so. It takes the focus, so Escape reaches the frame.
class PageNotInThisVersionView : public QWidget {
    Q_OBJECT
public:
    explicit PageNotInThisVersionView(const QString &title, QWidget *parent = nullptr);
    QString title() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *m_title;
    QLabel *m_text;
};
