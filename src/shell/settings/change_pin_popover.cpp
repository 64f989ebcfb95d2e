#include "shell/settings/change_pin_popover.h"

#include "data/support/flows/start_flow.h"
#include "data/support/session/user_manager.h"
#include "l10n/localizations.h"
#include "shell/settings/app_settings_form_cubit.h"
#include "ui/banner/global_banner.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_popover.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kMascotSize = 100;
constexpr int kButtonWidth = 200;

GlobalTextFieldWidget *pinField(const QString &label, std::function<void()> onSubmitted)
{
    auto *field = new GlobalTextFieldWidget({
        .labelText = label,
        .onSubmitted = [onSubmitted = std::move(onSubmitted)](const QString &) { onSubmitted(); },
        .keyboardType = FieldInputKind::number,
        .obscureText = true,
        .isRequired = true,
    });
    // Nothing typed here may be offered back by the host's input methods.
    field->lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);
    return field;
}

// Also drops the editor's undo history, which would hold the PIN.
void wipe(GlobalTextFieldWidget *field)
{
    if (field)
        field->setText(QString());
}

void focusField(GlobalTextFieldWidget *field)
{
    field->editor()->setFocus(Qt::OtherFocusReason);
}

} // namespace

ChangePinPopover::ChangePinPopover(AppSettingsFormCubit *cubit, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
{
    setObjectName(QStringLiteral("changePinPopover"));
    m_cubit->setParent(this);
    setFixedWidth(kWidth);

    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *title = new QLabel(t().changePin());
    title->setTextFormat(Qt::PlainText);
    title->setAlignment(Qt::AlignCenter);
    setTextStyle(title, TextStyleRole::titleMedium);
    column->addWidget(title);

    // The sign-in mascot with its eyes closed stands here once it exists;
    // until then the lock says the same.
    auto *mascot = new KitIconWidget(KitIcon::lock, kMascotSize / 2);
    mascot->setObjectName(QStringLiteral("changePinMascot"));
    mascot->setFixedHeight(kMascotSize);
    column->addWidget(mascot, 0, Qt::AlignHCenter);

    m_current = pinField(t().currentPin(), [this] { focusField(m_new); });
    m_current->setObjectName(QStringLiteral("currentPinField"));
    m_new = pinField(t().newPin(), [this] { focusField(m_repeat); });
    m_new->setObjectName(QStringLiteral("newPinField"));
    m_repeat = pinField(t().repeatNewPin(), [this] { submit(); });
    m_repeat->setObjectName(QStringLiteral("repeatPinField"));
    for (QWidget *field : { m_current, m_new, m_repeat }) {
        column->addSpacing(16);
        column->addWidget(field);
    }

    m_error = new QLabel;
    m_error->setObjectName(QStringLiteral("changePinError"));
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    m_error->setAlignment(Qt::AlignCenter);
    // The kit's field-error red.
    m_error->setProperty("role", QStringLiteral("fieldError"));
    m_error->hide();
    column->addSpacing(16);
    column->addWidget(m_error);

    auto *confirm = GlobalButtonPrimary::submit(
        [this] { submit(); }, { .label = t().confirm(), .fixedWidth = kButtonWidth });
    confirm->setObjectName(QStringLiteral("changePinConfirmButton"));
    m_confirm = confirm;
    column->addSpacing(20);
    column->addWidget(confirm, 0, Qt::AlignHCenter);

    KeyboardTraversalOptions traversal;
    traversal.arrowLeft = false;
    traversal.arrowRight = false;
    auto *walk = new GlobalKeyboardTraversalWidget(form, traversal);
    auto *keys = new GlobalFormShortcuts(walk, { .onSubmit = [this] { submit(); } });
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(keys);
    setFocusProxy(m_current->editor());

    m_cubit->listen(
        this, [this](const AppSettingsFormState &previous, const AppSettingsFormState &current) {
            onSaveChanged(previous, current);
        });
}

ChangePinPopover::~ChangePinPopover()
{
    if (m_overlay)
        m_overlay->hide();
    wipe(m_current);
    wipe(m_new);
    wipe(m_repeat);
}

GlobalPopover *ChangePinPopover::show(QWidget *anchor, TenantRepository &repository)
{
    auto *cubit = new AppSettingsFormCubit(repository, UserManager::instance().user());
    auto *content = new ChangePinPopover(cubit);
    auto *popover = GlobalPopover::open(anchor, content, PopoverDirection::bottom);
    const QPointer<GlobalPopover> guard(popover);
    connect(content, &ChangePinPopover::changed, popover, [guard] {
        if (guard)
            guard->dismiss();
    });
    return popover;
}

void ChangePinPopover::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_focused)
        return;
    m_focused = true;
    // After the popover placed itself and took the focus.
    QTimer::singleShot(0, this, [this] { focusField(m_current); });
}

QString ChangePinPopover::errorText() const
{
    return m_error->isHidden() ? QString() : m_error->text();
}

void ChangePinPopover::setErrorText(const QString &text)
{
    m_error->setText(text);
    m_error->setVisible(!text.isEmpty());
}

void ChangePinPopover::submit()
{
    if (m_cubit->state().saveSettingsState.isInProgress())
        return;
    // Every field shows its own empty-field error.
    bool valid = true;
    for (GlobalTextFieldWidget *field : { m_current, m_new, m_repeat })
        valid = !field->errorText().has_value() && valid;
    if (!valid)
        return;
    setErrorText({});

    const QString current = m_current->text();
    const QString next = m_new->text();
    const QString repeated = m_repeat->text();
    if (!UserManager::instance().validatePassword(current)) {
        setErrorText(t().wrongPinCode());
        wipe(m_current);
        focusField(m_current);
        return;
    }
    if (next == repeated && next != current) {
        startFlow(this, m_cubit->onChangePassword(next));
        return;
    }
    setErrorText(next == repeated ? t().newPinSameAsCurrentError() : t().newPinMismatch());
    wipe(m_new);
    wipe(m_repeat);
    focusField(m_new);
}

void ChangePinPopover::onSaveChanged(
    const AppSettingsFormState &previous, const AppSettingsFormState &current)
{
    const auto &before = previous.saveSettingsState;
    const auto &now = current.saveSettingsState;
    if (before == now)
        return;
    if (now.isInProgress() && !m_overlay) {
        m_overlay = &GlobalLoadingOverlayWidget::of(this);
        m_overlay->show();
    } else if (!now.isInProgress() && m_overlay) {
        m_overlay->hide();
        m_overlay.clear();
    }
    if (now.isError()) {
        GlobalBanner::showErrorBanner(now.error.value_or(QString()));
    } else if (now.isComplete()) {
        GlobalBanner::showSuccessBanner(t().pinCodeChangedSuccessText());
        Q_EMIT changed();
    }
}
