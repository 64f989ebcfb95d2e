#pragma once
// The height-and-fade change of the paged lists' parts that open and close:
// a filter section's body, a list row's expanded content, the marked-items
// toolbar. Opening grows the height from 0 while the content fades in over
// the last 60 % of the time; closing is the reverse (it fades out over the
// first 60 %) and hides the widget at the end. Through the kit's animation
// switch: with animations off the widget stands at once as it ends.
//
//   RevealAnimation::run(body, true);           // 200 ms, ease in and out

#include <QEasingCurve>

class QWidget;

namespace RevealAnimation {
inline constexpr int kDurationMs = 200;
// Opens (shows) or closes (hides at the end) the widget. A run started
// while another runs on the same widget replaces it.
void run(QWidget *widget, bool open, int durationMs = kDurationMs,
    QEasingCurve curve = QEasingCurve::InOutCubic);
// Only the fade, the height left to the layout.
void fade(QWidget *widget, bool in, int durationMs = kDurationMs);
// The opacity at a point of the run (0 to 1) for the part coming in or
// going out: each takes 60 % of the time.
double opacityAt(double progress, bool in);
bool isRunning(const QWidget *widget);
} // namespace RevealAnimation
