/*
 * Turns a kind and a set of options into a question dialog and its answer. Small lookup tables
 * give the button texts, the destructive look and the extra option's letter; buildBody stacks
 * text, caller content and buttons in one column, and the constructor wires the same callbacks to
 * the keys. The static open() supplies callbacks that close the dialog with true or false, then
 * awaits that result. Both routes, button and key, therefore end in the same function, so a change
 * to one callback changes both.
 */
#include "ui/dialogs/global_confirm_dialog.h"

#include "device/app_sizes_scaler.h"
#include "l10n/formatting.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/loading_overlay_notifier.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>

using Type = GlobalConfirmDialogType;
using Extra = GlobalConfirmDialogExtraOption;

namespace GlobalConfirmDialogTypeX {
QString confirmLabel(Type type)
{
    const auto &texts = t();
    switch (type) {
    case Type::confirm:
        return texts.confirm();
    case Type::delete_:
        return texts.delete_();
    case Type::cancel:
        return texts.cancel2();
    case Type::force:
        return texts.force();
    case Type::add:
        return texts.add();
    case Type::parkOrder:
        return texts.park();
    case Type::confirmOrder:
        return texts.orderActionCloseAsConfirmedLabel();
    case Type::remove:
        return texts.remove();
    case Type::reset:
        return texts.reset();
    case Type::yesNo:
        return texts.yes();
    case Type::close:
        return texts.close();
    case Type::saveAndClose:
        return texts.saveAndClose();
    case Type::continueWarning:
        return texts.continue_();
    case Type::returnOrSell:
        return texts.returnn();
    case Type::edit:
        return texts.edit();
    case Type::archive:
        return texts.archive();
    case Type::complete:
        return texts.complete();
    // The two kinds share their texts and differ in isDestructive() alone.
    case Type::update:
    case Type::updateDestructive:
        return texts.update();
    case Type::none:
        return {};
    }
    // Reached only by a value outside the enum. With no default in the switch, a compiler can warn
    // when a new kind has no label.
    return {};
}

// A new kind falls to the default and is drawn as not destructive, with no compiler warning, so a
// kind that loses data has to be listed by hand.
bool isDestructive(Type type)
{
    switch (type) {
    case Type::delete_:
    case Type::cancel:
    case Type::force:
    case Type::remove:
    case Type::reset:
    case Type::continueWarning:
    case Type::archive:
    case Type::updateDestructive:
        return true;
    default:
        return false;
    }
}

// The text must not be mistaken for the confirm button's: Type::cancel already confirms with
// cancel2(), so its other button reads back(), and yesNo pairs yes() with no().
QString cancelLabel(Type type)
{
    switch (type) {
    case Type::cancel:
    case Type::close:
    case Type::none:
        return t().back();
    case Type::yesNo:
    case Type::update:
    case Type::updateDestructive:
        return t().no();
    default:
        return t().cancel();
    }
}
} // namespace GlobalConfirmDialogTypeX

namespace GlobalConfirmDialogExtraOptionX {
QString label(Extra option)
{
    switch (option) {
    case Extra::delete_:
        return t().delete_();
    case Extra::closeAsOngoingOrNew:
        return t().closeAsNew();
    // The kind of the same name confirms with returnn(), so a dialog using both offers the return
    // as its confirm button and the sale as its extra one.
    case Extra::returnOrSell:
        return t().sale();
    case Extra::add:
        return t().add();
    case Extra::closeWithoutSaving:
        return t().closeWithoutSaving();
    }
    return {};
}

// Two options may share a letter, as N and X do here, because a dialog holds at most one extra
// option.
Qt::Key key(std::optional<Extra> option)
{
    if (!option)
        return Qt::Key_X;
    switch (*option) {
    case Extra::closeAsOngoingOrNew:
    case Extra::add:
        return Qt::Key_N;
    case Extra::returnOrSell:
        return Qt::Key_S;
    case Extra::delete_:
    case Extra::closeWithoutSaving:
        return Qt::Key_X;
    }
    return Qt::Key_X;
}

bool isDestructive(Extra option)
{
    return option == Extra::delete_ || option == Extra::closeWithoutSaving;
}
} // namespace GlobalConfirmDialogExtraOptionX

namespace {
// A letter typed into a field of the body is text, not the extra option.
bool focusIsTextInput()
{
    // Null when nothing in the application has the focus; qobject_cast passes null through, so the
    // answer is then false.
    QWidget *focus = QApplication::focusWidget();
    // A spin box takes the focus itself rather than its inner line edit, hence its own test.
    return qobject_cast<QLineEdit *>(focus) || qobject_cast<QPlainTextEdit *>(focus)
        || qobject_cast<QTextEdit *>(focus) || qobject_cast<QAbstractSpinBox *>(focus);
}

// Non-owning pointers: the buttons are created with widget as parent, and one that was not asked
// for stays null.
struct Body {
    QWidget *widget = nullptr;
    QWidget *confirm = nullptr;
    QWidget *extra = nullptr;
    QWidget *cancel = nullptr;
};

Body buildBody(Type type, const GlobalConfirmDialogOptions &options,
    const std::function<void()> &onConfirm, const std::function<void()> &onCancel,
    const std::function<void()> &onExtra, bool autofocus)
{
    Body body;
    body.widget = new QWidget;
    auto *column = new QVBoxLayout(body.widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (options.bodyText) {
        auto *text = new QLabel(*options.bodyText, body.widget);
        text->setObjectName(QStringLiteral("confirmDialogBodyText"));
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        setTextStyle(text, TextStyleRole::bodyMedium);
        column->addWidget(text);
        column->addSpacing(20);
    }
    if (options.bodyContent) {
        // From here the content is deleted along with the body, so a caller can't reuse the same
        // widget for a second dialog.
        options.bodyContent->setParent(body.widget);
        column->addWidget(options.bodyContent);
        column->addSpacing(20);
    }
    bool first = true;
    // Goes before each button that is really added. Text, confirm and cancel give 20 below the
    // text, nothing more before confirm, then 16 before cancel; with kind none and no extra
    // option, cancel comes first and gets no gap.
    auto gap = [&] {
        if (!first)
            column->addSpacing(16);
        first = false;
    };
    if (type != Type::none) {
        gap();
        // Asking for focus on cancel takes it from confirm, so the two buttons never both request
        // it.
        body.confirm = GlobalButtonPrimary::submit(onConfirm,
            { .label = GlobalConfirmDialogTypeX::confirmLabel(type),
                .destructive = GlobalConfirmDialogTypeX::isDestructive(type),
                .autofocus = autofocus && !options.autofocusCancelButton,
                .expandWidth = true },
            body.widget);
        column->addWidget(body.confirm);
    }
    if (options.extraOption) {
        gap();
        const Extra option = *options.extraOption;
        body.extra = GlobalButtonPrimary::withShortcutHint(
            GlobalConfirmDialogExtraOptionX::label(option),
            [onExtra] {
                // Calling an empty std::function throws, and an extra option may be given without
                // a handler.
                if (onExtra)
                    onExtra();
            },
            ShortcutsHelper::custom(GlobalConfirmDialogExtraOptionX::key(option), false),
            { .destructive = GlobalConfirmDialogExtraOptionX::isDestructive(option),
                .expandWidth = true },
            body.widget);
        column->addWidget(body.extra);
    }
    if (options.includeCancelButton) {
        gap();
        body.cancel = GlobalButtonSecondary::closeOrDismiss(
            GlobalConfirmDialogTypeX::cancelLabel(type), onCancel,
            { .autofocus = options.autofocusCancelButton, .expandWidth = true }, body.widget);
        column->addWidget(body.cancel);
    }
    return body;
}

// Runs while the base class is being constructed, so it only reads the options; the constructor
// body still needs them afterwards.
GlobalDialogArgs frameArgs(const GlobalConfirmDialogOptions &options)
{
    GlobalDialogArgs args;
    args.title = options.title;
    args.width = options.width.value_or(GlobalConfirmDialog::kDefaultWidth);
    args.barrierDismissible = options.barrierDismissible;
    return args;
}
} // namespace

GlobalConfirmDialog::GlobalConfirmDialog(Type type, GlobalConfirmDialogOptions options,
    std::function<void()> onConfirm, std::function<void()> onCancel, bool autofocus,
    QWidget *parent)
    : GlobalDialog(frameArgs(options), parent)
    , m_type(type)
{
    setObjectName(QStringLiteral("globalConfirmDialog"));
    // Read out as what it asks: its title, else its question.
    if (!options.title.isEmpty())
        setAccessibleName(options.title);
    else if (options.bodyText)
        setAccessibleName(*options.bodyText);
    const Body body
        = buildBody(type, options, onConfirm, onCancel, options.onExtraOptionPressed, autofocus);
    m_confirm = body.confirm;
    m_extra = body.extra;
    m_cancel = body.cancel;
    setContent(body.widget);

    const CommonShortcuts &common = ShortcutsHelper::defined();
    QList<ShortcutBinding> entries;
    // Kind none has no confirm button, so Enter must not answer true there either.
    if (type != Type::none) {
        entries << common.confirm.bind(onConfirm) << common.submitNumpad.bind(onConfirm);
    }
    // Esc cancels even when no cancel button is shown.
    entries << common.close.bind(onCancel);
    // The hint on the extra button and this activator both come from key(), which keeps the letter
    // shown and the letter accepted the same.
    const ShortcutBindings bindings = ShortcutsHelper::createBindings(entries);
    const SingleActivator extraKey
        = ShortcutsHelper::custom(GlobalConfirmDialogExtraOptionX::key(options.extraOption), false)
              .activator();
    const std::function<void()> onExtra = options.onExtraOptionPressed;
    // Captures copies, since the options and callbacks are parameters that end with the
    // constructor while the keys go on working.
    setDialogKeys([bindings, extraKey, onExtra](const QKeyEvent &event) {
        // While something is loading, neither Enter, Esc nor the extra letter gives an answer.
        if (LoadingOverlayNotifier::instance().isLoading())
            return KeyResult::ignored;
        if (bindings.dispatch(event))
            return KeyResult::handled;
        // Depends on the handler, not on the option: a handler without an extra option answers to
        // X. With a line edit focused, X is left as ignored; with a button focused, it runs the
        // handler.
        if (onExtra && extraKey.accepts(event) && !focusIsTextInput()) {
            onExtra();
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
}

// The callbacks must exist before the dialog they close, so they share a pointer that is filled in
// after construction. Being a QPointer, it turns null when the dialog is destroyed, and a late
// call then does nothing.
QCoro::Task<std::optional<bool>> GlobalConfirmDialog::open(
    QWidget *context, Type type, GlobalConfirmDialogOptions options)
{
    // The buttons reach the dialog through this pointer, set once it exists.
    auto self = std::make_shared<QPointer<GlobalConfirmDialog>>();
    const auto answer = [self](bool value) {
        if (*self)
            (*self)->closeWith(value);
    };
    // With neither set, the handler stays empty and the letter is ignored. The wrapping has to
    // come before the options are moved into the dialog.
    if (options.onExtraOptionPressed || options.popOnExtraOptionPressed) {
        const std::function<void()> given = options.onExtraOptionPressed;
        const bool pop = options.popOnExtraOptionPressed;
        options.onExtraOptionPressed = [self, given, pop] {
            // The caller's handler runs first, while the dialog still exists; if it destroys the
            // dialog, the check below skips the close.
            if (given)
                given();
            if (pop && *self)
                (*self)->closeWithoutResult();
        };
    }
    auto *dialog = new GlobalConfirmDialog(
        type, std::move(options), [answer] { answer(true); }, [answer] { answer(false); }, true,
        context);
    *self = dialog;
    // Closing through the extra option gives the same empty result as a dismissal, so a caller
    // that must tell them apart has to note it in its handler.
    co_return co_await awaitResult<bool>(dialog);
}
