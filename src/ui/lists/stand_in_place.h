#pragma once
// A widget laid out out of sight whose picture is shown elsewhere: the row
// a long list makes for the keys and presses of a row it only draws. What
// opens beside a part of it (the menu of the row's More button) stands
// beside that part's picture, not out of sight or in a corner, and the
// focus it gives back goes to the widget that shows the picture, not into
// the hidden row.
//
//   StandInPlace::set(row, view, [view, index] { return view->rowOrigin(index); });
//   const QRect where = StandInPlace::shownRect(button, button->window());

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <functional>
#include <optional>

class QWidget;

class StandInPlace final : public QObject {
    Q_OBJECT
public:
    // Where the stand-in's top left shows, in the holder's coordinates;
    // none while its picture is not shown, or while it stands in sight
    // itself (it is then seen where it is, and keeps its focus).
    using Origin = std::function<std::optional<QPoint>()>;

    // The stand-in is shown by holder (which takes the focus for it) at the
    // origin asked each time; set again, it replaces what was set.
    static void set(QWidget *standIn, QWidget *holder, Origin origin);
    // The widget's rectangle in window's coordinates as it is seen: beside
    // the picture of the stand-in it belongs to, else where it stands.
    static QRect shownRect(const QWidget *widget, const QWidget *window);
    // What takes the focus in the widget's place: the holder of the
    // stand-in it belongs to while that shows a picture, else the widget.
    static QWidget *focusHolder(QWidget *widget);

private:
    StandInPlace(QWidget *standIn, QWidget *holder, Origin origin);
    // The stand-in the widget belongs to (itself or an ancestor), if any.
    static const StandInPlace *of(const QWidget *widget, const QWidget **standIn = nullptr);

    QPointer<QWidget> m_holder;
    Origin m_origin;
};
