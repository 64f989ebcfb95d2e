#pragma once
// A keycap in running text: "Mark [space]", "Mark all [Ctrl A]". The keycap
// comes from the same ShortcutConfig entry the screen binds.

#include "ui/keys/shortcuts.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

class GlobalShortcutHintTextWidget : public QWidget {
    Q_OBJECT
public:
    // With a foreground colour both texts take it and the keycap box is that
    // colour at 20 %; otherwise the theme's text and shortcut colours.
    explicit GlobalShortcutHintTextWidget(const QString &label, const QString &description = {},
        std::optional<QColor> foregroundColor = std::nullopt, QWidget *parent = nullptr);

    static GlobalShortcutHintTextWidget *add(QWidget *parent = nullptr);
    static GlobalShortcutHintTextWidget *close(QWidget *parent = nullptr);
    static GlobalShortcutHintTextWidget *goBack(QWidget *parent = nullptr);
    static GlobalShortcutHintTextWidget *mark(QWidget *parent = nullptr);
    static GlobalShortcutHintTextWidget *markAll(QWidget *parent = nullptr);
    static GlobalShortcutHintTextWidget *showMore(QWidget *parent = nullptr);
    static GlobalShortcutHintTextWidget *destructive(
        const QString &description, QWidget *parent = nullptr);
    static GlobalShortcutHintTextWidget *custom(const ShortcutConfig &config,
        const QString &description = {}, std::optional<QColor> foregroundColor = std::nullopt,
        QWidget *parent = nullptr);

    QString label() const { return m_label; }
    QString description() const { return m_description; }
    QColor textColor() const;
    QColor keycapColor() const;
    // A colour taken from the look is the caller's to take again when the
    // look changes; none goes back to the theme's own colours.
    void setForegroundColor(std::optional<QColor> foregroundColor);
    // The keycap's box, in widget coordinates.
    QRectF keycapRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The named hints read their catalogue text again in a new language.
    static GlobalShortcutHintTextWidget *named(
        const ShortcutConfig &config, QWidget *parent, std::function<QString()> describe);
    void setDescription(const QString &description);

    std::function<QString()> m_describe;
    QString m_label;
    QString m_description;
    std::optional<QColor> m_foreground;
};
