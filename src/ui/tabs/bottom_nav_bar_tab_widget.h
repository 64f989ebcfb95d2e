#pragma once
// A tab of the keyboard sale screen's bottom bar: a 136 by 50 tile that the
// arrow keys move between, that shows a pulsing bar along its bottom while
// it has the focus, and that runs its action when pressed (click, Enter).

#include "ui/widgets/kit_pressable.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPainter;

// A full-width bar whose opacity runs from 1 to 0 and back in 600 ms,
// without end while it is shown and can be seen: it stands still while its
// window is not the active one or a modal window blocks it (a dialog over
// the bar), and at full opacity while the kit's animations are off.
class FocusedAnimatedTabBarIndicator : public QWidget {
    Q_OBJECT
public:
    explicit FocusedAnimatedTabBarIndicator(QWidget *parent = nullptr);
    ~FocusedAnimatedTabBarIndicator() override;

    qreal opacity() const { return m_opacity; }
    bool isRunning() const;
    // Milliseconds between the frames of the pulse running; 0 when none runs.
    int frameInterval() const;
    // The look's accent: the partner look's dark one, the primary otherwise.
    static QColor color();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void frame();
    void stopFrames();
    // Fills the region straight into the window's backing store when that
    // is where the paint goes; false when a painter has to do it.
    bool fillInPlace(const QRegion &region, QRgb colour) const;
    // Shows the frame straight in the window's backing store and flushes
    // it; false where the repaint has to (see the definition).
    bool showInPlace();
    // The strip in its window's coordinates when nothing lies over or cuts
    // it there; empty when something does.
    QRect clearStrip() const;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void startFrames();
    // Starts or stops the frames as the window now lets them be seen.
    void followWindow();
    // The window is active and no modal window blocks it.
    bool windowShowsFrames() const;
    void watchWindow(QWidget *top);
    // The bar's colour over its tab's face at this opacity, opaque.
    QColor shownColor(qreal opacity) const;
    // The look's bar and face colours, read once for all the frames of a
    // pulse rather than from the theme and the palette at each.
    void takeLookColours();
    // Milliseconds between frames for the look's colours; 0 when the bar
    // looks the same at every opacity.
    int intervalForLook() const;

    // Frames at most 10 a second, fewer where the look's bar changes
    // little, the opacity read from the time since the pulse began: a bar
    // of six pixels fades out and back in its 600 ms each way in steps,
    // for a sixth of the wake-ups, flushes and round trips to the X server
    // of the animation driver's 60, on a page that otherwise rests. The
    // widget's own timer: a QTimer would add its event and a signal to
    // every frame.
    int m_frames = 0;
    int m_interval = 0;
    QElapsedTimer m_since;
    qreal m_opacity = 1.0;
    // The look's bar colour and its tab's face, as takeLookColours read them.
    QColor m_fill;
    QColor m_face;
    // The strip found clear in this window, until the window next changes
    // what it shows: every change to it (a widget shown, hidden, moved,
    // raised, an effect or a mask set) asks the window for an update, and
    // its walk of the widgets costs more than the fill itself.
    QPointer<QWidget> m_stripWindow;
    QRect m_clearStrip;
};

class BottomNavBarTabWidget : public KitPressable {
    Q_OBJECT
public:
    struct Args {
        bool autofocus = false; // the first tab's
        QString label;
        QWidget *trailing = nullptr; // taken over; after the label, gap 12
    };
    BottomNavBarTabWidget(Args args, Action onPressed, QWidget *parent = nullptr);

    QString label() const;
    bool hasFocusShown() const { return m_hasFocus; }
    FocusedAnimatedTabBarIndicator *indicator() const { return m_indicator; }
    // A rebuild with a new autofocus flag: true takes the focus.
    void setAutofocus(bool autofocus);
    // The tile's face without its label, as the tab and its bar draw it.
    static QColor faceColor(const QPalette &palette, bool focused);
    static void paintFace(
        QPainter &painter, const QRect &area, const QPalette &palette, bool focused);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void onFocusChange(bool focused);

    Args m_args;
    QLabel *m_label;
    FocusedAnimatedTabBarIndicator *m_indicator;
    bool m_hasFocus;
    bool m_autofocused = false;
};
