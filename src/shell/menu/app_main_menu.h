#pragma once
// The main menu as shown: a box of 400 by 640 with a breadcrumb, a search
// field that takes the focus, and the level of the innermost open folder.
// It is keyboard-first: arrows move between entries, Enter (or a click)
// activates one, arrow right opens a folder and arrow left goes back,
// activator+S returns to the search, Enter in the search opens its only hit,
// Escape goes back one folder and at
// the top makes the sale page active and closes the menu. Digits or a
// phone-like text typed into the search hand over to the customer search.
//
// It is shown in the menu dialog (from the app bar and Escape on any page)
// and as the frame's page while no page is active.

#include "shell/menu/app_menu_items.h"
#include "ui/dialogs/window_backdrop.h"
#include "ui/widgets/kit_pressable.h"

#include <QCoroTask>
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class AppMenuCubit;
class GlobalTextFieldSearchWidget;
class QLabel;
class QVBoxLayout;
struct AppSession;
struct ShortcutConfig;

// One row of the menu: 48 high, a 2-wide border in the primary colour
// while it has the focus, tinted while it is the active page's entry; the
// optional icon, the label, then the trailing views or a shortcut hint.
// Enter or a click runs it; moving the mouse over it gives it the focus.
class MenuEntryRow : public KitPressable {
    Q_OBJECT
public:
    struct Args {
        QString label;
        bool isSelected = false;
        const ShortcutConfig *shortcut = nullptr; // shown when there is no trailing view
        bool backArrow = false; // the back entry's leading icon
        bool folderArrow = false; // a folder's trailing arrow
        QWidget *trailing = nullptr; // taken over
    };
    MenuEntryRow(Args args, Action onTap, QWidget *parent = nullptr);

    QString label() const { return m_args.label; }
    bool isSelected() const { return m_args.isSelected; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Args m_args;
};

class AppMainMenu : public QWidget {
    Q_OBJECT
public:
    // onClose closes what holds the menu (the dialog); none on the menu page.
    AppMainMenu(AppSession &session, std::function<void()> onClose, QWidget *parent = nullptr);
    ~AppMainMenu() override;

    AppMenuCubit *cubit() const { return m_cubit; }
    GlobalTextFieldSearchWidget *searchField() const { return m_search; }
    QString breadcrumb() const;
    // The rows of the level shown, in order (the back entry first when there is one).
    QList<MenuEntryRow *> rows() const;
    bool isCustomerSearchOpen() const { return m_customerSearchOpen; }
    // A dialog opened from the menu has closed and the menu is still shown.
    void onDialogAboveClosed();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void render();
    void rebuildLevel(bool allowAutofocus);
    void onSearchChanged(const QString &text);
    QCoro::Task<> handOverToCustomerSearch(QString text);
    void onLocaleChanged();
    void onEscape();
    // Enter in the search: the only hit opens; of several, the first takes the keys.
    void onSearchSubmitted();
    void activate(const AppMenuItemPtr &item, QWidget *row);
    void focusSearch();
    // What an entry's dialog opens over.
    QWidget *dialogContext(QWidget *row) const;

    AppSession &m_session;
    std::function<void()> m_onClose;
    AppMenuCubit *m_cubit;
    QLabel *m_breadcrumb;
    GlobalTextFieldSearchWidget *m_search;
    QVBoxLayout *m_levelHolder;
    QPointer<QWidget> m_level;
    bool m_customerSearchOpen = false;
    qsizetype m_lastStackLength = -1;
    QString m_lastQuery;
    bool m_focusedOnce = false;
};

// The menu over the current page. One at a time; close() closes it when open.
// Its window covers the caller's window and shows that window as it stands
// (no veil) around the menu box, which sits where a window of the box's
// size would: a press beside the box reaches this window, not the blocked
// one beneath, and closes the menu.
class AppMainMenuDialog : public QDialog {
    Q_OBJECT
public:
    AppMainMenuDialog(AppSession &session, QWidget *parent);

    AppMainMenu *menu() const { return m_menu; }
    // After one turn of the event loop; completes when it has closed.
    static QCoro::Task<> open(QWidget *context, AppSession &session);
    static void close();
    static AppMainMenuDialog *current();

    // The first close counts: choosing a page closes the dialog through the
    // page change, and then once more through the menu itself.
    void done(int result) override;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void place();
    // Takes the window beneath anew, once it has answered what changed it
    // (laid out at a new size, taken a new look).
    void takeBackdropAgain();
    void refreshBackdrop(const QRect &area);

    AppMainMenu *m_menu;
    bool m_ended = false;
    // The box's place in the window it covers, from where the toolkit put it.
    std::optional<QPoint> m_boxAt;
    WindowBackdrop m_backdrop;
    // The window covered, followed as it moves, changes size or look.
    WindowFollower m_follower;
};

// The frame's page while no page is active: the menu box, centred, with
// rounded corners and a soft shadow.
class AppMainMenuPage : public QWidget {
    Q_OBJECT
public:
    explicit AppMainMenuPage(AppSession &session, QWidget *parent = nullptr);
    AppMainMenu *menu() const { return m_menu; }

private:
    AppMainMenu *m_menu;
};
