#pragma once
// A long run the user started and watches (pasted rows looked up, then
// added line by line behind their count) is activity though no key is
// pressed for minutes: the inactivity sign-out must not end it half way.
// The window that shows such a run owns one of these for as long as it
// lives; the inactivity count starts again while any is held.
//
//   new ActivityHold(progressWindow);
//   if (ActivityHold::isHeld()) ...   // the inactivity count, at each tick

#include <QObject>

class ActivityHold final : public QObject {
    Q_OBJECT
public:
    explicit ActivityHold(QObject *owner)
        : QObject(owner)
    {
        ++held();
    }
    ~ActivityHold() override { --held(); }

    static bool isHeld() { return held() > 0; }

private:
    static int &held()
    {
        static int count = 0;
        return count;
    }
};
