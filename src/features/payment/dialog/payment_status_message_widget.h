#pragma once
// One status message of a settlement under way ("- " and the message). A
// message the cashier has not seen yet arrives: over 300 ms it rises from
// half its own height below its place while it fades in from transparent.
// One already on show when its list is rebuilt stays where it is, and with
// animations off every message is at rest at once.

#include <QWidget>

class QGraphicsOpacityEffect;
class QLabel;
class QVariantAnimation;

class PaymentStatusMessageWidget final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAppearMs = 300;
    // How long the lines made from now on take to appear (kAppearMs unless
    // a test slows them down to look at one on its way).
    static void setAppearDuration(int ms);

    PaymentStatusMessageWidget(const QString &message, bool appears, QWidget *parent = nullptr);

    QString text() const;
    // How far the line is from its place, in parts of its own height: 0.5
    // as it starts to appear, 0 at rest.
    double offset() const { return 0.5 * (1.0 - m_progress); }
    // 0 as it starts to appear, 1 at rest.
    double opacity() const { return m_progress; }
    bool isAppearing() const { return m_progress < 1.0; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

Q_SIGNALS:
    // At rest in its place, fully opaque.
    void appeared();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void place();
    void rest();

    QLabel *m_label;
    QVariantAnimation *m_animation;
    QGraphicsOpacityEffect *m_fade = nullptr;
    double m_progress = 1.0;
    bool m_started = false;
};
