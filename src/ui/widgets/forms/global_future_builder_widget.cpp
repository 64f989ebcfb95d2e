/*
 * Swaps the one content widget for each new state and records which state it stands for, and
 * builds the default failure component with its optional retry button. A null content is allowed
 * and leaves the widget empty.
 */
#include "ui/widgets/forms/global_future_builder_widget.h"

#include "l10n/formatting.h"
#include "ui/theme/app_theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FutureBuilderBase::FutureBuilderBase(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
}

void FutureBuilderBase::display(Showing showing, QWidget *content)
{
    // Deletion is deferred because a retry click can start a new operation, which replaces the
    // very view that holds the button while its click is still being delivered.
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_showing = showing;
    m_content = content;
    if (m_content) {
        m_content->setParent(this);
        m_layout->addWidget(m_content);
        m_content->show();
    }
}

QWidget *FutureBuilderBase::failureView(
    const std::exception_ptr &error, const std::function<void()> &onRetry)
{
    auto *view = new QWidget;
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *message = new QLabel(exceptionMessage(error), view);
    message->setObjectName(QStringLiteral("failureMessage"));
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    setTextStyle(message, TextStyleRole::bodyMedium);
    column->addWidget(message);
    if (onRetry) {
        auto *retry = new QPushButton(t().retry(), view);
        retry->setAccessibleName(retry->text());
        retry->setAutoDefault(false);
        // The lambda keeps its own copy of the callback, as the reference ends with this call.
        connect(retry, &QPushButton::clicked, view, [onRetry] { onRetry(); });
        column->addWidget(retry, 0, Qt::AlignHCenter);
    }
    return view;
}
