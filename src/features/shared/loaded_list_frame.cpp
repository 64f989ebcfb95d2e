/*
 * Swaps the one widget inside a dialog body between a busy indicator, an error panel and a page of
 * rows. Each show method builds its widget without a parent and hands it to replace(), which
 * retires the former one and puts the new one in the frame's only layout. The methods can
 * therefore be called in any order and repeatedly.
 */
#include "features/shared/loaded_list_frame.h"

#include "l10n/localizations.h"
#include "ui/status/global_status_widgets.h"

#include <QFrame>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

LoadedListFrame::LoadedListFrame(Layout layout, QWidget *parent)
    : QWidget(parent)
    , m_layout(layout)
    , m_column(new QVBoxLayout(this))
{
    m_column->setContentsMargins(0, 0, 0, 0);
}

void LoadedListFrame::showLoading()
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    auto *bar = new QProgressBar;
    // An equal minimum and maximum make QProgressBar show a busy animation instead of a
    // percentage.
    bar->setRange(0, 0);
    bar->setFixedSize(50, 50);
    bar->setTextVisible(false);
    bar->setAccessibleName(t().loadingText());
    column->addWidget(bar, 0, Qt::AlignCenter);
    replace(box);
}

void LoadedListFrame::showError(const QString &error, std::function<void()> retry)
{
    replace(GlobalErrorWidget::retry(
        std::move(retry), t().somethingWentWrong(), GlobalErrorRetryOptions { .subtitle = error }));
}

QWidget *LoadedListFrame::showRows(QWidget *header, const QList<QWidget *> &rows)
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(m_layout.margins);
    column->setSpacing(m_layout.spacing);
    if (header)
        column->addWidget(header);
    auto *box = new QWidget;
    auto *list = new QVBoxLayout(box);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(8);
    for (QWidget *row : rows)
        list->addWidget(row);
    // The resizable scroll area stretches the box to its viewport, so this takes up the spare
    // height and keeps a few rows at the top at their own height.
    list->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(box);
    scroll->setMinimumHeight(m_layout.minimumListHeight);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setAccessibleName(m_layout.listName);
    column->addWidget(scroll, 1);
    replace(page);
    return rows.isEmpty() ? nullptr : rows.first();
}

void LoadedListFrame::replace(QWidget *next)
{
    if (m_current) {
        m_column->removeWidget(m_current);
        // Deletion waits for the event loop, because a show may be started from inside the old
        // widget, as by its retry button; hiding it now keeps both from being seen together.
        m_current->hide();
        m_current->deleteLater();
    }
    m_current = next;
    m_column->addWidget(m_current);
}
