/*
 * Builds a one-line PIN input from a text field with an eye button set in it as suffix, and
 * forwards the text, the editor and clearing to that field. m_obscured records whether the text is
 * hidden; a press on the eye flips it through setObscured(), which changes the line edit and the
 * icon together.
 */
#include "features/shared/pin_confirmation/pincode_form_field_widget.h"

#include "l10n/localizations.h"
#include "ui/widgets/kit_icon_button.h"

#include <QLineEdit>
#include <QVBoxLayout>

PincodeFormFieldWidget::PincodeFormFieldWidget(Args args, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pincodeFormField"));
    // Made before the field, which takes it as its suffix; the press handler reads m_field only
    // when it runs, so it may be bound while that is still null.
    m_eye = new KitIconButton(KitIcon::visibility, 20, true, [this] { setObscured(!m_obscured); });
    m_eye->setFocusPolicy(Qt::NoFocus);
    m_eye->setFixedSize(28, 28);
    m_eye->setObjectName(QStringLiteral("pincodeVisibilityButton"));
    const QString label = args.label.value_or(t().pin());
    m_field = new GlobalTextFieldWidget({
        .autofocus = args.autofocus,
        .labelText = label,
        .suffixIcon = m_eye,
        .onSubmitted = std::move(args.onSubmitted),
        .onChanged = std::move(args.onChanged),
        .keyboardType = FieldInputKind::number,
        .obscureText = true,
        .isRequired = args.isRequired,
        .accessibleName = label,
    });
    m_eye->setAccessibleName(label + u' ' + t().show());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_field);
    if (!args.expandWidth)
        setFixedWidth(200);
}

QWidget *PincodeFormFieldWidget::editor() const
{
    return m_field->editor();
}

QString PincodeFormFieldWidget::text() const
{
    return m_field->text();
}

void PincodeFormFieldWidget::clear()
{
    m_field->setText(QString());
}

void PincodeFormFieldWidget::setObscured(bool obscured)
{
    m_obscured = obscured;
    m_field->lineEdit()->setEchoMode(obscured ? QLineEdit::Password : QLineEdit::Normal);
    // The eye says what a press does: show while hidden, hide while shown.
    m_eye->setIcon(obscured ? KitIcon::visibility : KitIcon::visibilityOff);
}
