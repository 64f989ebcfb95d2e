/*
 * Joins a search text field to the type-ahead logic: the field reports edits and submissions to
 * TypeaheadInput, which holds the caller's callbacks and can empty the field through the function
 * it is given.
 */
#include "ui/typeahead/global_type_ahead_search_field_widget.h"

#include "ui/fields/global_text_field_search_widget.h"

#include <QLineEdit>
#include <QVBoxLayout>

GlobalTypeAheadSearchFieldWidget::GlobalTypeAheadSearchFieldWidget(Args args, QWidget *parent)
    : QWidget(parent)
{
    GlobalTextFieldSearchWidget::Args field;
    // m_input does not exist yet; the lambdas look it up only when they run, so they must not be
    // called before the constructor has created it below.
    field.onSubmitted = [this](const QString &text) { m_input->submitted(text); };
    field.onChanged = [this](const QString &text) { m_input->edited(text); };
    field.autofocus = args.autofocus;
    field.isRequired = args.isRequired;
    field.hintText = args.hintText;
    field.labelText = args.labelText;
    field.shortcutHint = args.shortcutHint;
    field.compact = true;
    m_field = new GlobalTextFieldSearchWidget(std::move(field), this);
    m_input = std::make_unique<TypeaheadInput>(
        TypeaheadCallbacks { .onSearch = std::move(args.onSearch),
            .onSubmitted = std::move(args.onSubmitted),
            .onEmptySubmitted = std::move(args.onEmptySubmitted),
            .onQuantityShortcut = std::move(args.onQuantityShortcut),
            .acceptsQuantityShortcut = std::move(args.acceptsQuantityShortcut) },
        [this] { m_field->setText(QString()); });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_field);
    // Giving focus to this widget puts the cursor in the line edit, so callers need not reach
    // inside.
    setFocusProxy(m_field->lineEdit());
}

GlobalTypeAheadSearchFieldWidget::~GlobalTypeAheadSearchFieldWidget() = default;

QString GlobalTypeAheadSearchFieldWidget::text() const
{
    return m_field->text();
}

void GlobalTypeAheadSearchFieldWidget::setText(const QString &text)
{
    m_field->setText(text);
}
