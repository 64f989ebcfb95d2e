/*
 * Builds the bar along the top of the window: store, device, till and user on the left, the main
 * menu button in the middle, and environment, feedback, connection and clock on the right. Texts
 * flow one way: render() reads the device and the signed-in user, AppBarTexts::of() turns them
 * into strings, and showTexts() puts them into the widgets. It runs at construction, on auth
 * changes and on language changes. The menu button follows the page state by itself, and the text
 * buttons tell a click from a held press with a timer.
 */
#include "shell/frame/app_bar_widget.h"

#include "data/models/device/device_info_model.h"
#include "data/models/parties/tenant_user_model.h"
#include "data/support/flows/start_flow.h"
#include "data/support/text/text_extensions.h"
#include "device/build_info.h"
#include "device/device_manager.h"
#include "l10n/localizations.h"
#include "shell/app_session.h"
#include "shell/app_shortcuts.h"
#include "shell/auth/auth_cubit.h"
#include "shell/auth/auth_cubit_listener.h"
#include "shell/connection/network_connection_listener.h"
#include "shell/frame/app_bar_clock_widget.h"
#include "shell/frame/app_page_cubit.h"
#include "shell/frame/feedback_button_widget.h"
#include "shell/menu/app_main_menu.h"
#include "shell/menu/app_menu_items.h"
#include "shell/onboarding/environment_display_widget.h"
#include "shell/settings/settings_openers.h"
#include "ui/banner/global_banner.h"
#include "ui/icons/kit_icons.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedLayout>
#include <QTimer>

namespace {

constexpr int kBarHeight = 50;
constexpr int kLongPressMs = 500;

// Both checks come before deviceInfo() is read, so the bar can be built and rendered before the
// device is set up; until then the texts come from the empty info.
DeviceInfo deviceInfoNow()
{
    auto &device = DeviceManager::instance();
    if (device.isInitialized() && device.hasDeviceInfo())
        return DeviceInfo::fromZaduCore(device.deviceInfo());
    return DeviceInfo::empty();
}

// Plain text keeps names that contain markup characters literal. The label lets mouse events
// through, so a press on the text reaches the button around it.
QLabel *barLabel(QWidget *parent, bool weighted)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextStyle(label, TextStyleRole::bodyLarge);
    // The weight is changed on the font that setTextStyle() has just set; in the other order the
    // style could overwrite it.
    QFont font = label->font();
    font.setWeight(weighted ? QFont::Medium : QFont::Light);
    label->setFont(font);
    return label;
}

} // namespace

// Labels carry their own trailing space, because the button's row has no spacing between label and
// value. Without a signed-in user the value is empty, and setTexts() then hides it.
AppBarTexts AppBarTexts::of(const DeviceInfo &info, const std::optional<TenantUser> &tenantUser)
{
    AppBarTexts texts;
    texts.storeLabel = formatStoreName(info.store.name) + QLatin1Char(' ');
    texts.storeValue = info.store.externalId;
    texts.deviceLabel = t().deviceName() + QLatin1Char(' ');
    texts.deviceValue = info.name;
    // Till 3 gives " (3) "; a number below 1 leaves the text empty, which makes showTexts() hide
    // the till label.
    if (info.till.tillNumber >= 1)
        texts.till = QStringLiteral(" (%1) ").arg(info.till.tillNumber);
    texts.userLabel = t().user() + QLatin1Char(' ');
    texts.userValue = tenantUser ? tenantUser->displayName : QString();
    return texts;
}

// ---- AppBarTextButton ---------------------------------------------------------

AppBarTextButton::AppBarTextButton(Action onTap, Action onLongPress, QWidget *parent)
    : KitPressable(std::move(onTap), parent)
    , m_onLongPress(std::move(onLongPress))
    , m_label(barLabel(this, false))
    , m_value(barLabel(this, true))
    , m_hold(new QTimer(this))
{
    // The timer runs once per press and is started in mousePressEvent() only where a long-press
    // action was given.
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(0);
    row->addWidget(m_label);
    row->addWidget(m_value);
    m_hold->setSingleShot(true);
    m_hold->setInterval(kLongPressMs);
    connect(m_hold, &QTimer::timeout, this, &AppBarTextButton::longPress);
}

// The accessible name is trimmed because a label shown without a value would otherwise end in its
// separating space.
void AppBarTextButton::setTexts(const QString &label, const QString &value)
{
    m_label->setText(label);
    m_value->setText(value);
    m_value->setVisible(!value.isEmpty());
    setAccessibleName((label + value).trimmed());
}

QString AppBarTextButton::text() const
{
    return m_label->text() + m_value->text();
}

// The flag is set before the action runs, so a release that arrives while the action is still busy
// is already known to belong to a held press.
void AppBarTextButton::longPress()
{
    m_longPressed = true;
    if (m_onLongPress)
        m_onLongPress();
}

// Draws nothing but the focus ring, as the labels draw the text. The pen is 2 wide and reaches 1
// to each side of its line, so the rectangle is pulled in by 1 to keep the ring inside the widget.
void AppBarTextButton::paintEvent(QPaintEvent *)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(themeColors().focusedBorder(), 2));
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
}

// Clears what an earlier press may have left behind, then starts the hold for the left button. A
// release after 300 ms stops the timer and is handled as a click; at 700 ms the timer has fired at
// 500 and the release is swallowed.
void AppBarTextButton::mousePressEvent(QMouseEvent *event)
{
    m_longPressed = false;
    if (m_onLongPress && event->button() == Qt::LeftButton)
        m_hold->start();
    KitPressable::mousePressEvent(event);
}

void AppBarTextButton::mouseReleaseEvent(QMouseEvent *event)
{
    m_hold->stop();
    if (m_longPressed) {
        // The held press already acted: the release is not also a click.
        m_longPressed = false;
        // The base class does not see this release, so the pressed state it took on at the press
        // is ended here.
        setDown(false);
        event->accept();
        return;
    }
    KitPressable::mouseReleaseEvent(event);
}

// ---- AppMainMenuDropdownOverlayWidget -----------------------------------------

AppMainMenuDropdownOverlayWidget::AppMainMenuDropdownOverlayWidget(
    AppSession &session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_stack(new QStackedLayout(this))
    , m_name(new QLabel(QStringLiteral("Zadu Dizeva"), this))
{
    setObjectName(QStringLiteral("appMainMenuButton"));
    m_name->setAlignment(Qt::AlignCenter);
    setTextStyle(m_name, TextStyleRole::bodyLarge);
    m_button = new GlobalButtonSecondary(
        // Captioned with the page it is on; it opens the main menu.
        { .icon = KitIcon::list, .fixedWidth = 250, .accessibleName = t().menu() },
        [this] { startFlow(this, AppMainMenuDialog::open(this, m_session)); }, this);
    m_button->setObjectName(QStringLiteral("appMainMenuOpen"));
    auto *buttonBox = new QWidget(this);
    auto *buttonRow = new QHBoxLayout(buttonBox);
    buttonRow->setContentsMargins(0, 6, 0, 6);
    buttonRow->addWidget(m_button, 0, Qt::AlignCenter);
    // The order of adding fixes the indexes that render() and showsButton() use: 0 is the name, 1
    // the button.
    m_stack->addWidget(m_name);
    m_stack->addWidget(buttonBox);
    if (m_session.pages)
        connect(m_session.pages, &CubitBase::stateChanged, this,
            &AppMainMenuDropdownOverlayWidget::render);
    // The page stays as it is through a language change; its title follows.
    connect(&Localization::instance(), &Localization::languageChanged, this,
        &AppMainMenuDropdownOverlayWidget::render);
    // The signals tell of changes only, so the state at construction is rendered by hand.
    render();
}

bool AppMainMenuDropdownOverlayWidget::showsButton() const
{
    return m_stack->currentIndex() == 1;
}

// With no active page, or no page cubit at all, the name is shown and the button keeps its last
// label out of sight.
void AppMainMenuDropdownOverlayWidget::render()
{
    const AppPagePtr active = m_session.pages ? m_session.pages->state().activePage : nullptr;
    m_stack->setCurrentIndex(active ? 1 : 0);
    if (active)
        m_button->setLabel(AppMenuItems::pageTitle(active->page, active->title));
    // Named for what it opens, in the language of the moment: the label is
    // the page's title.
    m_button->setAccessibleName(t().menu());
}

// ---- AppBarWidget -------------------------------------------------------------

AppBarWidget::AppBarWidget(AppSession &session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("appBar"));
    setFixedHeight(kBarHeight);

    auto *left = new QWidget;
    auto *leftRow = new QHBoxLayout(left);
    leftRow->setContentsMargins(0, 0, 0, 0);
    leftRow->setSpacing(0);
    m_store = new AppBarTextButton([this] { openLinkChooser(window()); }, {}, left);
    m_store->setObjectName(QStringLiteral("appBarStore"));
    m_device = new AppBarTextButton(
        [] {
            // The name is read at the click, not taken from the button's text, which also holds
            // the label.
            QGuiApplication::clipboard()->setText(deviceInfoNow().name);
            GlobalBanner::showInfoBanner(t().copied());
        },
        {}, left);
    m_device->setObjectName(QStringLiteral("appBarDevice"));
    m_till = barLabel(left, false);
    m_till->setObjectName(QStringLiteral("appBarTill"));
    // A click opens the PIN popover; a held press goes to copyAccessToken(), which decides for
    // itself whether it may act.
    m_user = new AppBarTextButton(
        [this] { showChangePinPopover(m_user, m_session); }, [this] { copyAccessToken(); }, left);
    m_user->setObjectName(QStringLiteral("appBarUser"));
    leftRow->addWidget(m_store);
    leftRow->addSpacing(16);
    leftRow->addWidget(m_device);
    leftRow->addWidget(m_till);
    leftRow->addSpacing(16);
    leftRow->addWidget(m_user);
    leftRow->addStretch();

    m_menu = new AppMainMenuDropdownOverlayWidget(session);

    auto *right = new QWidget;
    auto *rightRow = new QHBoxLayout(right);
    rightRow->setContentsMargins(0, 0, 0, 0);
    rightRow->setSpacing(12);
    rightRow->addStretch();
    // Off production only: a link to a test backend stands out.
    m_environment = new EnvironmentDisplayWidget(
        EnvironmentENUM::unknown, { EnvironmentENUM::developer, EnvironmentENUM::stage }, right);
    m_environment->setObjectName(QStringLiteral("appBarEnvironment"));
    rightRow->addWidget(m_environment, 0, Qt::AlignVCenter);
    // The user is looked up when the callback is called, so a later sign-in or sign-out is seen.
    // The QPointer turns null if the cubit is destroyed first, which then counts as no user.
    m_feedback = new FeedbackButtonWidget(
        [auth = QPointer<AuthCubit>(session.auth)]() -> std::optional<TenantUser> {
            return auth ? auth->state().tenantUser : std::nullopt;
        },
        right);
    rightRow->addWidget(m_feedback);
    auto *online = new KitIconWidget(KitIcon::cloud, 24);
    online->setObjectName(QStringLiteral("appBarOnline"));
    auto *offline = new KitIconWidget(KitIcon::cloudOff, 24);
    offline->setObjectName(QStringLiteral("appBarOffline"));
    const auto colorIcons = [online, offline] {
        const ColorTheme &colors = themeColors();
        online->setColor(colors.primary);
        // The destructive red reads at under 3:1 on the partner look's deep
        // blue; its lighter vermilion reads at 5:1 there.
        offline->setColor(colors.themeColor(FixedColors::vermilion, FixedColors::destructiveRed));
    };
    colorIcons();
    // The icons hold fixed colours, so a theme change has to set them again. With the offline icon
    // as context, the connection ends when that icon is destroyed.
    connect(&ThemeController::instance(), &ThemeController::themeChanged, offline, colorIcons);
    rightRow->addWidget(new NetworkConnectionBuilder(online, offline, nullptr, right));
    m_clock = new AppBarClockWidget({}, right);
    rightRow->addWidget(m_clock);

    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(12);
    // Equal stretch on both sides and none on the menu keeps the menu in the middle while neither
    // side needs more than its share of the width.
    row->addWidget(left, 4);
    row->addWidget(m_menu, 0);
    row->addWidget(right, 4);

    auto *frame = new QHBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    // The listener wraps the whole content and renders again on auth changes; the call below
    // covers the state at construction.
    frame->addWidget(new AuthCubitListener(
        session.auth, [this](QWidget *) { render(); }, {}, content, this));
    render();
}

// The bare rule, apart from the device, so it can be checked with plain values: both conditions
// must hold, and a stage build refuses even with lab features on.
bool AppBarWidget::allowsAccessTokenCopy(BuildStageENUM stage, bool labFeaturesEnabled)
{
    return stage == BuildStageENUM::developer && labFeaturesEnabled;
}

bool AppBarWidget::allowsAccessTokenCopy()
{
    auto &device = DeviceManager::instance();
    // Storage is read only once the device is initialised; before that, lab features count as off.
    return allowsAccessTokenCopy(
        buildStage(), device.isInitialized() && device.storage().data().labFeaturesEnabled);
}

// A refusal is silent: the clipboard stays as it was and no banner appears.
void AppBarWidget::copyAccessToken()
{
    // Lab features are switched on by anyone with ten taps: outside a
    // developer build the user's token never goes to the clipboard.
    if (!allowsAccessTokenCopy())
        return;
    QGuiApplication::clipboard()->setText(DeviceManager::instance().accessToken());
    GlobalBanner::showInfoBanner(t().accessTokenCopiedToClipBoard());
}

// Captions come from t() at the moment of rendering, so they keep the old language until they are
// rendered again.
void AppBarWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}

// Takes nothing from the previous render: user, device and environment are read afresh, so it may
// be called at any time and any number of times. A missing auth cubit counts as signed out, an
// uninitialised device as an unknown environment.
void AppBarWidget::render()
{
    const std::optional<TenantUser> tenantUser
        = m_session.auth ? m_session.auth->state().tenantUser : std::nullopt;
    showTexts(AppBarTexts::of(deviceInfoNow(), tenantUser));
    auto &device = DeviceManager::instance();
    const EnvironmentENUM environment
        = device.isInitialized() ? device.environment() : EnvironmentENUM::unknown;
    m_environment->setEnvironment(environment);
}

void AppBarWidget::showTexts(const AppBarTexts &texts)
{
    m_store->setTexts(texts.storeLabel, texts.storeValue);
    m_device->setTexts(texts.deviceLabel, texts.deviceValue);
    m_till->setText(texts.till);
    // Hidden rather than left blank, so the row gives an absent till no room.
    m_till->setVisible(!texts.till.isEmpty());
    m_user->setTexts(texts.userLabel, texts.userValue);
}
