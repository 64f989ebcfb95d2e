#pragma once
// The application-wide loading overlay. While a long backend call runs a
// screen switches it on: the window (and any dialog open over it) darkens,
// takes no clicks and shows a working spinner with an optional text; every
// key to them is swallowed, so no shortcut, no Esc and no Enter on a
// focused button starts a second operation behind it. A window opened
// while it shows is above it: not veiled, its keys its own.
//
//   GlobalLoadingOverlayWidget::of(this).show(t().loadingText());
//   ...
//   GlobalLoadingOverlayWidget::of(this).hide();
//
// It does not nest: only a show on a hidden overlay counts, the first hide
// removes it, surplus hides do nothing. The root wraps the whole application
// in one (the first one made); of() finds it from any widget, dialogs
// included.

#include "ui/focus/single_child_widget.h"

#include <QObject>
#include <QPointer>

#include <optional>

class LoadingVeil;
class MaxLinesLabel;

class GlobalLoadingOverlayWidgetState : public QObject {
    Q_OBJECT
public:
    // What isLoadingNotifier holds: true from a counted show to the hide
    // that removes it.
    bool isLoading() const { return m_isLoading; }
    // What is drawn: showing, and with which text.
    bool isShowing() const { return m_showing; }
    QString text() const { return m_text.value_or(QString()); }
    int showCount() const { return m_showCount; }

    void show(std::optional<QString> text = std::nullopt);
    void hide();

Q_SIGNALS:
    void changed();

private:
    friend class GlobalLoadingOverlayWidget;
    explicit GlobalLoadingOverlayWidgetState(
        bool isLoading, bool drivesApplication, QObject *parent);
    void setLoadingNotifier(bool loading);
    // The owner's new initial state: drawn at once, without text; count and
    // notifier stay.
    void switchTo(bool showing);

    bool m_drivesApplication;
    bool m_isLoading;
    bool m_showing;
    std::optional<QString> m_text;
    int m_showCount = 0;
};

class GlobalLoadingOverlayWidget : public SingleChildWidget {
    Q_OBJECT
public:
    explicit GlobalLoadingOverlayWidget(
        QWidget *child, bool isLoading = false, QWidget *parent = nullptr);
    ~GlobalLoadingOverlayWidget() override;

    // The nearest overlay above context, else the application's.
    static GlobalLoadingOverlayWidgetState &of(const QWidget *context);
    // The application's overlay, or null before the root has placed it.
    static GlobalLoadingOverlayWidget *application();

    // An overlay over just this child that leaves the application's keys
    // and shortcut bindings alone (a preview, a part of a page).
    static GlobalLoadingOverlayWidget *contained(QWidget *child, QWidget *parent = nullptr);

    GlobalLoadingOverlayWidgetState &state() const { return *m_state; }

    // The veils drawn now (over this widget and over open dialogs).
    QList<QWidget *> veils() const;

protected:
    GlobalLoadingOverlayWidget(
        QWidget *child, bool isLoading, bool drivesApplication, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sync();
    void placeVeil(QWidget *over);
    // The receiver of a key belongs to a window under the overlay.
    bool isCovered(QObject *receiver) const;

    GlobalLoadingOverlayWidgetState *m_state;
    bool m_drivesApplication;
    QList<QPointer<LoadingVeil>> m_veils;
    // The windows under the overlay: its own and the modal ones open when it came up.
    QList<QPointer<QWidget>> m_covered;
    bool m_filtering = false;
};

// A loading overlay that is always loading, over an empty area, without
// text: the stand-in for content that is still on its way.
class GlobalLoadingWidget : public GlobalLoadingOverlayWidget {
    Q_OBJECT
public:
    explicit GlobalLoadingWidget(QWidget *parent = nullptr);
};

// A spinner under a text of at most five lines.
class GlobalWorkingWidget : public QWidget {
    Q_OBJECT
public:
    explicit GlobalWorkingWidget(const QString &text, QWidget *parent = nullptr);
    void setText(const QString &text);
    MaxLinesLabel *label() const { return m_label; }

private:
    MaxLinesLabel *m_label;
};
