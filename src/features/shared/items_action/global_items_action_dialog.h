#pragma once
// The screen of the items-action model: a dialog filling the window with a
// summary at the top, the rows, the buttons for the marked rows at the
// bottom and, for some dialogs, a settings panel on the right.
//
//   using Dialog = GlobalItemsActionDialog<CreditCubit>;
//   auto *dialog = new Dialog(cubit, repositories, {
//       .title = t().creditOrder(),
//       .selectedActionsBuilder = [](Dialog::Context &c, const CreditState &, auto submit) {
//           return QList<QWidget *> { creditButton(submit) }; },
//       .topBuilder = [](Dialog::Context &, const CreditState &s) {
//           return GlobalItemsActionDialogTopWidget::saleOrder(s.customerName, s.orderNumber); },
//       .listBuilder = [](Dialog::Context &c) {
//           return new GlobalItemsActionDialogRows<CreditCubit>(c, { .rowBuilder = creditRow }); },
//   }, context);
//   co_return co_await GlobalDialog::awaitResult<CreditResult>(dialog);
//
// Keys: the first open row has the focus when the rows appear, up and down
// walk the rows, Space marks one (and moves on), the activator with A marks
// all and the activator with Enter submits. Serial-number questions of the
// state holder open their dialog over this one. While the data loads the
// busy indicator shows; a failure shows the error panel with its retry.

#include "data/support/flows/start_flow.h"
#include "features/paging/global_list_item.h"
#include "features/shared/items_action/global_items_action_dialog_widgets.h"
#include "features/shared/items_action/global_items_action_focus_manager.h"
#include "features/shared/warehouses/select_warehouse_with_access_cubit.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/focus/focus_moves.h"
#include "ui/focus/focus_watch.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"

#include <QApplication>
#include <QCoroTask>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <functional>
#include <memory>

class SerialnumberInputHandler;

// A place in the layout whose widget is rebuilt from the state. A
// replacement takes over the focus its predecessor held, at the same
// position in focus order, so a redraw does not lose the user's place.
class ItemsActionSlot : public QWidget {
    Q_OBJECT
public:
    explicit ItemsActionSlot(QWidget *parent = nullptr);
    // Replaces the widget; nullptr leaves the place empty.
    void replace(QWidget *next);
    QWidget *current() const { return m_current; }

private:
    QPointer<QWidget> m_current;
};

// The part of the dialog that does not depend on the state holder's types.
class GlobalItemsActionDialogFrame : public GlobalDialog {
    Q_OBJECT
public:
    enum class Phase { loading, error, content };

    Phase phase() const { return m_phase; }
    // The panel shown now: the busy indicator, the error panel or the content.
    QWidget *panel() const { return m_panel; }
    ItemsActionSlot *topSlot() const { return m_top; }
    ItemsActionSlot *selectedActionsSlot() const { return m_actions; }
    ItemsActionSlot *rightSectionSlot() const { return m_right; }
    QWidget *leftPart() const { return m_left; }

protected:
    GlobalItemsActionDialogFrame(const QString &title, std::function<void()> onClose,
        WarehouseRepositories repositories, QWidget *parent);

    void showLoading();
    void showError(const QString &message, std::function<void()> onRetry);
    void showContent(QWidget *list, bool hasSelectedActions, bool hasRightSection,
        FormShortcutActions keys, QObject *contentLifetime);

private:
    void showPanel(QWidget *panel, Phase phase);

    SerialnumberInputHandler *m_handler = nullptr;
    QVBoxLayout *m_body = nullptr;
    QPointer<QWidget> m_panel;
    Phase m_phase = Phase::loading;
    QPointer<ItemsActionSlot> m_top;
    QPointer<ItemsActionSlot> m_actions;
    QPointer<ItemsActionSlot> m_right;
    QPointer<QWidget> m_left;
};

template <class CubitT> class GlobalItemsActionDialog : public GlobalItemsActionDialogFrame {
public:
    using Row = typename CubitT::RowType;
    using State = typename CubitT::StateType;
    using FocusManager = GlobalItemsActionDialogFocusManager<CubitT>;
    using Submit = std::function<void()>;

    // What the builders work with. The focus manager exists while the
    // content shows (not while loading or failed).
    struct Context {
        GlobalItemsActionDialog *dialog = nullptr;
        CubitT *cubit = nullptr;
        FocusManager *focusManager = nullptr;
        GlobalItemsActionDialogFormState *form = nullptr;
    };

    struct Args {
        QString title = {};
        std::function<void()> onClose = {};
        // Makes the focus manager for the open rows and calls its init;
        // without it a plain manager is made.
        std::function<FocusManager *(Context &, const QList<Row> &)> focusManagerBuilder = {};
        std::function<QList<QWidget *>(Context &, const State &, Submit)> selectedActionsBuilder
            = {};
        std::function<QWidget *(Context &, const State &)> topBuilder = {};
        std::function<QWidget *(Context &, const State &, Submit)> rightSectionBuilder = {};
        std::function<bool(Context &, const State &)> validateSubmit = {};
        // The table of rows, built when the content appears (again after a
        // retry): normally a GlobalItemsActionDialogRows.
        std::function<QWidget *(Context &)> listBuilder = {};
    };

    // Takes the state holder over; the dialog's opener calls its onInit.
    GlobalItemsActionDialog(
        CubitT *cubit, WarehouseRepositories repositories, Args args, QWidget *parent = nullptr)
        : GlobalItemsActionDialogFrame(args.title, args.onClose, repositories, parent)
        , m_args(std::move(args))
    {
        m_context.dialog = this;
        m_context.cubit = cubit;
        m_context.form = &m_form;
        cubit->setParent(this);
        QObject::connect(cubit, &CubitBase::stateChanged, this, [this] { render(); });
        render();
    }

    ~GlobalItemsActionDialog() override { m_context.cubit->close(); }

    CubitT *cubit() const { return m_context.cubit; }
    FocusManager *focusManager() const { return m_focusManager; }
    Context &context() { return m_context; }

    // Validates the form, then the dialog's own last check, then acts.
    void submit()
    {
        if (!m_form.validate())
            return;
        if (m_args.validateSubmit && !m_args.validateSubmit(m_context, cubit()->state()))
            return;
        startFlow(this, cubit()->onSubmitted());
    }

private:
    void render()
    {
        const State &state = cubit()->state();
        const AsyncStatus status = state.initStatus.status;
        const bool statusChanged = !m_rendered || status != m_status
            || (status == AsyncStatus::error && state.initStatus.error != m_error);
        m_rendered = true;
        m_status = status;
        m_error = state.initStatus.error;
        if (statusChanged) {
            if (status == AsyncStatus::complete)
                buildContent(state);
            else
                leaveContent(state);
        }
        if (!m_focusManager)
            return;
        m_focusManager->updateItems(state.unfinishedItems());
        renderSections(state);
    }

    void leaveContent(const State &state)
    {
        m_focusManager = nullptr;
        m_context.focusManager = nullptr;
        if (state.initStatus.isError()) {
            showError(
                state.initStatus.error.value_or(QString()), [cubit = QPointer<CubitT>(cubit())] {
                    if (cubit)
                        startFlow(cubit, cubit->onInit());
                });
        } else {
            showLoading();
        }
    }

    void buildContent(const State &state)
    {
        // The manager lives with the content: a retry that goes back to
        // loading releases it, the next completion makes a new one.
        auto *lifetime = new QObject;
        m_selectedActions = nullptr;
        if (m_args.focusManagerBuilder) {
            m_focusManager = m_args.focusManagerBuilder(m_context, state.unfinishedItems());
        } else {
            m_focusManager = new FocusManager(cubit(), bool(m_args.rightSectionBuilder));
            m_focusManager->init(state.unfinishedItems());
        }
        m_focusManager->setParent(lifetime);
        m_context.focusManager = m_focusManager;
        QWidget *list = m_args.listBuilder ? m_args.listBuilder(m_context) : new QWidget;
        showContent(list, bool(m_args.selectedActionsBuilder), bool(m_args.rightSectionBuilder),
            { .onSubmit = [this] { submit(); },
                .onMarkAll =
                    [this] {
                        if (cubit()->state().initStatus.isComplete())
                            startFlow(this, cubit()->onItemSelectionToggledAll());
                    } },
            lifetime);
    }

    void renderSections(const State &state)
    {
        const Submit submitAction = [this] { submit(); };
        if (m_args.topBuilder)
            topSlot()->replace(m_args.topBuilder(m_context, state));
        if (m_args.selectedActionsBuilder) {
            if (!state.isAnySelected()) {
                m_selectedActions = nullptr;
                selectedActionsSlot()->replace(nullptr);
            } else {
                QList<QWidget *> built
                    = m_args.selectedActionsBuilder(m_context, state, submitAction);
                // A builder that hands back the widgets shown now keeps
                // them (a section that follows the state itself, with a
                // text being typed in it).
                if (!m_selectedActions || m_selectedActions->actions() != built) {
                    auto *section = new QWidget;
                    auto *column = new QVBoxLayout(section);
                    column->setContentsMargins(0, 20, 0, 0);
                    FocusManager *manager = m_focusManager;
                    m_selectedActions = new GlobalItemsActionDialogSelectedActionsWidget(
                        std::move(built),
                        [manager = QPointer<FocusManager>(manager)] {
                            if (manager)
                                manager->onNoneFocused();
                        },
                        manager->selectedActionInitialFocusNode());
                    column->addWidget(m_selectedActions);
                    selectedActionsSlot()->replace(section);
                }
            }
        }
        if (m_args.rightSectionBuilder) {
            rightSectionSlot()->replace(m_args.rightSectionBuilder(m_context, state, submitAction));
            // Its first control, once shown (candidates are visible widgets).
            if (QWidget *right = rightSectionSlot()->current()) {
                const QList<QWidget *> inside = focusCandidates(right);
                if (!inside.isEmpty())
                    m_focusManager->rightSideSectionInitialFocusNode()->attach(inside.first());
            }
        }
    }

    Args m_args;
    Context m_context;
    GlobalItemsActionDialogFormState m_form;
    QPointer<FocusManager> m_focusManager;
    QPointer<GlobalItemsActionDialogSelectedActionsWidget> m_selectedActions;
    bool m_rendered = false;
    AsyncStatus m_status = AsyncStatus::idle;
    std::optional<QString> m_error;
};

// The usual table of an items-action dialog: an optional header, the
// visible rows in a scroll area (up and down walk them), and the key-hint
// line under them. The rows are rebuilt when the visible rows change; the
// hints when the focus moves.
template <class CubitT> class GlobalItemsActionDialogRows : public QWidget {
public:
    using Dialog = GlobalItemsActionDialog<CubitT>;
    using Row = typename CubitT::RowType;
    using State = typename CubitT::StateType;

    struct Args {
        QWidget *header = nullptr; // taken over
        // One row; normally rowWidget(context, row, body).
        std::function<QWidget *(typename Dialog::Context &, const Row &)> rowBuilder = {};
        int spacing = 8;
        // What else of the state the rows draw (orders loaded after the rows,
        // say): a change of it builds the rows again too.
        std::function<QString(const State &)> drawnExtras = {};
    };

    GlobalItemsActionDialogRows(typename Dialog::Context &context, Args args)
        : m_context(context)
        , m_manager(context.focusManager)
        , m_args(std::move(args))
    {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        if (m_args.header)
            column->addWidget(m_args.header);
        m_scroll = new QScrollArea;
        m_scroll->setWidgetResizable(true);
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setFocusPolicy(Qt::NoFocus);
        m_scroll->setAccessibleName(QStringLiteral("items"));
        auto *rows = new QWidget;
        rows->setObjectName(QStringLiteral("itemsActionRows"));
        m_rows = new QVBoxLayout(rows);
        m_rows->setContentsMargins(0, 2, 8, 2);
        m_rows->setSpacing(m_args.spacing);
        m_rows->addStretch(1);
        m_scroll->setWidget(rows);
        column->addWidget(m_scroll, 1);
        m_hints = new ItemsActionSlot;
        column->addWidget(m_hints);
        addKeyHandler(rows, [this](const QKeyEvent &event) { return onKey(event); });

        QObject::connect(context.cubit, &CubitBase::stateChanged, this, [this] { renderRows(); });
        QObject::connect(context.focusManager, &GlobalItemsActionDialogFocusManagerBase::changed,
            this, [this] { renderHints(); });
        renderRows();
        renderHints();
    }

    // The standard row for a record: its node, focus report, move-on and mark.
    static GlobalItemsActionDialogActionItemWidget *rowWidget(typename Dialog::Context &context,
        const Row &row, QWidget *body, GlobalItemsActionDialogActionItemWidget::Args extra = {})
    {
        const QString uid = row.itemUid();
        auto *manager = context.focusManager;
        CubitT *cubit = context.cubit;
        extra.isSelected = row.isSelected();
        extra.isAllowed = row.isAllowed();
        extra.isFinished = row.isFinished();
        extra.focusNode = !row.isFinished() && manager->hasItemFocusNode(uid)
            ? manager->getItemFocusNode(uid)
            : nullptr;
        extra.onFocused = [manager = QPointer<typename Dialog::FocusManager>(manager), cubit, uid] {
            if (!manager)
                return;
            if (const std::optional<Row> current = cubit->state().getItem(uid))
                manager->onItemFocused(*current);
        };
        extra.onFocusNext = [manager = QPointer<typename Dialog::FocusManager>(manager)] {
            if (manager)
                manager->onFocusNext();
        };
        extra.onSelect = [cubit = QPointer<CubitT>(cubit), uid] {
            if (cubit)
                startFlow(cubit, cubit->onItemSelectionToggled(uid));
        };
        extra.body = body;
        return new GlobalItemsActionDialogActionItemWidget(std::move(extra));
    }

    QScrollArea *scrollArea() const { return m_scroll; }
    GlobalItemsActionDialogSelectionShortcutHintsWidget *hints() const
    {
        return static_cast<GlobalItemsActionDialogSelectionShortcutHintsWidget *>(
            m_hints->current());
    }

private:
    // False once the content this list belongs to has gone (a reload went
    // back to loading): the list waits for its deletion and draws nothing.
    bool isCurrent() const { return m_manager && m_context.focusManager == m_manager; }

    void renderRows()
    {
        if (!isCurrent())
            return;
        const QList<Row> visible = m_context.cubit->state().visibleItems();
        const QString extras
            = m_args.drawnExtras ? m_args.drawnExtras(m_context.cubit->state()) : QString();
        if (m_built && visible == m_shown && extras == m_shownExtras)
            return;
        m_built = true;
        m_shown = visible;
        m_shownExtras = extras;
        // The new rows first: a row's node hands its focus from the old
        // widget to the new one while the old one still stands.
        QList<GlobalItemsActionDialogActionItemWidget *> next;
        for (const Row &row : visible) {
            QWidget *built = m_args.rowBuilder(m_context, row);
            auto *widget = qobject_cast<GlobalItemsActionDialogActionItemWidget *>(built);
            m_rows->insertWidget(m_rows->count() - 1, built);
            built->show();
            if (widget) {
                next << widget;
                watchFocus(widget);
            }
        }
        // Later, not now: the key press that marked a row may still be on
        // its way through the old row.
        for (QWidget *old : std::as_const(m_rowContainers)) {
            m_rows->removeWidget(old);
            old->hide();
            old->deleteLater();
        }
        m_rowContainers.clear();
        for (int i = 0; i < m_rows->count() - 1; ++i)
            m_rowContainers << m_rows->itemAt(i)->widget();
        m_rowWidgets = next;
    }

    void watchFocus(GlobalItemsActionDialogActionItemWidget *widget)
    {
        new FocusWatch(
            widget->listItem(), FocusWatch::Reach::primary,
            [scroll = QPointer<QScrollArea>(m_scroll), widget](bool focused) {
                if (focused && scroll)
                    scroll->ensureWidgetVisible(widget, 0, 8);
            },
            widget);
    }

    void renderHints()
    {
        if (!isCurrent())
            return;
        auto *manager = m_context.focusManager;
        const auto &focused = manager->focusedItem();
        std::optional<bool> allowed;
        QList<GlobalShortcutHintTextWidget *> additional;
        if (focused.item) {
            allowed = focused.item->isAllowed();
            if constexpr (requires(const Row &row) { row.additionalShortcutHints(); })
                additional = focused.item->additionalShortcutHints();
        }
        m_hints->replace(
            new GlobalItemsActionDialogSelectionShortcutHintsWidget(allowed, additional));
    }

    // Up and down walk the rows that take the focus; past either end the
    // focus goes on that way (to the top row's toggle, to the actions).
    KeyResult onKey(const QKeyEvent &event)
    {
        if (event.type() != QEvent::KeyPress || event.modifiers() != Qt::NoModifier
            || (event.key() != Qt::Key_Up && event.key() != Qt::Key_Down))
            return KeyResult::ignored;
        QList<QWidget *> focusable;
        for (auto *row : std::as_const(m_rowWidgets)) {
            if (row->listItem()->focusPolicy() != Qt::NoFocus)
                focusable << row->listItem();
        }
        QWidget *from = QApplication::focusWidget();
        const qsizetype at = focusable.indexOf(from);
        if (at < 0)
            return KeyResult::ignored;
        const bool down = event.key() == Qt::Key_Down;
        const qsizetype to = at + (down ? 1 : -1);
        if (to >= 0 && to < focusable.size())
            focusable[to]->setFocus(down ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        else
            moveFocusInDirection(from, down ? FocusDirection::down : FocusDirection::up);
        return KeyResult::handled;
    }

    typename Dialog::Context &m_context;
    QPointer<typename Dialog::FocusManager> m_manager;
    Args m_args;
    QScrollArea *m_scroll = nullptr;
    QVBoxLayout *m_rows = nullptr;
    ItemsActionSlot *m_hints = nullptr;
    QList<QWidget *> m_rowContainers;
    QList<GlobalItemsActionDialogActionItemWidget *> m_rowWidgets;
    QList<Row> m_shown;
    QString m_shownExtras;
    bool m_built = false;
};
