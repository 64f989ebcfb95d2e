#pragma once
// What stands where a list or form would be when there is nothing to show:
// an error panel with retry and other actions, an empty-state panel with
// actions, an information line with an icon by kind, and an information
// box that takes the focus and acts on Enter. They hold no data; every
// action is the owner's callback.
//
//   layout->addWidget(GlobalErrorWidget::retry([this] { m_cubit->load(); },
//       t().somethingWentWrong(), { .subtitle = state.error }));

#include "ui/icons/kit_icons.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class GlobalDialog;
enum class BannerType;

struct GlobalErrorActionItem {
    QString label = {};
    std::function<void()> onPressed = {};
    bool destructive = false;
    bool working = false;
};

struct GlobalErrorRetryOptions {
    std::optional<QString> subtitle = {};
    bool showIcon = true;
};

class GlobalErrorWidget : public QWidget {
    Q_OBJECT
public:
    GlobalErrorWidget(QString title, std::optional<QString> subtitle,
        QList<GlobalErrorActionItem> actions, bool showIcon, QWidget *parent = nullptr);

    // One "Try again" action.
    static GlobalErrorWidget *retry(std::function<void()> onRetry, const QString &title,
        GlobalErrorRetryOptions options = {}, QWidget *parent = nullptr);

    QWidget *icon() const { return m_icon; }
    QList<QWidget *> buttons() const { return m_buttons; }

private:
    QWidget *m_icon = nullptr;
    QList<QWidget *> m_buttons;
};

struct DataEmptyAction {
    std::optional<QString> shortcutLabel = {};
    QString label = {};
    std::function<void()> onPressed = {};
};

class GlobalDataEmptyWidget : public QWidget {
    Q_OBJECT
public:
    GlobalDataEmptyWidget(QString text, std::optional<KitIcon> icon = std::nullopt,
        QList<DataEmptyAction> actions = {}, QWidget *parent = nullptr);

    QWidget *textLabel() const { return m_text; }
    QList<QWidget *> buttons() const { return m_buttons; }

private:
    QWidget *m_text = nullptr;
    QList<QWidget *> m_buttons;
};

enum class GlobalInfoWidgetTypeENUM { success, info, warning, error };
QString globalInfoWidgetTypeName(GlobalInfoWidgetTypeENUM type);
KitIcon globalInfoWidgetIcon(GlobalInfoWidgetTypeENUM type);
QColor globalInfoWidgetColor(GlobalInfoWidgetTypeENUM type);

class GlobalInfoWidget : public QWidget {
    Q_OBJECT
public:
    GlobalInfoWidget(GlobalInfoWidgetTypeENUM type, QString text, QWidget *parent = nullptr);
    KitIconWidget *icon() const { return m_icon; }

private:
    KitIconWidget *m_icon;
};

struct GlobalInfoBoxArgs {
    bool canRequestFocus = true;
    std::function<void()> onTap = {};
    std::optional<QString> shortcutDescription = {}; // the Enter hint shown while focused
};

// A box of widgets that can take the focus: Enter and a click run onTap;
// its border turns primary while it has the focus.
class GlobalInfoBoxWidget : public QWidget {
    Q_OBJECT
public:
    GlobalInfoBoxWidget(
        QList<QWidget *> children, GlobalInfoBoxArgs args = {}, QWidget *parent = nullptr);

    bool hasFocusDrawn() const { return m_hasFocus; }
    // The focusable panel (the "focus node").
    QWidget *box() const { return m_box; }
    QWidget *hint() const { return m_hint; }
    QColor borderColor() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    GlobalInfoBoxArgs m_args;
    QWidget *m_box;
    QWidget *m_hint = nullptr;
    bool m_hasFocus = false;
};
