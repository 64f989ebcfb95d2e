#include "shell/devtools/devtools_dialog.h"

#include "api/devtools/ordered_json.h"
#include "data/support/dates/date_utils.h"
#include "data/support/flows/start_flow.h"
#include "device/build_info.h"
#include "device/device_manager.h"
#include "l10n/formatting.h"
#include "shell/devtools/devtools_cubit.h"
#include "shell/devtools/http_log_list.h"
#include "shell/devtools/json_view.h"
#include "ui/banner/global_banner.h"
#include "ui/display/dividers.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/scroll_areas.h"
#include "ui/display/state_colors.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/global_checkbox_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/kit_icon_button.h"
#include "wire/parties/device_info_schemas.h"

#include <QClipboard>
#include <QDebug>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPainter>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcDevtools, "zadu.shell.devtools", QtInfoMsg)

namespace {

QPointer<QWidget> &openLogDialog()
{
    static QPointer<QWidget> dialog;
    return dialog;
}

QLabel *plainLabel(const QString &text, TextStyleRole role = TextStyleRole::bodyMedium)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    setTextStyle(label, role);
    return label;
}

// A centred text in a chip of a fixed or bounded width.
GlobalChipWidget *sizedChip(const QString &text, ColorPair colors, int minWidth, int maxWidth)
{
    auto *chip = GlobalChipWidget::text(text, colors, true);
    if (auto *label = qobject_cast<QLabel *>(chip->child()))
        label->setAlignment(Qt::AlignCenter);
    chip->setMinimumWidth(minWidth);
    chip->setMaximumWidth(maxWidth);
    return chip;
}

ColorPair neutralPair()
{
    return stateColors(StatePair::neutral);
}

// A chip of the filter row: shows as selected while its value is in the filter.
class DevtoolsFilterChip final : public KitPressable {
public:
    DevtoolsFilterChip(const QString &label, Action onPressed)
        : KitPressable(std::move(onPressed))
        , m_label(label)
    {
        setAccessibleName(label);
        setCheckable(false);
        setFocusPolicy(Qt::StrongFocus);
        setTextStyle(this, TextStyleRole::labelMedium);
    }
    void setSelected(bool selected)
    {
        if (selected == m_selected)
            return;
        m_selected = selected;
        setAccessibleDescription(selected ? QStringLiteral("selected") : QString());
        update();
    }
    bool isSelected() const { return m_selected; }
    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        return { metrics.horizontalAdvance(m_label) + 24, metrics.height() + 12 };
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ColorTheme &colors = themeColors();
        const QRectF body = QRectF(rect()).adjusted(1, 1, -1, -1);
        painter.setPen(
            QPen(hasFocus() ? colors.focusedBorder() : colors.border, hasFocus() ? 2 : 1));
        painter.setBrush(m_selected ? colors.primary : colors.background);
        painter.drawRoundedRect(body, body.height() / 2, body.height() / 2);
        painter.setPen(m_selected ? colors.onPrimary : colors.onBackground);
        painter.drawText(rect(), Qt::AlignCenter, m_label);
    }

private:
    QString m_label;
    bool m_selected = false;
};

// The copy icon of a section header: a press copies the body indented, a
// long press (or Shift + Enter) compact.
KitIconButton *copyJsonButton(const QString &name, std::function<wire::JsonObject()> body)
{
    auto pressedAt = std::make_shared<QElapsedTimer>();
    auto *button = new KitIconButton(KitIcon::contentCopy, 18, false, [pressedAt, body] {
        const bool longPress = pressedAt->isValid() && pressedAt->elapsed() >= 500;
        pressedAt->invalidate();
        copyJsonToClipboard(body(), longPress);
    });
    button->setAccessibleName(name);
    QObject::connect(
        button, &QAbstractButton::pressed, button, [pressedAt] { pressedAt->start(); });
    addKeyHandler(button, [body](const QKeyEvent &event) {
        const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
        if (!enter || (event.modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier
            || keyEventKind(event) != KeyEventKind::down)
            return KeyResult::ignored;
        copyJsonToClipboard(body(), true);
        return KeyResult::handled;
    });
    return button;
}

} // namespace

bool isDevtoolsAllowed(BuildStageENUM stage, const DevtoolsAccess &access)
{
    if (stage != BuildStageENUM::production)
        return true;
    return access.signedIn && access.tenantAdmin && access.labFeatures;
}

QWidget *openDevtoolsDialogWidget()
{
    return openLogDialog().data();
}

QString devtoolsTitle()
{
    const DeviceManager &devices = DeviceManager::instance();
    try {
        if (!devices.hasOnboardingData() || !devices.hasDeviceInfo())
            return QStringLiteral("Devtools");
        const auto &info = devices.deviceInfo();
        return QStringLiteral("Devtools (") + info.tenantInfo.name + QStringLiteral(" - ")
            + info.storeInfo.name + u')';
    } catch (const std::logic_error &) {
        // The device data is not loaded (start-up failed or has not run):
        // there is no link to name.
        return QStringLiteral("Devtools");
    }
}

QString uriDisplayText(const QUrl &url)
{
    QString out;
    const QStringList segments = url.path(QUrl::FullyEncoded).split(u'/', Qt::SkipEmptyParts);
    for (const QString &segment : segments)
        out += u'/' + QUrl::fromPercentEncoding(segment.toUtf8());
    if (url.hasQuery() && !url.query().isEmpty()) {
        out += u'?';
        QStringList pairs;
        QStringList seen;
        for (const QString &part : url.query(QUrl::FullyEncoded).split(u'&')) {
            const qsizetype equals = part.indexOf(u'=');
            const QString name = QUrl::fromPercentEncoding(part.left(equals).toUtf8());
            if (seen.contains(name))
                continue;
            seen << name;
            const QString value
                = equals < 0 ? QString() : QUrl::fromPercentEncoding(part.mid(equals + 1).toUtf8());
            pairs << name + u'=' + value;
        }
        out += pairs.join(u'&');
    }
    return out;
}

QWidget *uriToRichText(const QUrl &url, QWidget *parent)
{
    return uriRichTextBuilder(url).build(parent);
}

ColorPair httpStatusChipColors(int status)
{
    if (status >= 200 && status <= 299)
        return stateColors(StatePair::success);
    if (status >= 300 && status <= 399)
        return stateColors(StatePair::notice);
    if (status >= 400 && status <= 599)
        return stateColors(StatePair::error);
    return neutralPair();
}

void copyJsonToClipboard(const wire::JsonObject &body, bool compact)
{
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(devtools::jsonText(wire::Json(body), compact ? 0 : 1)));
    GlobalBanner::showInfoBanner(QStringLiteral("JSON copied to clipboard"));
}

HTTPLogItemDetailsWidget::HTTPLogItemDetailsWidget(
    HTTPResponseLogItem item, std::function<void()> onTap, QWidget *parent)
    : QFrame(parent)
    , m_item(std::move(item))
    , m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("devtoolsCard"));
    setAttribute(Qt::WA_StyledBackground, false);
    setAccessibleName(methodName(m_item.entry.method) + u' '
        + QString::number(m_item.entry.statusCode) + u' ' + uriDisplayText(QUrl(m_item.entry.url)));
    if (m_onTap) {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        addKeyHandler(this, [this](const QKeyEvent &event) {
            const bool press = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter
                || event.key() == Qt::Key_Space;
            if (!press || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
                return KeyResult::ignored;
            if (keyEventKind(event) != KeyEventKind::down)
                return KeyResult::handled;
            m_onTap();
            return KeyResult::handled;
        });
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    build(true);
}

void HTTPLogItemDetailsWidget::build(bool wide)
{
    if (m_built && wide == m_wide)
        return;
    m_wide = wide;
    m_built = true;
    delete m_content;
    m_content = new QWidget;
    static_cast<QVBoxLayout *>(layout())->addWidget(m_content);

    const HTTPResponseLogEntry &entry = m_item.entry;
    auto *method = sizedChip(methodName(entry.method), neutralPair(), 64, 64);
    auto *status = sizedChip(
        QString::number(entry.statusCode), httpStatusChipColors(entry.statusCode), 48, 48);
    const QString url = entry.url;
    auto *copyUrl
        = new KitIconButton(KitIcon::contentCopy, 16, true, [url] { copyLogUrlToClipboard(url); });
    copyUrl->setAccessibleName(QStringLiteral("Copy URL"));

    QWidget *summary = nullptr;
    if (entry.operation && !entry.operation->summary.isEmpty()) {
        summary = GlobalChipWidget::text(
            QStringLiteral("Zadu Dizeva API: ") + entry.operation->summary, neutralPair(), true);
        summary->setObjectName(QStringLiteral("devtoolsSummary"));
        summary->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }
    auto *uri = uriToRichText(QUrl(url));
    uri->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Made only where they show: a wide group's count takes their place.
    const auto addTiming = [&entry](QBoxLayout *line) {
        line->addWidget(sizedChip(QString::number(entry.requestTimeDelta()) + QStringLiteral("ms"),
            neutralPair(), 64, 96));
        const UserFacedTimeOptions precise { .includeSeconds = true, .includeMilliseconds = true };
        auto *times = new QWidget;
        auto *timesColumn = new QVBoxLayout(times);
        timesColumn->setContentsMargins(0, 0, 0, 0);
        timesColumn->setSpacing(0);
        auto *start = plainLabel(QStringLiteral("Start: ")
                + (entry.request ? toUserFacedTime(entry.request->timestamp.toLocalTime(), precise)
                                 : QString()),
            TextStyleRole::bodySmall);
        auto *end = plainLabel(
            QStringLiteral("End: ") + toUserFacedTime(entry.timestamp.toLocalTime(), precise),
            TextStyleRole::bodySmall);
        start->setAlignment(Qt::AlignRight);
        end->setAlignment(Qt::AlignRight);
        timesColumn->addWidget(start);
        timesColumn->addWidget(end);
        line->addWidget(times);
    };

    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(method);
    row->addWidget(status);
    row->addWidget(copyUrl);
    auto *outer = new QVBoxLayout(m_content);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(4);
    if (wide) {
        auto *middle = new QVBoxLayout;
        middle->setSpacing(2);
        if (summary)
            middle->addWidget(summary, 0, Qt::AlignLeft);
        middle->addWidget(uri);
        row->addLayout(middle, 1);
        if (m_item.grouped && m_item.count > 1) {
            auto *count = GlobalChipWidget::text(
                QString::number(m_item.count), neutralPair(), false, TextStyleRole::titleMedium);
            count->setObjectName(QStringLiteral("devtoolsCount"));
            row->addWidget(count);
        } else {
            auto *block = new QVBoxLayout;
            block->setSpacing(2);
            auto *ago = plainLabel(timeAgo(entry.timestamp), TextStyleRole::bodySmall);
            ago->setAlignment(Qt::AlignRight);
            block->addWidget(ago);
            auto *line = new QHBoxLayout;
            line->addStretch(1);
            addTiming(line);
            block->addLayout(line);
            row->addLayout(block);
        }
        outer->addLayout(row);
    } else {
        row->addStretch(1);
        addTiming(row);
        outer->addLayout(row);
        if (summary)
            outer->addWidget(summary, 0, Qt::AlignLeft);
        outer->addWidget(uri);
    }
    m_content->show();
}

QStringList HTTPLogItemDetailsWidget::shownTexts() const
{
    QStringList out;
    for (const QLabel *label : m_content->findChildren<QLabel *>()) {
        if (label->isVisibleTo(this))
            out << label->text();
    }
    for (const RichTextParagraph *paragraph : m_content->findChildren<RichTextParagraph *>())
        out << paragraph->text();
    return out;
}

void HTTPLogItemDetailsWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    build(width() >= kWideLayoutWidth);
}

void HTTPLogItemDetailsWidget::mousePressEvent(QMouseEvent *event)
{
    if (m_onTap && event->button() == Qt::LeftButton) {
        m_onTap();
        return;
    }
    QFrame::mousePressEvent(event);
}

void HTTPLogItemDetailsWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorTheme &colors = themeColors();
    const bool focused = hasFocus();
    painter.setPen(QPen(focused ? colors.focusedBorder() : colors.border, focused ? 2 : 1));
    painter.setBrush(underMouse() && m_onTap ? colors.backgroundAlt : colors.surface);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
}

void HTTPLogItemDetailsWidget::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    update();
}

void HTTPLogItemDetailsWidget::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    update();
}

DevtoolsDialog::DevtoolsDialog(QWidget *parent)
    : GlobalDialog(
        GlobalDialogArgs { .title = devtoolsTitle(), .fullHeight = true, .fullWidth = true },
        parent)
    , m_cubit(new DevtoolsCubit(HTTPLogRepository::instance(), this))
{
    setObjectName(QStringLiteral("devtoolsDialog"));
    setContent(buildContent());
    m_cubit->listen(this, [this](const DevtoolsState &, const DevtoolsState &) { render(); });
    m_cubit->onInit();
    render();
}

DevtoolsDialog::~DevtoolsDialog()
{
    m_cubit->close();
}

QWidget *DevtoolsDialog::buildContent()
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    m_search = new GlobalTextFieldWidget({ .autofocus = true,
        .labelText = QStringLiteral("Search"),
        .onChanged = [this](const QString &text) { m_cubit->onSearchChanged(text); } });
    m_search->lineEdit()->setAccessibleName(QStringLiteral("Search"));
    column->addWidget(new GlobalKeyboardTraversalWidget(m_search, {}));

    auto *filters = new QHBoxLayout;
    filters->setSpacing(8);
    filters->addWidget(plainLabel(QStringLiteral("Response"), TextStyleRole::titleSmall));
    for (const HTTPStatusCode code : { HTTPStatusCode::error, HTTPStatusCode::success }) {
        auto *chip = new DevtoolsFilterChip(httpStatusCodeName(code).toUpper(),
            [this, code] { m_cubit->onStatusCodeFilterToggled(code); });
        m_statusChips << chip;
        filters->addWidget(chip);
    }
    filters->addSpacing(16);
    filters->addWidget(plainLabel(QStringLiteral("Methods"), TextStyleRole::titleSmall));
    for (const Method method :
        { Method::HEAD, Method::GET, Method::POST, Method::PUT, Method::PATCH, Method::DELETE }) {
        auto *chip = new DevtoolsFilterChip(
            methodName(method), [this, method] { m_cubit->onMethodFilterToggled(method); });
        m_methodChips << chip;
        filters->addWidget(chip);
    }
    filters->addStretch(1);
    m_group = new GlobalCheckboxWidget({ .label = QStringLiteral("Group identical requests"),
        .onChanged = [this](bool) { m_cubit->onToggleGroupIdenticalRequests(); } });
    m_pause = new GlobalCheckboxWidget(
        { .label = QStringLiteral("Pause logging"), .onChanged = [this](bool paused) {
             if (paused)
                 m_cubit->onLoggingPaused();
             else
                 m_cubit->onLoggingResumed();
         } });
    // The switches close the chip row while it has room for them, else
    // they open the line of the clear button, so no caption is cut.
    auto *switches = new QHBoxLayout;
    switches->setSpacing(16);
    switches->addWidget(m_group);
    switches->addWidget(m_pause);
    m_filterRow = filters;
    m_switches = switches;
    column->addLayout(filters);

    m_clear = new GlobalButtonText(
        { .label = QStringLiteral("Clear logs (0)") }, [this] { m_cubit->onClearLogs(); });
    auto *clearRow = new QHBoxLayout;
    m_clearRow = clearRow;
    clearRow->addStretch(1);
    clearRow->addWidget(m_clear);
    column->addLayout(clearRow);
    placeSwitches();

    m_list = new HTTPLogListView;
    m_list->onOpen = [self = QPointer<DevtoolsDialog>(this)](const HTTPResponseLogItem &item) {
        if (self)
            startFlow(self, HTTPLogItemOpenDialog::open(self, item));
    };
    new GlobalScrollShadowWidget(m_list, Qt::Vertical);
    column->addWidget(m_list, 1);
    return content;
}

void DevtoolsDialog::placeSwitches()
{
    const bool holds = m_switchesInRow && m_switches->parent();
    const int chips = m_filterRow->sizeHint().width()
        - (holds ? m_switches->sizeHint().width() + m_filterRow->spacing() : 0);
    const int wanted = chips + m_switches->sizeHint().width() + 16;
    const bool inRow = contentArea() && contentArea()->width() >= wanted;
    if (m_switchesInRow == inRow && m_switches->parent())
        return;
    m_switchesInRow = inRow;
    if (m_switches->parent())
        static_cast<QLayout *>(m_switches->parent())->removeItem(m_switches);
    if (inRow)
        m_filterRow->addLayout(m_switches);
    else
        m_clearRow->insertLayout(0, m_switches);
}

void DevtoolsDialog::resizeEvent(QResizeEvent *event)
{
    GlobalDialog::resizeEvent(event);
    placeSwitches();
}

void DevtoolsDialog::render()
{
    const DevtoolsState &state = m_cubit->state();
    const QList<HTTPStatusCode> codes { HTTPStatusCode::error, HTTPStatusCode::success };
    for (int i = 0; i < m_statusChips.size(); ++i)
        static_cast<DevtoolsFilterChip *>(m_statusChips.at(i))
            ->setSelected(state.filter.statusCodes.contains(codes.at(i)));
    const QList<Method> methods { Method::HEAD, Method::GET, Method::POST, Method::PUT,
        Method::PATCH, Method::DELETE };
    for (int i = 0; i < m_methodChips.size(); ++i)
        static_cast<DevtoolsFilterChip *>(m_methodChips.at(i))
            ->setSelected(state.filter.methods.contains(methods.at(i)));
    m_group->setValue(state.groupIdenticalRequests);
    m_pause->setValue(!state.isLoggingEnabled);
    m_clear->setLabel(
        QStringLiteral("Clear logs (") + QString::number(state.totalLogsCount()) + u')');

    m_list->setItems(state.logItems);
}

HTTPLogItemOpenDialog::HTTPLogItemOpenDialog(const HTTPResponseLogItem &item, QWidget *parent)
    : GlobalDialog(GlobalDialogArgs { .title = QStringLiteral("Details"),
                       .contentPadding = QMargins(0, 0, 0, 0),
                       .fullHeight = true,
                       .fullWidth = true },
        parent)
{
    setObjectName(QStringLiteral("devtoolsDetailsDialog"));
    const HTTPResponseLogEntry entry = item.entry;
    const wire::JsonObject requestBody = entry.request ? entry.request->body() : wire::JsonObject();
    const wire::JsonObject responseBody = entry.body();

    const auto section
        = [](const QString &title, const QString &copyName, std::function<wire::JsonObject()> body,
              QWidget *card, wire::JsonObject tree) {
              auto *box = new QWidget;
              auto *column = new QVBoxLayout(box);
              column->setContentsMargins(12, 12, 12, 12);
              column->setSpacing(8);
              auto *header = new QHBoxLayout;
              header->addWidget(plainLabel(title, TextStyleRole::titleMedium));
              header->addStretch(1);
              header->addWidget(copyJsonButton(copyName, std::move(body)));
              column->addLayout(header);
              column->addWidget(new GlobalHDividerWidget());
              if (card)
                  column->addWidget(card);
              auto *view = new JsonView(std::move(tree));
              view->setObjectName(title == u"Request" ? QStringLiteral("requestJson")
                                                      : QStringLiteral("responseJson"));
              column->addWidget(view, 1);
              return box;
          };

    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(
        section(
            QStringLiteral("Request"), QStringLiteral("Copy request JSON"),
            [requestBody] { return requestBody; }, new HTTPLogItemDetailsWidget(item), requestBody),
        1);
    row->addWidget(new GlobalVDividerWidget());
    row->addWidget(section(
                       QStringLiteral("Response"), QStringLiteral("Copy response JSON"),
                       [responseBody] { return responseBody; }, nullptr, responseBody),
        1);
    setContent(content);
}

QCoro::Task<> HTTPLogItemOpenDialog::open(QWidget *context, HTTPResponseLogItem item)
{
    auto *dialog = new HTTPLogItemOpenDialog(item, context);
    co_await GlobalDialog::awaitResult<bool>(dialog);
}

QCoro::Task<> openDevtoolsDialog(QWidget *context, DevtoolsAccess access)
{
    // The one open dialog stands for the dialog's global key: a second
    // shortcut press while it shows does nothing.
    if ((openLogDialog() && openLogDialog()->isVisible())
        || !isDevtoolsAllowed(buildStage(), access))
        co_return;
    // Started from a shortcut: nothing may leave it.
    try {
        auto *dialog = new DevtoolsDialog(context);
        openLogDialog() = dialog;
        co_await GlobalDialog::awaitResult<bool>(dialog);
    } catch (const std::exception &error) {
        qCWarning(lcDevtools) << "The request log could not be shown:" << error.what();
    }
}
