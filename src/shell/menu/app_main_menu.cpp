#include "shell/menu/app_main_menu.h"

#include "data/support/flows/start_flow.h"
#include "data/support/validators/form_validator.h"
#include "foundation/freed_memory.h"
#include "l10n/localizations.h"
#include "shell/app_session.h"
#include "shell/frame/app_bar_widget.h"
#include "shell/frame/app_page_cubit.h"
#include "shell/menu/app_menu_cubit.h"
#include "shell/menu/customer_search_handover.h"
#include "ui/dialogs/window_await.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/focus/focus_moves.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/keys/keys_for_a_new_window.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QApplication>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <QCoroSignal>
#include <QCoroTimer>

#include <algorithm>

namespace {

constexpr ShortcutConfig kFocusSearch { Qt::Key_S, true };
constexpr ShortcutConfig kBack { Qt::Key_Left, false };

QPointer<AppMainMenuDialog> &openDialog()
{
    static QPointer<AppMainMenuDialog> dialog;
    return dialog;
}

} // namespace

// ---- MenuEntryRow ----------------------------------------------------------

MenuEntryRow::MenuEntryRow(Args args, Action onTap, QWidget *parent)
    : KitPressable(std::move(onTap), parent)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("menuEntryRow"));
    setAccessibleName(m_args.label);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(48);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 12, 0);
    row->setSpacing(16);
    if (m_args.backArrow) {
        auto *icon = new KitIconWidget(KitIcon::arrowBack, 20, this);
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(icon);
    }
    auto *label = new QLabel(m_args.label, this);
    label->setObjectName(QStringLiteral("menuEntryLabel"));
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setMinimumWidth(label->fontMetrics().averageCharWidth() * 6);
    setTextStyle(label, TextStyleRole::bodyLarge);
    row->addWidget(label, 1);
    const bool hasTrailing = m_args.folderArrow || m_args.trailing;
    if (m_args.folderArrow) {
        auto *arrow = new KitIconWidget(KitIcon::arrowForward, 20, this);
        arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(arrow);
    }
    if (m_args.trailing) {
        m_args.trailing->setParent(this);
        row->addWidget(m_args.trailing);
    }
    if (!hasTrailing && m_args.shortcut) {
        auto *hint = GlobalShortcutHintTextWidget::custom(*m_args.shortcut, {}, {}, this);
        hint->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(hint);
    }
}

QSize MenuEntryRow::sizeHint() const
{
    return { 360, 48 };
}

void MenuEntryRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorTheme &colors = themeColors();
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    QColor fill = colors.background;
    if (m_args.isSelected) {
        fill = colors.primary;
        fill.setAlphaF(0.2);
    }
    painter.setPen(QPen(hasFocus() ? colors.primary : colors.background, 2));
    painter.setBrush(fill);
    painter.drawRoundedRect(box, 6, 6);
}

void MenuEntryRow::mouseMoveEvent(QMouseEvent *event)
{
    // A hover that moves takes the focus: the mouse and the keys share one
    // highlighted row.
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    KitPressable::mouseMoveEvent(event);
}

void MenuEntryRow::keyPressEvent(QKeyEvent *event)
{
    // The menu's handlers own the arrows; the toolkit's button would move
    // the focus along the focus chain behind their back.
    if (isArrowLeft(*event) || isArrowRight(*event) || isArrowUp(*event) || isArrowDown(*event)) {
        event->ignore();
        return;
    }
    KitPressable::keyPressEvent(event);
}

// ---- AppMainMenu ------------------------------------------------------------

AppMainMenu::AppMainMenu(AppSession &session, std::function<void()> onClose, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_onClose(std::move(onClose))
    , m_cubit(new AppMenuCubit(this))
{
    setObjectName(QStringLiteral("appMainMenu"));
    setFixedSize(400, 640);
    markFocusScope(this);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);

    auto *crumbBox = new QFrame(this);
    crumbBox->setObjectName(QStringLiteral("menuBreadcrumbBar"));
    crumbBox->setFrameShape(QFrame::StyledPanel);
    auto *crumbRow = new QHBoxLayout(crumbBox);
    crumbRow->setContentsMargins(12, 6, 12, 6);
    m_breadcrumb = new QLabel(crumbBox);
    m_breadcrumb->setObjectName(QStringLiteral("menuBreadcrumb"));
    m_breadcrumb->setTextFormat(Qt::PlainText);
    m_breadcrumb->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setTextStyle(m_breadcrumb, TextStyleRole::titleSmall);
    crumbRow->addWidget(m_breadcrumb, 1);
    crumbRow->addWidget(GlobalShortcutHintTextWidget::close(crumbBox));
    column->addWidget(crumbBox);

    m_search = new GlobalTextFieldSearchWidget(
        {
            .onSubmitted = [this](const QString &) { onSearchSubmitted(); },
            .onCleared = [this] { m_cubit->onSearchChanged({}); },
            .onChanged = [this](const QString &text) { onSearchChanged(text); },
            .hintText = t().menuSearchHintText(),
            .shortcutHint = GlobalShortcutHintTextWidget::custom(kFocusSearch),
            .skipClearButtonInTraversal = true,
        },
        this);
    m_search->setObjectName(QStringLiteral("menuSearch"));
    column->addWidget(m_search);
    addKeyHandler(m_search, [this](const QKeyEvent &event) {
        // The back row's chip reads "←": in an empty search BackSpace, and
        // the arrow itself, go up a folder as that row does.
        const bool back = event.key() == Qt::Key_Backspace || isArrowLeft(event);
        if (back && keyEventKind(event) == KeyEventKind::down && event.modifiers() == Qt::NoModifier
            && m_search->lineEdit()->text().isEmpty()
            && !m_cubit->state().navigationStack.isEmpty()) {
            m_cubit->navigateBack();
            return KeyResult::handled;
        }
        if (!wasArrowDownPressedDown(event))
            return KeyResult::ignored;
        const auto entries = rows();
        if (entries.isEmpty())
            return KeyResult::ignored;
        entries.constFirst()->setFocus(Qt::TabFocusReason);
        return KeyResult::handled;
    });

    m_levelHolder = new QVBoxLayout;
    m_levelHolder->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_levelHolder, 1);

    addKeyHandler(this,
        shortcutsHandler(ShortcutsHelper::createBindings({
            kFocusSearch.bind([this] { focusSearch(); }),
            ShortcutsHelper::defined().close.bind([this] { onEscape(); }),
        })));

    connect(m_cubit, &CubitBase::stateChanged, this, &AppMainMenu::render);
    connect(&Localization::instance(), &Localization::languageChanged, this,
        &AppMainMenu::onLocaleChanged);
    m_cubit->onInit(m_session.pages ? m_session.pages->activePageEnum() : std::nullopt);
    render();
}

AppMainMenu::~AppMainMenu() = default;

QString AppMainMenu::breadcrumb() const
{
    return m_breadcrumb->text();
}

QList<MenuEntryRow *> AppMainMenu::rows() const
{
    if (!m_level)
        return {};
    return m_level->findChildren<MenuEntryRow *>(Qt::FindDirectChildrenOnly);
}

void AppMainMenu::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_focusedOnce)
        return;
    m_focusedOnce = true;
    // After the first frame, when the window can take the focus.
    QTimer::singleShot(0, this, [self = QPointer<AppMainMenu>(this)] {
        if (self)
            self->focusSearch();
    });
}

void AppMainMenu::focusSearch()
{
    if (!m_customerSearchOpen)
        m_search->lineEdit()->setFocus(Qt::ShortcutFocusReason);
}

void AppMainMenu::render()
{
    const AppMenuState &state = m_cubit->state();
    m_breadcrumb->setText(state.breadcrumbPath());
    const qsizetype length = state.navigationStack.size();
    const bool grown = m_lastStackLength != -1 && length > m_lastStackLength;
    m_lastStackLength = length;
    rebuildLevel(grown);
    if (!m_lastQuery.isEmpty() && state.query.isEmpty() && !m_customerSearchOpen) {
        QTimer::singleShot(20, this, [self = QPointer<AppMainMenu>(this)] {
            if (self)
                self->focusSearch();
        });
    }
    m_lastQuery = state.query;
}

void AppMainMenu::rebuildLevel(bool allowAutofocus)
{
    const AppMenuState &state = m_cubit->state();
    const bool hadFocus = m_level && m_level->isAncestorOf(QApplication::focusWidget());
    if (m_level) {
        m_levelHolder->removeWidget(m_level);
        m_level->hide();
        m_level->deleteLater();
    }
    auto *level = new QWidget(this);
    level->setObjectName(QStringLiteral("menuLevel"));
    m_level = level;
    auto *column = new QVBoxLayout(level);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    const bool searching = !state.query.isEmpty();
    QList<AppMenuItemPtr> items;
    if (searching) {
        for (const AppMenuItemSearchResult &result : state.searchResults)
            items << result.item;
    } else {
        items = state.navigationStack.isEmpty() ? AppMenuItems::definitions()
                                                : state.navigationStack.constLast()->children;
        if (!state.navigationStack.isEmpty()) {
            column->addWidget(new MenuEntryRow(
                { .label = t().back(), .shortcut = &kBack, .backArrow = true },
                [this] { m_cubit->navigateBack(); }, level));
        }
    }

    const std::optional<AppPageENUM> active
        = m_session.pages ? m_session.pages->activePageEnum() : std::nullopt;
    MenuEntryRow *autofocusRow = nullptr;
    MenuEntryRow *firstRow = nullptr;
    for (const AppMenuItemPtr &item : items) {
        if (item->type == AppMenuItemType::spacer) {
            column->addStretch(1);
            continue;
        }
        if (item->type == AppMenuItemType::divider) {
            auto *line = new QFrame(level);
            line->setObjectName(QStringLiteral("menuDivider"));
            line->setFrameShape(QFrame::HLine);
            line->setFixedHeight(1);
            column->addWidget(line);
            continue;
        }
        auto *row = new MenuEntryRow({ .label = item->title,
                                         .isSelected = active && item->page == active,
                                         .folderArrow = item->type == AppMenuItemType::folder,
                                         .trailing = item->menuItemTrailingBuilder
                                             ? item->menuItemTrailingBuilder(level, m_session)
                                             : nullptr },
            {}, level);
        row->setOnPressed([this, item, row] { activate(item, row); });
        if (item->type == AppMenuItemType::folder) {
            addKeyHandler(row, [this, item](const QKeyEvent &event) {
                if (!wasArrowRightPressedDown(event) || event.modifiers() != Qt::NoModifier)
                    return KeyResult::ignored;
                m_cubit->navigateToFolder(item);
                return KeyResult::handled;
            });
        }
        column->addWidget(row);
        if (!firstRow)
            firstRow = row;
        if (!autofocusRow && active && item->hasChildPage(active))
            autofocusRow = row;
    }
    if (searching && items.isEmpty()) {
        // An empty card would look like a menu that failed to load.
        auto *none = new QLabel(t().menuSearchNoResults(), level);
        none->setObjectName(QStringLiteral("menuNoResults"));
        none->setProperty("role", QStringLiteral("fieldHelper"));
        none->setTextFormat(Qt::PlainText);
        none->setWordWrap(true);
        none->setAlignment(Qt::AlignCenter);
        none->setContentsMargins(12, 16, 12, 16);
        column->addWidget(none);
    }
    if (searching || !state.navigationStack.isEmpty())
        column->addStretch(1);

    addKeyHandler(level, [this, searching](const QKeyEvent &event) {
        // Typing on a hit goes on with the search: the keys go back to the
        // field, the character with them.
        const QString typed = event.text();
        if (searching && keyEventKind(event) == KeyEventKind::down
            && !(event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) && typed.size() == 1
            && typed.at(0).isPrint() && !typed.at(0).isSpace()) {
            focusSearch();
            // Added at the end: taking the focus selected the whole text.
            QLineEdit *field = m_search->lineEdit();
            field->end(false);
            field->insert(typed);
            return KeyResult::handled;
        }
        if (keyEventKind(event) != KeyEventKind::down || event.modifiers() != Qt::NoModifier)
            return KeyResult::ignored;
        QWidget *from = QApplication::focusWidget();
        if (isArrowLeft(event) && !searching) {
            m_cubit->navigateBack();
            return KeyResult::handled;
        }
        if (isArrowUp(event) || isArrowDown(event)) {
            const auto entries = rows();
            const qsizetype at = entries.indexOf(qobject_cast<MenuEntryRow *>(from));
            if (at < 0)
                return KeyResult::ignored;
            const qsizetype next = at + (isArrowUp(event) ? -1 : 1);
            if (next < 0)
                focusSearch();
            else if (next < entries.size())
                entries[next]->setFocus(Qt::TabFocusReason);
            // Directional focus stops at the edges of the level.
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });

    m_levelHolder->addWidget(level);
    if (allowAutofocus) {
        if (MenuEntryRow *target = autofocusRow ? autofocusRow : firstRow)
            target->setFocus(Qt::OtherFocusReason);
    } else if (hadFocus) {
        focusSearch();
    }
}

void AppMainMenu::activate(const AppMenuItemPtr &item, QWidget *row)
{
    switch (item->type) {
    case AppMenuItemType::folder:
        m_cubit->navigateToFolder(item);
        return;
    case AppMenuItemType::button:
        // The menu stays open: the entry's dialog opens above it, over the
        // main window at its own size rather than inside the menu's box.
        if (item->onPressed)
            item->onPressed(dialogContext(row), m_session);
        return;
    case AppMenuItemType::page: {
        // The page change may close the dialog this menu sits in, or
        // replace the menu page: nothing of this menu is read after it.
        const auto onClose = m_onClose;
        if (m_session.pages)
            m_session.pages->onActivePageChanged(item->asPage());
        if (onClose)
            onClose();
        return;
    }
    case AppMenuItemType::spacer:
    case AppMenuItemType::divider:
        return;
    }
}

void AppMainMenu::onSearchSubmitted()
{
    const AppMenuState &state = m_cubit->state();
    if (state.query.isEmpty() || state.searchResults.isEmpty())
        return;
    const auto entries = rows();
    if (state.searchResults.size() == 1) {
        const AppMenuItemPtr item = state.searchResults.constFirst().item;
        activate(item, entries.isEmpty() ? static_cast<QWidget *>(this) : entries.constFirst());
        return;
    }
    // Of several hits none is meant more than another: the keys go to the
    // first, where Enter opens it and the arrows reach the others.
    if (!entries.isEmpty())
        entries.constFirst()->setFocus(Qt::TabFocusReason);
}

void AppMainMenu::onEscape()
{
    if (!m_cubit->state().navigationStack.isEmpty()) {
        m_cubit->navigateBack();
        return;
    }
    const auto onClose = m_onClose;
    if (m_session.pages && m_session.pages->activePageEnum() != AppPageENUM::sale)
        m_session.pages->onSetActivePage();
    if (onClose)
        onClose();
}

void AppMainMenu::onSearchChanged(const QString &text)
{
    if (m_customerSearchOpen)
        return;
    m_cubit->onSearchChanged(text);
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty() && Validator::isPhoneNumberCandidate(trimmed)) {
        QWidget *before = QApplication::activeModalWidget();
        startFlow(this, handOverToCustomerSearch(trimmed));
        // The search is shown by now; the digits typed on before it has the
        // keyboard are still sent to this window, and belong to it.
        if (QWidget *search = QApplication::activeModalWidget(); search && search != before)
            passOnKeysWhileItWaitsForTheKeyboard(search);
    }
}

QCoro::Task<> AppMainMenu::handOverToCustomerSearch(QString text)
{
    const QPointer<AppMainMenu> self(this);
    m_customerSearchOpen = true;
    m_search->setText({});
    m_search->lineEdit()->clearFocus();
    m_search->lineEdit()->setFocusPolicy(Qt::NoFocus);
    m_search->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_cubit->onSearchChanged({});
    co_await openCustomerSearchDialog(dialogContext(this), t().customers(), text);
    if (!self)
        co_return;
    m_customerSearchOpen = false;
    m_search->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_search->lineEdit()->setFocusPolicy(Qt::StrongFocus);
    focusSearch();
}

QWidget *AppMainMenu::dialogContext(QWidget *row) const
{
    // In the menu dialog, the window under it; on the menu page, the row.
    if (auto *dialog = qobject_cast<AppMainMenuDialog *>(window());
        dialog && dialog->parentWidget())
        return dialog->parentWidget();
    return row;
}

void AppMainMenu::onDialogAboveClosed()
{
    if (m_customerSearchOpen)
        return;
    // The list follows the text the field still shows, and the keys go to
    // the field again, ready for the next search or for Esc.
    if (m_cubit->state().query != m_search->text())
        m_cubit->onSearchChanged(m_search->text());
    focusSearch();
    m_search->lineEdit()->selectAll();
}

void AppMainMenu::onLocaleChanged()
{
    const QString query = m_cubit->state().query;
    AppMenuItems::setMenuItems();
    m_cubit->onInit(m_session.pages ? m_session.pages->activePageEnum() : std::nullopt);
    m_cubit->onMenuItemsReplaced(query);
    m_search->setHintText(t().menuSearchHintText());
    QTimer::singleShot(0, this, [self = QPointer<AppMainMenu>(this)] {
        if (self)
            self->render();
    });
}

// ---- AppMainMenuDialog --------------------------------------------------------

AppMainMenuDialog::AppMainMenuDialog(AppSession &session, QWidget *parent)
    : QDialog(parent ? parent->window() : nullptr)
    , m_menu(new AppMainMenu(
          session, [this] { done(Accepted); }, this))
    , m_backdrop(Qt::transparent, [this](const QRect &area) { refreshBackdrop(area); })
    , m_follower(
          this, [this] { place(); }, [this] { takeBackdropAgain(); })
{
    setObjectName(QStringLiteral("appMainMenuDialog"));
    // Painted opaque by the menu and the window beneath, in a window with an
    // alpha channel: under X11 with neither a window manager nor a
    // compositor (Xvfb, kiosk tills) a plain dialog window showed black,
    // while a window with alpha shows what it paints.
    setAttribute(Qt::WA_TranslucentBackground);
    // The menu box has its own breadcrumb and close hint: a window manager's
    // title bar over it (a store's desktop) said "Menu" a second time and
    // offered to minimise the menu.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    m_menu->setAutoFillBackground(true);
    m_menu->setBackgroundRole(QPalette::Base);
    const auto name = [this] {
        setWindowTitle(t().menu());
        setAccessibleName(t().menu());
    };
    name();
    // A language chosen from the settings while the menu stays open.
    connect(&Localization::instance(), &Localization::languageChanged, this, name);
    // The box's size until it is shown: the toolkit places a dialog of that
    // size over its parent, and the box stays where it put it.
    setFixedSize(m_menu->size());
}

QCoro::Task<> AppMainMenuDialog::open(QWidget *context, AppSession &session)
{
    const QPointer<QWidget> guard(context);
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    if (!guard || openDialog())
        co_return;
    auto *dialog = new AppMainMenuDialog(session, guard);
    openDialog() = dialog;
    const QPointer<AppMainMenuDialog> self(dialog);
    co_await awaitWindow(dialog);
    // Closed, though deleted only later: the next Esc opens a new one.
    if (openDialog() == self)
        openDialog() = nullptr;
}

bool AppMainMenuDialog::event(QEvent *event)
{
    // An entry's dialog over the main window blocked this one; when it
    // closes, the window system hands the keyboard to the main window
    // behind the menu. The menu takes it back, so Esc and typing work.
    if (event->type() == QEvent::WindowUnblocked && !m_ended) {
        QTimer::singleShot(0, this, [self = QPointer<AppMainMenuDialog>(this)] {
            if (!self || self->m_ended || !self->isVisible())
                return;
            self->activateWindow();
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            QApplication::setActiveWindow(self);
            QT_WARNING_POP
            self->m_menu->onDialogAboveClosed();
        });
    }
    return QDialog::event(event);
}

void AppMainMenuDialog::showEvent(QShowEvent *event)
{
    m_follower.follow(parentWidget());
    // The toolkit places the box-sized window over its parent here, before
    // it is on the screen; then it covers the parent, the box kept there.
    QDialog::showEvent(event);
    place();
}

void AppMainMenuDialog::hideEvent(QHideEvent *event)
{
    m_follower.stop();
    m_backdrop.clear();
    QDialog::hideEvent(event);
}

void AppMainMenuDialog::place()
{
    // Without a window beneath, the dialog is the box alone.
    if (!m_follower.window()) {
        m_backdrop.clear();
        return;
    }
    const QRect window = m_follower.window()->geometry();
    // Where the toolkit placed the box-sized window (centred on its parent
    // as it reckons a window manager's frame, kept on the screen); the box
    // keeps that place in the window as the window moves.
    if (!m_boxAt)
        m_boxAt = geometry().topLeft() - window.topLeft();
    setFixedSize(window.size());
    if (geometry() != window)
        setGeometry(window);
    const QSize box = m_menu->size();
    // The box opens from the app bar's menu button and stands below the
    // bar: centred on a window 720 high it covered the bar's lower part.
    int top = 0;
    if (const auto *bar = m_follower.window()->findChild<AppBarWidget *>(); bar && bar->isVisible())
        top = bar->mapTo(m_follower.window(), QPoint(0, bar->height())).y();
    const int lowest = std::max(0, window.height() - box.height());
    m_menu->move(std::clamp(m_boxAt->x(), 0, std::max(0, window.width() - box.width())),
        std::clamp(m_boxAt->y(), std::min(top, lowest), lowest));
    m_backdrop.keepAround(m_follower.window(), window.size(), m_menu->geometry(), 0, false);
}

void AppMainMenuDialog::takeBackdropAgain()
{
    if (m_backdrop.isEmpty())
        return;
    m_backdrop.keepAround(m_follower.window(), size(), m_menu->geometry(), 0, true);
    update();
    WindowBackdrop::partChanged(this, rect());
}

void AppMainMenuDialog::refreshBackdrop(const QRect &area)
{
    if (m_backdrop.isEmpty() || !m_follower.window())
        return;
    const QRect inside = area.intersected(QRect(QPoint(0, 0), m_backdrop.size()));
    if (inside.isEmpty())
        return;
    if (m_backdrop.area().intersects(inside))
        m_backdrop.takeIn(inside, m_follower.window()->grab(inside));
    // Beside the box only: a clock's tick repaints none of the menu.
    const QRegion shown = QRegion(inside).subtracted(m_menu->geometry());
    if (!shown.isEmpty())
        update(shown);
    WindowBackdrop::partChanged(this, inside);
}

void AppMainMenuDialog::paintEvent(QPaintEvent *)
{
    if (m_backdrop.isEmpty())
        return;
    QPainter painter(this);
    m_backdrop.paint(painter);
}

void AppMainMenuDialog::mousePressEvent(QMouseEvent *event)
{
    // Beside the box the press lands on the window beneath as the user sees
    // it, and that window is blocked: it is a tap outside the menu, which
    // closes the menu and does nothing else.
    if (m_follower.window() && !m_menu->geometry().contains(event->position().toPoint())) {
        event->accept();
        done(Rejected);
        return;
    }
    QDialog::mousePressEvent(event);
}

void AppMainMenuDialog::done(int result)
{
    if (m_ended)
        return;
    m_ended = true;
    QDialog::done(result);
}

void AppMainMenuDialog::close()
{
    if (AppMainMenuDialog *dialog = openDialog())
        dialog->done(Rejected);
}

AppMainMenuDialog *AppMainMenuDialog::current()
{
    return openDialog();
}

// ---- AppMainMenuPage ----------------------------------------------------------

namespace {

// Casts the menu card's shadow from beneath it. An effect redoes its blur
// whenever the widget it sits on repaints, and on the card that would be at
// every blink of the search field's cursor; this plain sibling of the
// card's size lies under the opaque card, so only a repaint of the page
// around the card reaches it. Its shadow is the card's: the same opaque
// rectangle blurred the same way.
class MenuCardShadowCaster final : public QWidget {
public:
    explicit MenuCardShadowCaster(QWidget *card)
        : QWidget(card->parentWidget())
        , m_card(card)
    {
        setObjectName(QStringLiteral("appMainMenuCardShadow"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
        auto *shadow = new QGraphicsDropShadowEffect(this);
        shadow->setColor(QColor(0, 0, 0, int(255 * 0.12)));
        shadow->setBlurRadius(12);
        shadow->setOffset(0, 2);
        setGraphicsEffect(shadow);
        card->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_card) {
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                follow();
                break;
            default:
                break;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    void follow()
    {
        setGeometry(m_card->geometry());
        setHidden(m_card->isHidden());
        stackUnder(m_card);
    }

    QWidget *m_card;
};

} // namespace

AppMainMenuPage::AppMainMenuPage(AppSession &session, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("appMainMenuPage"));
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("appMainMenuCard"));
    card->setAutoFillBackground(true);
    card->setBackgroundRole(QPalette::Base);
    new MenuCardShadowCaster(card);
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    m_menu = new AppMainMenu(session, {}, card);
    cardLayout->addWidget(m_menu);
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(card, 0, Qt::AlignHCenter);
    layout->addStretch();
    // What start-up, sign-in or the page before freed stays with malloc
    // (some MiB of parsed answers and pages); the menu is where a till
    // rests, so once it has settled that memory goes back to the system.
    handFreedMemoryBackSoon(this);
}
