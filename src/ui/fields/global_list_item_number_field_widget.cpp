/*
 * Edits one number of a row as text and reports it in hundredths. Text that passes the amount
 * field's check goes to onChanged, while its validation results go to showError(), which keeps the
 * message and shows it in an overlay. The owner answers with setValue(), which compares numbers
 * rather than text and so does not disturb typing; showValue() replaces the text at once. Overlay
 * changes and the text change of setValue() are queued until the current event is over.
 */
#include "ui/fields/global_list_item_number_field_widget.h"

#include "api/api_helper.h"
#include "data/support/money/price.h"
#include "ui/keys/keyboard_handler.h"
#include "ui/keys/shortcuts.h"
#include "ui/overlay/global_floating_box.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

GlobalListItemNumberFieldWidget::GlobalListItemNumberFieldWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    m_amount = new GlobalAmountTextFieldWidget({
        .initialValue = startText(m_args.value),
        .labelText = QString(),
        .onChanged =
            [this](const QString &text) {
                // A result from check() means an error, and such text is not reported: the owner
                // keeps the last valid number.
                if (m_amount->check(text) || !m_args.onChanged)
                    return;
                m_args.onChanged(parseStringToApiDecimalValueOrNull(text).value_or(0));
            },
        .onValidated = [this](const ValidationResult &error) { showError(error); },
        .textAlign = Qt::AlignHCenter,
        .decoration = FieldDecoration::cell,
        .autovalidateMode = AutovalidateMode::onUserInteraction,
        .isRequired = true,
        .readOnly = m_args.readOnly,
        .moveFocusOnArrowLeft = true,
        .moveFocusOnArrowRight = true,
        .allowDecimals = m_args.allowDecimals,
        .allowNegative = m_args.allowNegative,
        .forceNegative = m_args.forceNegative,
        .allowZero = true,
        .maxAmount = m_args.maxAmount,
        .textInputAction = FieldInputAction::next,
        .fillColor = m_args.fillColor.value_or(themeColors().inputFieldBackground()),
        .accessibleName = m_args.accessibleName,
    });
    KeyboardHandlerCallbacks keys;
    // Enter counts as handled even without onSubmitted, so it does not travel on.
    keys.onEnter = [this] {
        if (m_args.onSubmitted)
            m_args.onSubmitted();
        return KeyResult::handled;
    };
    // Space travels on: a row may bind it to marking the row.
    keys.onSpace = [] { return KeyResult::ignored; };
    keys.onSpaceReleased = [] {};
    KeyboardHandlerOptions options;
    // The wrapper only listens for keys; the focus belongs in the amount field, which is also the
    // focus proxy.
    options.canRequestFocus = false;
    auto *handler = new GlobalKeyboardHandlerWidget(m_amount, std::move(keys), std::move(options));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(handler);
    setFocusProxy(m_amount);
    if (m_args.selectAllSelectsText) {
        QLineEdit *line = m_amount->field()->lineEdit();
        // Sits on the line edit itself, where the key arrives first; returning handled keeps it
        // from the row's own binding.
        addKeyHandler(line, [line](const QKeyEvent &event) {
            if (!ShortcutsHelper::defined().selectAll.activator().accepts(event))
                return KeyResult::ignored;
            line->selectAll();
            return KeyResult::handled;
        });
    }
}

GlobalListItemNumberFieldWidget::~GlobalListItemNumberFieldWidget()
{
    // The overlay lives in the window, not in the cell.
    delete m_overlay.data();
}

QString GlobalListItemNumberFieldWidget::startText(qint64 hundredths)
{
    // The whole part grouped as typing groups it, so a price of 3999 starts
    // as the "3 999" an edit would leave; the fraction keeps its short form.
    const QString text = intFromApiDecimalValueToString(hundredths);
    // Only the part before the comma is grouped: 399950 reads "3999,5" and becomes "3 999,5".
    const qsizetype comma = text.indexOf(u',');
    return comma < 0 ? groupThousands(text) : groupThousands(text.left(comma)) + text.mid(comma);
}

void GlobalListItemNumberFieldWidget::setValue(qint64 hundredths)
{
    m_args.value = hundredths;
    // Compared as numbers, so "1,50" is left alone for 150. Text that does not parse counts as 0,
    // so an emptied field stays empty when the owner sends 0.
    const qint64 current = parseStringToApiDecimalValueOrNull(m_amount->text()).value_or(0);
    if (current == hundredths)
        return;
    // The check is repeated when the call runs, since the text may have changed by then. It reads
    // m_args.value, not the argument, so after several calls in one event the last value wins.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const qint64 now = parseStringToApiDecimalValueOrNull(m_amount->text()).value_or(0);
            if (now != m_args.value)
                m_amount->setText(startText(m_args.value));
        },
        Qt::QueuedConnection);
}

void GlobalListItemNumberFieldWidget::showValue(qint64 hundredths)
{
    // Stored as well as shown, so that a setValue() call still waiting in the queue compares with
    // this value and does not bring back the old one.
    m_args.value = hundredths;
    m_amount->setText(startText(hundredths));
}

void GlobalListItemNumberFieldWidget::setMaxAmount(std::optional<double> most)
{
    m_args.maxAmount = most;
    m_amount->setMaxAmount(most);
}

void GlobalListItemNumberFieldWidget::setEditorName(const QString &name)
{
    m_args.accessibleName = name;
    m_amount->editor()->setAccessibleName(name);
}

GlobalOverlayEntry *GlobalListItemNumberFieldWidget::errorOverlay() const
{
    return m_overlay;
}

void GlobalListItemNumberFieldWidget::showError(const ValidationResult &error)
{
    // Kept at once, so shownError() is right before the overlay follows. Queued calls read m_error
    // when they run and thus show the latest message, or none if it has been cleared.
    m_error = error;
    // After the current event, as the field has finished its own update.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A new box for each message: the box sizes itself to its text
            // when it is made.
            delete m_overlay.data();
            if (!m_error)
                return;
            m_overlay = globalFieldErrorOverlayEntry(m_amount->field()->box(), *m_error);
            // The box lies over neighbouring content: clicks must pass through to what is beneath,
            // and the focus must stay with the editor.
            m_overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_overlay->setFocusPolicy(Qt::NoFocus);
            m_overlay->show();
            m_overlay->raise();
        },
        Qt::QueuedConnection);
}
