#pragma once
// Icons that put a text on the clipboard (plain text) and confirm it: with
// a success banner, or with a check mark that stands for one second. Both
// are named "Copy" for screen readers.

#include "ui/widgets/kit_icon_button.h"

#include <QDateTime>
#include <QVariantAnimation>

#include <functional>
#include <optional>

// Shows the copy icon; a press copies the text and shows a green check for
// one second, during which further presses do nothing. The second is read
// from the application clock.
class GlobalAnimatedCopyIconButton : public KitIconButton {
    Q_OBJECT
public:
    explicit GlobalAnimatedCopyIconButton(
        const QString &text, bool compact = false, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    bool isCopied() const;

protected:
    bool acceptsPresses() const override { return !isCopied(); }
    void pressAccepted() override;

private:
    void showSymbol(bool copied);

    QString m_text;
    QDateTime m_copiedAt;
    bool m_showsCheck = false;
    QVariantAnimation m_scale;
};

// The plain copy icon (size 14, no padding) that copies with a "Copied" banner.
class GlobalCopyToClipboardButton : public KitIconButton {
    Q_OBJECT
public:
    explicit GlobalCopyToClipboardButton(const QString &text, QWidget *parent = nullptr);
    QString text() const { return m_text; }

private:
    QString m_text;
};

// Hosts a component that copies: builder receives the copy function and
// returns the component that calls it.
class GlobalClipboardCopyWithFeedbackWidget : public QWidget {
    Q_OBJECT
public:
    using CopyFunction = std::function<void(const QString &text)>;
    explicit GlobalClipboardCopyWithFeedbackWidget(
        const std::function<QWidget *(CopyFunction)> &builder, QWidget *parent = nullptr);

    // Puts text on the clipboard and shows a success banner with message,
    // "Copied" when none is given.
    static void copyWithFeedback(
        const QString &text, const std::optional<QString> &message = std::nullopt);
};
