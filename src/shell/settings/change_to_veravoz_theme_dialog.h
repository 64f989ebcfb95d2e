#pragma once
// The hidden switch to the partner look: a small dialog in that look's own
// colours and monospaced type that asks once and, on yes, puts the partner
// look in force until sign-out or until touch mode is switched on. Its
// texts are the partner's fixed English ones, all but the cancel label.
//
//   const auto switched = co_await ChangeToVeravozThemeDialog::open(this, *session.settings);

#include "ui/dialogs/global_dialog.h"
#include "ui/widgets/kit_pressable.h"

#include <QCoroTask>

#include <optional>

class AppSettingsCubit;
class KitIconWidget;
class QLabel;

// One choice of the dialog: its text between two arrows that show, with
// the focus colour behind them, only while the row has the focus.
class VeravozChoiceRow : public KitPressable {
    Q_OBJECT
public:
    VeravozChoiceRow(const QString &text, Action onPressed, QWidget *parent = nullptr);

    bool showsArrows() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void follow();

    KitIconWidget *m_before;
    KitIconWidget *m_after;
};

// Our own small picture for the dialog: an old terminal screen with its
// prompt, in the partner look's colours.
class VeravozPictureWidget : public QWidget {
    Q_OBJECT
public:
    explicit VeravozPictureWidget(int width, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class ChangeToVeravozThemeDialog : public GlobalDialog {
    Q_OBJECT
public:
    explicit ChangeToVeravozThemeDialog(AppSettingsCubit &settings, QWidget *parent = nullptr);

    // Completes when the dialog has closed: true when the partner look was
    // switched on, nothing when the user left it as it was.
    static QCoro::Task<std::optional<bool>> open(QWidget *context, AppSettingsCubit &settings);

    VeravozChoiceRow *acceptRow() const { return m_accept; }
    VeravozChoiceRow *cancelRow() const { return m_cancel; }

private:
    void switchLook();

    AppSettingsCubit &m_settings;
    VeravozChoiceRow *m_accept = nullptr;
    VeravozChoiceRow *m_cancel = nullptr;
};
