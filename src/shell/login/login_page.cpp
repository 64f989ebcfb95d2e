/*
 * Builds the sign-in page and connects it to the sign-in state. The page owns a LoginCubit, and
 * the form inside its frame renders that cubit's state as one of three contents: progress, the
 * list of device users or the form for user code and PIN. Choosing a user opens the PIN dialog,
 * which signs in through a cubit of its own, while the typed form submits to the page's cubit;
 * both end in AuthCubit::onSignedIn. Contents are replaced, not changed in place: old widgets are
 * hidden at once and deleted later, and the pointers to them are reset.
 */
#include "shell/login/login_page.h"

#include "api/http/bounded_body.h"
#include "api/http/http_client_with_middleware.h"
#include "data/repository/auth_repository.h"
#include "data/repository/device_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/input_formatters/input_formatters.h"
#include "device/device_manager.h"
#include "features/shared/pin_confirmation/pincode_form_field_widget.h"
#include "foundation/clock.h"
#include "l10n/localizations.h"
#include "shell/app_repositories.h"
#include "shell/app_session.h"
#include "shell/auth/auth_cubit.h"
#include "shell/login/login_cubit.h"
#include "shell/login/startup_status_widgets.h"
#include "shell/login/vexarex_mascot.h"
#include "ui/banner/global_banner.h"
#include "ui/display/animations.h"
#include "ui/display/global_select_or_reset_onboarding_widget.h"
#include "ui/display/small_displays.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/key_events.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/touch/global_touch_user_initials_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcLoginPage, "zadu.shell.login", QtInfoMsg)

namespace {

// Used with the gap by both columnCount and rebuild; the two must work with the same numbers, or
// the chosen columns would not fit the list's width.
constexpr int kUserButtonWidth = 300;
constexpr int kUserGap = 14;

QLabel *titleLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    setTextStyle(label, TextStyleRole::headlineSmall);
    return label;
}

QNetworkAccessManager &pictureNetwork()
{
    // Made at the first picture and kept until the process ends. Being a plain pointer, it is not
    // destroyed with the static objects, when the application object may already be gone.
    static QNetworkAccessManager *manager = new QNetworkAccessManager;
    return *manager;
}

// Our own background pictures: a shop window at dusk in five palettes.
void paintFallbackPicture(QPainter &painter, const QRect &area, int index)
{
    // Each row holds the top, middle and bottom colour of the gradient; the bottom one also tints
    // the shelves.
    static const QRgb palettes[LoginImageWidget::kFallbackCount][3] = {
        { 0xFF2B3A55, 0xFFCE7777, 0xFFE8C4C4 },
        { 0xFF1F4E5F, 0xFF79A3B1, 0xFFFCF8EC },
        { 0xFF3E3B64, 0xFF6D8BC7, 0xFFF2E7D5 },
        { 0xFF5B3A29, 0xFFB07D62, 0xFFF3E2C7 },
        { 0xFF3F4E3A, 0xFF9BAE8C, 0xFFF1EFE4 },
    };
    // The modulo wraps a larger index round, so it stays inside the table.
    const auto &colors = palettes[index % LoginImageWidget::kFallbackCount];
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor::fromRgba(colors[0]));
    sky.setColorAt(0.7, QColor::fromRgba(colors[1]));
    sky.setColorAt(1, QColor::fromRgba(colors[2]));
    painter.fillRect(area, sky);
    // Shelves: a few soft horizontal bands with boxes on them.
    painter.setPen(Qt::NoPen);
    QColor shelf = QColor::fromRgba(colors[2]);
    shelf.setAlpha(60);
    // The shelves lie at the quarters of the height: in an area 800 high at 200, 400 and 600, each
    // 22 thick.
    for (int row = 1; row <= 3; ++row) {
        const int y = area.top() + area.height() * row / 4;
        painter.fillRect(QRect(area.left(), y, area.width(), area.height() / 40 + 2), shelf);
        // Row 1 starts 33 from the left edge and steps by 97. A box is 40 to 69 wide, so boxes in
        // a row never touch; one at x = 33 is 43 wide.
        for (int x = area.left() + 20 + row * 13; x < area.right(); x += 90 + row * 7)
            painter.fillRect(
                QRect(x, y - area.height() / 14, 40 + (x % 30), area.height() / 14), shelf);
    }
}

} // namespace

ForgotLoginDetailsDialog::ForgotLoginDetailsDialog(
    const QString &helpText, const QString &title, QWidget *parent)
    : GlobalDialog({ .title = title }, parent)
{
    setObjectName(QStringLiteral("forgotLoginDetailsDialog"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    auto *text = new QLabel(helpText);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    setTextStyle(text, TextStyleRole::bodyMedium);
    column->addWidget(text);
    // With the focus on this button from the start, the dialog can be closed from the keyboard
    // straight away.
    auto *close
        = new GlobalButtonPrimary({ .label = t().close(), .autofocus = true, .expandWidth = true },
            [this] { closeWithoutResult(); });
    column->addWidget(close);
    setContent(body);
}

QCoro::Task<> ForgotLoginDetailsDialog::open(QWidget *context, QString helpText, QString title)
{
    // The parameters are taken by value, so the task keeps its own texts while it waits for the
    // dialog to close.
    co_await GlobalDialog::showAndWait(new ForgotLoginDetailsDialog(helpText, title, context));
}

namespace {
GlobalButtonText *forgotButton(const QString &label, const QString &help, QWidget *parent)
{
    // Made with an empty action first, because the real one needs the finished button, both as the
    // flow's owner and as the dialog's context.
    auto *button = new GlobalButtonText(
        { .label = label, .color = themeColors().primary, .compact = true }, {}, parent);
    button->setOnPressed([button, label, help] {
        startFlow(button, ForgotLoginDetailsDialog::open(button, help, label));
    });
    QFont font = button->font();
    font.setUnderline(true);
    button->setFont(font);
    return button;
}
} // namespace

GlobalButtonText *loginForgotUserCodeButton(QWidget *parent)
{
    return forgotButton(t().loginForgotUsernameText(), t().forgotLoginUsernameHelpTip(), parent);
}

GlobalButtonText *loginForgotPinCodeButton(QWidget *parent)
{
    return forgotButton(t().loginForgotPincodeText(), t().forgotLoginPinHelpTip(), parent);
}

LoginContentBoxWidget::LoginContentBoxWidget(QWidget *child, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("loginContentBox"));
    auto *layout = new QVBoxLayout(this);
    // 36 of margin outside the painted box and 36 of padding within it. paintEvent insets its box
    // by the same 36, so the two change together.
    layout->setContentsMargins(72, 72, 72, 72);
    layout->addWidget(child);
}

void LoginContentBoxWidget::paintEvent(QPaintEvent *event)
{
    // The box itself lies 36 inside the widget; its child 36 inside the box.
    QPainter painter(this);
    QColor fill = themeColors().background;
    // Slightly see-through, so the background layers shimmer through the box.
    fill.setAlphaF(0.9);
    constexpr int radius = 6;
    const QRect boxRect = rect().adjusted(36, 36, -36, -36);
    // A blinking cursor or a frame of the mascot repaints a small part
    // inside the box, away from its rounded corners: there every pixel is
    // wholly inside, and a plain fill gives what the rounded shape's would
    // without tracing the whole outline for it.
    const QRect inside = boxRect.adjusted(radius, 0, -radius, 0);
    const QRect insideTall = boxRect.adjusted(0, radius, 0, -radius);
    // In a widget of 500 by 400 the box starts at 36, 36 and measures 428 by 328. A cursor of 2 by
    // 20 at 100, 100 lies in both inner rectangles and takes the plain fill; a repaint of the
    // whole widget lies in neither and draws the rounded shape.
    const QRect dirty = event->rect();
    if (inside.contains(dirty) || insideTall.contains(dirty)) {
        painter.fillRect(dirty, fill);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(boxRect), radius, radius);
    painter.fillPath(box, fill);
}

LoginImageWidget::LoginImageWidget(const QString &url, QWidget *parent)
    : QWidget(parent)
    , m_fallback(int(QRandomGenerator::global()->bounded(kFallbackCount)))
{
    setObjectName(QStringLiteral("loginImage"));
    // The picture is decoration in a stack of layers and must not take clicks meant for others.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QUrl address(url);
    // A bare "splash.png" is a valid QUrl but has no scheme, so it counts as no address: nothing
    // is requested and the fallback is painted.
    if (!address.isValid() || address.scheme().isEmpty())
        return;
    m_reply = pictureNetwork().get(QNetworkRequest(address));
    // The address is the backend's: a picture past the image bound (or
    // never ending) is cut off as it arrives, and the fallback stays.
    const auto body = BoundedBody::take(m_reply, HttpClientWithMiddleware::kMaxImageAnswerBytes);
    connect(m_reply, &QNetworkReply::finished, this, [this, reply = m_reply.data(), body] {
        // Deleted later, not here, since the reply is still in the middle of emitting this signal.
        reply->deleteLater();
        QImage image;
        if (reply->error() == QNetworkReply::NoError && !body->cutOff)
            image.loadFromData(body->bytes);
        // A network error, a body that was cut off and bytes that are no readable picture all
        // arrive here as a null image.
        if (image.isNull())
            return; // the fallback stays
        m_image = image;
        update();
        Q_EMIT loaded();
    });
}

LoginImageWidget::~LoginImageWidget()
{
    // Aborting a running download makes the reply emit finished while this widget still exists.
    // The handler above then runs, sees the error, releases the reply and leaves the widget alone.
    if (m_reply)
        m_reply->abort();
}

void LoginImageWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The fallback's number is drawn once in the constructor, so each repaint shows the same
    // picture.
    if (m_image.isNull()) {
        paintFallbackPicture(painter, rect(), m_fallback);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Expanding covers the whole widget, and the negative offset crops both sides evenly: a
    // picture of 800 by 800 in a widget of 1000 by 600 becomes 1000 by 1000 and is drawn at y =
    // -200.
    const QImage scaled
        = m_image.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    painter.drawImage(
        QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
}

LoginFormUserWidget::LoginFormUserWidget(
    const QString &initialUserCode, Submit onSubmit, QWidget *parent)
    : QWidget(parent)
    , m_onSubmit(std::move(onSubmit))
{
    setObjectName(QStringLiteral("loginFormUser"));
    // Also sets what width() returns further down, before any layout has run.
    setFixedWidth(380);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *title = titleLabel(t().loginTitle());
    title->setObjectName(QStringLiteral("loginTitle"));
    column->addWidget(title);

    // Enter in this field submits the form, while Enter in the user code field only moves on to
    // the PIN.
    m_pin = new PincodeFormFieldWidget({ .onSubmitted = [this](const QString &) { submit(); } });
    m_userCode = new GlobalTextFieldWidget({
        .autofocus = true,
        .initialValue = initialUserCode,
        .labelText = t().username(),
        .onSubmitted = [this](const QString &) { m_pin->editor()->setFocus(Qt::TabFocusReason); },
        .inputFormatters = { std::make_shared<LowercaseInputFormatter>() },
        .keyboardType = FieldInputKind::visiblePassword,
        .isRequired = true,
    });
    m_userCode->setFixedWidth(200);
    // The mascot is given both editors, so the fields are made before it although it stands above
    // them.
    m_mascot = new LoginVexarexFormUserWidget(m_userCode->lineEdit(), m_pin->editor());
    column->addWidget(m_mascot, 0, Qt::AlignHCenter);
    column->addWidget(m_userCode, 0, Qt::AlignHCenter);
    column->addSpacing(20);
    column->addWidget(m_pin, 0, Qt::AlignHCenter);
    column->addSpacing(20);
    m_signIn = new GlobalButtonPrimary(
        { .label = t().login(), .fixedWidth = 200 }, [this] { submit(); });
    m_signIn->setObjectName(QStringLiteral("loginSubmitButton"));
    column->addWidget(m_signIn, 0, Qt::AlignHCenter);
    column->addSpacing(12);
    auto *forgotUserCode = loginForgotUserCodeButton();
    auto *forgotPin = loginForgotPinCodeButton();
    // With the form's 380, links of 170 and 180 need 366 and go side by side; links of 190 and 185
    // need 391 and are stacked.
    constexpr int linksGap = 16;
    // Side by side where both fit the form's width ("Glemt brukernavnet?"),
    // else one above the other, each read whole.
    const bool sideBySide
        = forgotUserCode->sizeHint().width() + linksGap + forgotPin->sizeHint().width() <= width();
    auto *links = new QBoxLayout(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    if (sideBySide) {
        links->addStretch(1);
        links->addWidget(forgotUserCode);
        links->addSpacing(linksGap);
        links->addWidget(forgotPin);
        links->addStretch(1);
    } else {
        links->addWidget(forgotUserCode, 0, Qt::AlignHCenter);
        links->addWidget(forgotPin, 0, Qt::AlignHCenter);
    }
    column->addLayout(links);
    column->addSpacing(8);
    column->addWidget(globalDeviceInfoWidget(), 0, Qt::AlignHCenter);

    // Tab reads the form as it stands, the two help links side by side
    // included: a move down from the first link would leave the second out.
    QWidget::setTabOrder(m_userCode->editor(), m_pin->editor());
    // The calls build a chain, each starting at the widget where the one before ended. In another
    // order they would undo each other's links.
    QWidget::setTabOrder(m_pin->editor(), m_signIn);
    QWidget::setTabOrder(m_signIn, forgotUserCode);
    QWidget::setTabOrder(forgotUserCode, forgotPin);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        new GlobalKeyboardTraversalWidget(body, { .mode = KeyboardTraversalModeENUM::traversal }));
}

void LoginFormUserWidget::submit()
{
    const bool userCodeMissing = m_userCode->errorText().has_value();
    const bool pinMissing = m_pin->field()->errorText().has_value();
    if (userCodeMissing || pinMissing) {
        m_pin->editor()->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The PIN goes first and the user code second. Both are strings, so the compiler would not
    // notice a swap.
    if (m_onSubmit)
        m_onSubmit(m_pin->text().trimmed(), m_userCode->text().trimmed());
}

void LoginFormUserWidget::clearPin()
{
    m_pin->clear();
}

QString DeviceUserButtonWidget::nameOf(const DeviceUser &user)
{
    // The accessible name, the badge's colour and the painted text all come from here, so they
    // agree with each other.
    if (!user.displayName.isEmpty())
        return user.displayName;
    return user.firstname + u' ' + user.lastname;
}

DeviceUserButtonWidget::DeviceUserButtonWidget(
    DeviceUser user, std::function<void()> onPressed, QWidget *parent)
    : KitPressable(std::move(onPressed), parent)
    , m_user(std::move(user))
    , m_initials(userInitials(m_user, std::nullopt))
{
    setObjectName(QStringLiteral("deviceUserButton"));
    setFixedSize(kUserButtonWidth, 72);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(nameOf(m_user));
    setCursor(Qt::PointingHandCursor);
}

void DeviceUserButtonWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto &colors = themeColors();
    // The inset leaves room for the focus outline: its pen is 2 wide and reaches 1 beyond the
    // path, which would be clipped at the widget's edge.
    const QRectF card = QRectF(rect()).adjusted(2, 2, -2, -2);
    QPainterPath path;
    path.addRoundedRect(card, 8, 8);
    painter.fillPath(path, isDown() ? colors.backgroundAlt : colors.background);
    painter.setPen(QPen(hasFocus() ? colors.primary : colors.backgroundAlt, hasFocus() ? 2 : 1));
    painter.drawPath(path);
    // The initials badge, 40 by 40.
    const QRectF badge(card.left() + 16, card.center().y() - 20, 40, 40);
    painter.setPen(Qt::NoPen);
    // The colour is worked out from the name, so a user's buttons in both sections of the list
    // look alike.
    painter.setBrush(calculateColorFromString(nameOf(m_user)));
    painter.drawEllipse(badge);
    QFont font = this->font();
    font.setPixelSize(15);
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, m_initials);
    font.setWeight(QFont::Medium);
    font.setPixelSize(17);
    painter.setFont(font);
    painter.setPen(colors.onBackground);
    // On a button 300 wide the card runs from 2 to 298 and the badge from 18 to 58. The name gets
    // 212, from 72 to 284, which leaves 14 free on either side of it.
    const QRectF name(
        badge.right() + 14, card.top(), card.right() - badge.right() - 28, card.height());
    painter.drawText(name, Qt::AlignVCenter | Qt::AlignLeft,
        QFontMetrics(font).elidedText(nameOf(m_user), Qt::ElideRight, int(name.width())));
}

int LoginDeviceUsersWidget::columnCount(int userCount, int availableWidth)
{
    // One more than the users, for the "other user" button, but at most three. Without any users
    // that makes one column.
    const int start = std::min(3, userCount + 1);
    for (int c = start; c >= 1; --c) {
        // The 4 is the list's margin of 2 on each side. At a width of 700 three columns need 928
        // and do not fit in 696; two need 614 and do.
        if (c * kUserButtonWidth + (c - 1) * kUserGap <= availableWidth - 4)
            return c;
    }
    // Reached when not even one column fits, below a width of 304. The result is at least 1 in any
    // case, which rebuild relies on when it divides by it.
    return start;
}

LoginDeviceUsersWidget::LoginDeviceUsersWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("loginDeviceUsers"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto *title = titleLabel(t().loginPageDeviceUsersTitle());
    column->addWidget(title);
    m_area = new QWidget;
    m_content = new QVBoxLayout(m_area);
    // These 2 on each side are the 4 that columnCount and rebuild reckon with.
    m_content->setContentsMargins(2, 2, 2, 2);
    m_content->setSpacing(kUserGap);
    auto *scroll = m_scroll = new QScrollArea;
    // The user buttons take the focus; the list itself is no Tab stop.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_area);
    // rebuild fixes the width to whole columns, so there is nothing to scroll sideways.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setAttribute(Qt::WA_TranslucentBackground);
    scroll->viewport()->setAutoFillBackground(false);
    // Must come after setWidget, which switches the background filling of its widget on. Without
    // this the list would cover the translucent box.
    m_area->setAutoFillBackground(false);
    column->addWidget(scroll, 1, Qt::AlignHCenter);
    rebuild();
}

void LoginDeviceUsersWidget::setUsers(const AsyncData<QList<DeviceUser>> &users)
{
    // render passes the users on at each state, and equal ones must not cost the buttons their
    // focus. The column count is 0 only while the progress indicator stands here; then the list is
    // built in any case.
    if (users == m_users && m_columns > 0)
        return;
    m_users = users;
    rebuild();
}

void LoginDeviceUsersWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int n = m_users.data ? int(m_users.data->size()) : 0;
    // Resizing rebuilds only when another number of columns fits; within the same number the
    // buttons stay as they are.
    if (m_users.isComplete() && columnCount(n, width()) != m_columns)
        rebuild();
}

void LoginDeviceUsersWidget::rebuild()
{
    // takeAt hands over the layout item but not its widget, so both are released here. The widgets
    // sit one level down where an item is itself a layout.
    while (auto *item = m_content->takeAt(0)) {
        if (QWidget *old = item->widget()) {
            old->hide();
            old->deleteLater();
        }
        if (item->layout()) {
            while (auto *inner = item->layout()->takeAt(0)) {
                if (QWidget *old = inner->widget()) {
                    old->hide();
                    old->deleteLater();
                }
                delete inner;
            }
        }
        delete item;
    }
    // The pointers refer to widgets that are about to be deleted.
    m_buttons.clear();
    m_other = nullptr;
    const auto &state = m_users;
    if (!state.isComplete()) {
        // Marks that no grid is shown, so setUsers will not skip the next build.
        m_columns = 0;
        m_content->addWidget(new GlobalWorkingIndicatorWidget(50), 0, Qt::AlignCenter);
        return;
    }
    const QList<DeviceUser> users = state.data.value_or(QList<DeviceUser> {});
    // Before the widget has a width, 1000 is assumed; resizeEvent corrects the count once the real
    // width is known.
    m_columns = columnCount(int(users.size()), width() > 0 ? width() : 1000);
    // Three columns make 900 plus two gaps of 14 plus the margins of 4, which is 932.
    const int listWidth = m_columns * kUserButtonWidth + (m_columns - 1) * kUserGap + 4;
    m_area->setFixedWidth(listWidth);
    // Room for the list and its scroll bar, so no column is cut off.
    m_scroll->setFixedWidth(listWidth + m_scroll->verticalScrollBar()->sizeHint().width());

    QList<QWidget *> cells;
    const auto grid = [this, &cells]() {
        auto *holder = new QWidget;
        auto *layout = new QGridLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(kUserGap);
        // Fills row by row: with three columns, cell 4 lands in row 1, column 1, counted from 0.
        // The cells are cleared afterwards, so the next section starts from an empty list.
        for (int i = 0; i < cells.size(); ++i)
            layout->addWidget(cells[i], i / m_columns, i % m_columns, Qt::AlignLeft);
        cells.clear();
        m_content->addWidget(holder);
    };
    const auto subtitle = [this](const QString &text) {
        auto *label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        setTextStyle(label, TextStyleRole::titleSmall);
        m_content->addWidget(label);
    };
    // Makes a new button at each call, as a widget can stand in only one place and a user of today
    // appears in two sections. The user is captured by value, since the button outlives the local
    // list.
    const auto button = [this](const DeviceUser &user) {
        auto *made = new DeviceUserButtonWidget(user, [this, user] {
            if (m_args.onUserPressed)
                m_args.onUserPressed(user);
        });
        m_buttons << made;
        return made;
    };
    // Both dates are compared in local time: at two hours ahead of UTC, an access at 23:30 UTC
    // belongs to the next day. A user without a recorded access is left out of today's section.
    const QDate today = Clock::currentDateTime().toLocalTime().date();
    QList<DeviceUser> ofToday;
    for (const auto &user : users) {
        if (user.lastAccessed && user.lastAccessed->toLocalTime().date() == today)
            ofToday << user;
    }
    if (!ofToday.isEmpty()) {
        subtitle(t().loginPageDeviceUsersTodaySectionSubtitle());
        for (const auto &user : ofToday)
            cells << button(user);
        grid();
        subtitle(t().all());
    }
    // Everyone is listed here, including those already shown under today.
    for (const auto &user : users)
        cells << button(user);
    m_other = new GlobalButtonText({ .label = t().loginPageDeviceUsersOtherUserButton() }, [this] {
        if (m_args.onOtherUser)
            m_args.onOtherUser();
    });
    m_other->setFixedWidth(kUserButtonWidth);
    m_other->setObjectName(QStringLiteral("otherUserButton"));
    // Added as the last cell, so it follows the users in the grid; this is the extra one in
    // columnCount.
    cells << m_other;
    grid();
    m_content->addStretch(1);
}

QCoro::Task<> LoginFormWidget::openUser(DeviceUser user)
{
    // A sign-in from the dialog can replace this page while the task waits, so the widget is
    // checked before it is touched again.
    const QPointer<LoginFormWidget> self(this);
    // Set before the wait: onKey leaves all keys alone while the dialog is open.
    m_dialogOpen = true;
    try {
        co_await LoginDeviceUserDialog::open(this, m_session, user);
    } catch (const std::exception &error) {
        // Caught here so that the code below still runs and the list's keys come back after a
        // failure.
        qCWarning(lcLoginPage).noquote() << "The PIN dialog failed:" << error.what();
    }
    if (!self)
        co_return;
    // The key that closed the dialog must not reach the list's letter
    // switch.
    QTimer::singleShot(500, this, [this] { m_dialogOpen = false; });
}

LoginFormWidget::LoginFormWidget(LoginCubit &cubit, AppSession &session, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_session(session)
{
    setObjectName(QStringLiteral("loginForm"));
    setFocusPolicy(Qt::StrongFocus);
    m_layers = new QStackedLayout(this);
    // All layers are visible at once, in contrast to the usual stack that shows a single page.
    m_layers->setStackingMode(QStackedLayout::StackAll);

    auto *front = new QWidget;
    auto *column = new QVBoxLayout(front);
    column->setContentsMargins(12, 0, 12, 6);
    column->addStretch(1);
    m_content = new QWidget;
    m_box = new QVBoxLayout(m_content);
    m_box->setContentsMargins(0, 0, 0, 0);
    auto *box = new LoginContentBoxWidget(m_content);
    column->addWidget(box, 0, Qt::AlignHCenter);
    column->addStretch(1);
    m_footerHolder = new QWidget;
    auto *footer = new QHBoxLayout(m_footerHolder);
    footer->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_footerHolder);
    m_layers->addWidget(front);

    const auto &device = DeviceManager::instance();
    // Without device information or a splash address there is no picture layer, and m_image is not
    // assigned here.
    if (device.hasDeviceInfo() && !device.deviceInfo().tenantInfo.assets.splash.url.isEmpty()) {
        m_image = new LoginImageWidget(device.deviceInfo().tenantInfo.assets.splash.url);
        m_layers->addWidget(m_image);
    }
    auto *sky = new GlobalAnimatedSkyBackgroundWidget;
    m_layers->addWidget(sky);
    sky->keepLayerAbove(box);
    sky->keepLayerAbove(m_footerHolder);
    // The picture and the sky fill the same area as the front layer, so the front is raised last
    // to be seen and to receive the clicks.
    front->raise();

    addKeyHandler(this, [this](const QKeyEvent &event) { return onKey(event); });
    m_cubit.listen(
        this, [this](const LoginState &, const LoginState &current) { render(current); });
    // Draws the state the cubit already has, without waiting for its next change.
    render(m_cubit.state());
}

void LoginFormWidget::render(const LoginState &state)
{
    // Only initiating shows the progress. During an attempt and after an error the list or the
    // form stays where it was, with the typed user code still in it.
    const int shown = state.status == LoginStatus::initiating ? 0
        : state.showDeviceUserList()                          ? 1
                                                              : 2;
    // The footer names the device read last.
    auto *footer = static_cast<QHBoxLayout *>(m_footerHolder->layout());
    // Built anew at each state, before the early return below, so new device information shows
    // even when the content stays the same.
    while (auto *item = footer->takeAt(0)) {
        if (QWidget *old = item->widget()) {
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    footer->addWidget(new AppInformationAndOnboardingWidget(state.deviceInfo), 0, Qt::AlignBottom);
    footer->addStretch(1);
    footer->addWidget(linkControlFor(m_session.auth, m_footerHolder), 0, Qt::AlignBottom);

    if (m_users)
        m_users->setUsers(state.deviceUsers);
    // A failed attempt leaves no PIN behind in the field.
    if (m_userForm && state.status == LoginStatus::error)
        m_userForm->clearPin();
    if (shown == m_shown)
        return;
    // From here on the content really changes, and what the user typed in the old one is gone.
    m_shown = shown;
    // The click that led here may come from one of these widgets, such as the "other user" button,
    // so they are hidden now and deleted only once control is back in the event loop.
    while (auto *item = m_box->takeAt(0)) {
        if (QWidget *old = item->widget()) {
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    // The next render uses these pointers before it reaches the switch, so they must not keep
    // pointing at the removed widgets.
    m_userForm = nullptr;
    m_users = nullptr;
    m_loading = nullptr;
    switch (shown) {
    case 0: {
        auto *holder = new QWidget;
        auto *line = new QVBoxLayout(holder);
        line->addWidget(new GlobalWorkingIndicatorWidget(50), 0, Qt::AlignHCenter);
        m_loading = new QLabel(t().loginPageGettingInformation());
        m_loading->setObjectName(QStringLiteral("loginPageGettingInformation"));
        m_loading->setAlignment(Qt::AlignCenter);
        line->addWidget(m_loading);
        m_box->addWidget(holder);
        break;
    }
    case 1:
        m_users = new LoginDeviceUsersWidget({
            .onUserPressed = [this](const DeviceUser &user) { startFlow(this, openUser(user)); },
            .onOtherUser = [this] { m_cubit.onOtherUserSeleted(); },
        });
        // The new list starts without users; the ones already in the state are handed over at
        // once.
        m_users->setUsers(state.deviceUsers);
        m_box->addWidget(m_users);
        // The focus goes to the form itself, so a typed letter reaches onKey without a user being
        // chosen first.
        setFocus(Qt::OtherFocusReason);
        break;
    default:
        // The initial code is the character typed over the list, if that is how the user got here.
        m_userForm = new LoginFormUserWidget(
            m_initialUserCode, [this](const QString &pin, const QString &userCode) {
                startFlow(this, m_cubit.onLoginSubmitted(pin, userCode));
            });
        m_box->addWidget(m_userForm);
        break;
    }
}

KeyResult LoginFormWidget::onKey(const QKeyEvent &event)
{
    // The letter switch exists only on the list (content 1). In the typed form the keys belong to
    // the fields.
    if (m_shown != 1 || m_dialogOpen || event.type() != QEvent::KeyPress)
        return KeyResult::ignored;
    if (QApplication::activeModalWidget())
        return KeyResult::ignored;
    // These keys move through the list or press a button in it, so they are left to the widgets.
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return KeyResult::ignored;
    default:
        break;
    }
    // Shift counts as held too, so a shifted letter does not switch. The keypad flag is not in the
    // mask, so digits from the numeric keypad do.
    const auto held = event.modifiers()
        & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held)
        return KeyResult::ignored;
    const QString text = event.text();
    // Function keys carry no text and Escape carries a control character; neither starts a user
    // code.
    if (text.isEmpty() || !text.at(0).isPrint())
        return KeyResult::ignored;
    // Stored before the cubit is told, because the state change makes render build the form with
    // this text. With caps lock on, "A" becomes "a", and the user types on from there.
    m_initialUserCode = text.toLower();
    m_cubit.onOtherUserSeleted();
    return KeyResult::handled;
}

LoginPage::LoginPage(AppSession &session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_cubit(new LoginCubit(*session.auth, session.repositories->authRepository(),
          session.repositories->deviceRepository(), this))
{
    setObjectName(QStringLiteral("loginPage"));
    // The page's cubit must exist by now: the form keeps a reference to it and draws its state in
    // its own constructor.
    m_form = new LoginFormWidget(*m_cubit, session);
    m_frame = new AppAuthInitiatingWidget(session.auth, m_form);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    m_cubit->listen(this, [this](const LoginState &previous, const LoginState &current) {
        onLoginChanged(previous, current);
    });
    // The page comes back after a sign-in that could not be stored: say why.
    if (session.auth->state().status == AuthStatus::unauthenticated
        && session.auth->state().errorText)
        GlobalBanner::showErrorBanner(*session.auth->state().errorText);
    session.auth->listen(this, [this](const AuthState &previous, const AuthState &current) {
        // Other changes of the auth state must not touch the overlay, which the sign-in uses as
        // well.
        if (previous.status == current.status)
            return;
        auto &overlay = GlobalLoadingOverlayWidget::of(this);
        if (current.status == AuthStatus::savingLoginDetails)
            overlay.show();
        else if (previous.status == AuthStatus::savingLoginDetails)
            overlay.hide();
    });
}

void LoginPage::onLoginChanged(const LoginState &previous, const LoginState &current)
{
    if (previous.status == current.status)
        return;
    auto &overlay = GlobalLoadingOverlayWidget::of(this);
    switch (current.status) {
    case LoginStatus::inProgress:
        overlay.show();
        break;
    case LoginStatus::success:
        // Hidden as soon as the answer is in. While the sign-in details are being saved, the auth
        // listener in the constructor shows it again.
        overlay.hide();
        // The device information comes from the cubit's own earlier reading, which copyWith has
        // carried along. The tenant user may be empty and is passed on as it is.
        if (current.accessToken && current.user && current.deviceInfo && m_session.auth) {
            startFlow(this,
                m_session.auth->onSignedIn(
                    *current.accessToken, *current.deviceInfo, *current.user, current.tenantUser));
        }
        break;
    case LoginStatus::error:
        overlay.hide();
        GlobalBanner::showErrorBanner(current.error.value_or(t().somethingWentWrong()));
        break;
    case LoginStatus::initiating:
    case LoginStatus::ready:
        break;
    }
}
