#include "features/shared/items_action/global_items_action_dialog.h"

#include "features/shared/serialnumbers/serialnumber_input_handler.h"
#include "l10n/localizations.h"
#include "ui/display/dividers.h"
#include "ui/status/global_status_widgets.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>

ItemsActionSlot::ItemsActionSlot(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void ItemsActionSlot::replace(QWidget *next)
{
    QWidget *old = m_current;
    // Where the focus was in the old widget, by position in focus order.
    qsizetype focusAt = -1;
    if (old) {
        QWidget *focus = QApplication::focusWidget();
        if (focus && old->isAncestorOf(focus)) {
            const QList<QWidget *> candidates = focusCandidates(old);
            focusAt = std::max<qsizetype>(0, candidates.indexOf(focus));
        }
    }
    m_current = next;
    if (next) {
        layout()->addWidget(next);
        // Shown at once (not on the layout's next turn), so it can take the focus.
        if (isVisible())
            next->show();
        if (focusAt >= 0) {
            const QList<QWidget *> candidates = focusCandidates(next);
            if (!candidates.isEmpty())
                candidates[std::min(focusAt, candidates.size() - 1)]->setFocus(
                    Qt::OtherFocusReason);
        }
    }
    if (old) {
        layout()->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
}

GlobalItemsActionDialogFrame::GlobalItemsActionDialogFrame(const QString &title,
    std::function<void()> onClose, WarehouseRepositories repositories, QWidget *parent)
    : GlobalDialog(
        {
            .title = title,
            .type = GlobalDialogType::regular,
            .contentPadding = QMargins(0, 0, 0, 0),
            .fullHeight = true,
            .fullWidth = true,
            .closable = true,
            .onClose = std::move(onClose),
        },
        parent)
{
    setObjectName(QStringLiteral("itemsActionDialog"));
    auto *body = new QWidget;
    m_body = new QVBoxLayout(body);
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(0);
    m_handler = new SerialnumberInputHandler(repositories, body);
    setContent(m_handler);
}

void GlobalItemsActionDialogFrame::showPanel(QWidget *panel, Phase phase)
{
    if (m_panel) {
        m_panel->hide();
        m_panel->deleteLater();
    }
    m_panel = panel;
    m_phase = phase;
    m_body->addWidget(panel);
    // A layout shows a child it takes into a shown window only at the next
    // turn of the loop; until then the phase named a panel still hidden at
    // its first size, and a press or a key aimed at it went astray.
    // Shown here, it is laid out in the dialog at once.
    panel->show();
}

void GlobalItemsActionDialogFrame::showLoading()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("itemsActionLoading"));
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(new GlobalWorkingIndicatorWidget(50), 0, Qt::AlignCenter);
    showPanel(panel, Phase::loading);
}

void GlobalItemsActionDialogFrame::showError(const QString &message, std::function<void()> onRetry)
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("itemsActionError"));
    auto *layout = new QVBoxLayout(panel);
    layout->addStretch(1);
    // A fixed width in a row, not an aligned widget: the wrapped texts
    // then get the height they need at that width.
    auto *error = GlobalErrorWidget::retry(
        std::move(onRetry), t().somethingWentWrong(), { .subtitle = message });
    error->setFixedWidth(520);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(error);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(1);
    showPanel(panel, Phase::error);
}

void GlobalItemsActionDialogFrame::showContent(QWidget *list, bool hasSelectedActions,
    bool hasRightSection, FormShortcutActions keys, QObject *contentLifetime)
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("itemsActionContent"));
    contentLifetime->setParent(content);
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    m_left = new QWidget;
    auto *left = new QVBoxLayout(m_left);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    auto *main = new QWidget;
    auto *mainColumn = new QVBoxLayout(main);
    mainColumn->setContentsMargins(20, 20, 20, 0);
    mainColumn->setSpacing(0);
    m_top = new ItemsActionSlot;
    mainColumn->addWidget(m_top);
    mainColumn->addSpacing(16);
    mainColumn->addWidget(list, 1);
    left->addWidget(main, 1);
    m_actions = nullptr;
    if (hasSelectedActions) {
        m_actions = new ItemsActionSlot;
        left->addWidget(m_actions);
        left->addSpacing(20);
    }
    // With a right panel the rows take 5 of 7 shares of the width.
    row->addWidget(m_left, hasRightSection ? 5 : 1);
    m_right = nullptr;
    if (hasRightSection) {
        m_right = new ItemsActionSlot;
        row->addWidget(new GlobalVDividerWidget);
        row->addWidget(m_right, 2);
    }
    showPanel(new GlobalFormShortcuts(content, std::move(keys)), Phase::content);
}
