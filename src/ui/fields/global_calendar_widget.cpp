/*
 * Shows a month grid with arrow-key paging and closing buttons, and wraps it in a dialog that can
 * be awaited for a date. The view date drives the default range, so a page change stores the new
 * month first and then refreshes the bounds. The buttons end through one signal, closed, which
 * carries a date or nothing; the dialog keeps that value and finishes, and open() reads it once
 * the window has ended. Esc goes through reject() instead and leaves the result empty.
 */
#include "ui/fields/global_calendar_widget.h"

#include "ui/dialogs/window_await.h"

#include "data/support/dates/date_utils.h"
#include "l10n/localizations.h"
#include "ui/keys/keyboard_handler.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTextCharFormat>
#include <QVBoxLayout>

GlobalCalendarWidget::GlobalCalendarWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
    , m_viewDate(m_args.initialDate)
    , m_selectedDate(m_args.initialDate)
{
    m_grid = new QCalendarWidget;
    m_grid->setFirstDayOfWeek(Qt::Monday);
    m_grid->setGridVisible(false);
    m_grid->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    m_grid->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    m_grid->setLocale(QLocale(Localization::instance().languageCode()));
    m_grid->setAccessibleName(t().selectDate());
    // The grid hands its focus to the month view inside it: that is what a
    // screen reader lands on.
    if (auto *view = m_grid->findChild<QAbstractItemView *>())
        view->setAccessibleName(t().selectDate());
    // In view mode a click changes nothing; the grid only shows months.
    m_grid->setSelectionMode(m_args.mode == CalendarMode::select ? QCalendarWidget::SingleSelection
                                                                 : QCalendarWidget::NoSelection);
    // The range goes in before the selection, since a selected date has to lie inside it. With no
    // limits and an initial date of 15 March 2024 it runs from 1 January 2019 to 1 January 2029.
    applyBounds();
    m_grid->setSelectedDate(m_selectedDate);
    m_grid->setCurrentPage(m_viewDate.year(), m_viewDate.month());
    QTextCharFormat today;
    today.setFontWeight(QFont::Bold);
    today.setForeground(themeColors().primary);
    m_grid->setDateTextFormat(localNow().date(), today);
    connect(m_grid, &QCalendarWidget::clicked, this, [this](QDate day) {
        if (m_args.mode != CalendarMode::select)
            return;
        m_selectedDate = day;
        m_viewDate = day;
    });
    // The keyboard can move the selection without a click, so the selected day is followed here
    // too.
    connect(m_grid, &QCalendarWidget::selectionChanged, this, [this] {
        if (m_args.mode == CalendarMode::select)
            m_selectedDate = m_grid->selectedDate();
    });
    connect(m_grid, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
        // showMonthOf stores the month before it turns the page, so its own change stops here;
        // paging done in the grid itself goes on and moves the default range.
        if (m_viewDate.year() == year && m_viewDate.month() == month)
            return;
        m_viewDate = QDate(year, month, 1);
        applyBounds();
    });

    KeyboardHandlerCallbacks keys;
    keys.onArrowLeft = [this] {
        // Counting from the first of the month keeps the step exact: from 31 March it goes to 1
        // February, with no day to clamp.
        showMonthOf(QDate(m_viewDate.year(), m_viewDate.month(), 1).addMonths(-1));
        return KeyResult::handled;
    };
    keys.onArrowRight = [this] {
        showMonthOf(QDate(m_viewDate.year(), m_viewDate.month(), 1).addMonths(1));
        return KeyResult::handled;
    };
    m_keys = new GlobalKeyboardHandlerWidget(m_grid, std::move(keys));
    m_keys->setAccessibleName(t().selectDate());

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(m_keys);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    if (m_args.mode == CalendarMode::view) {
        setFixedWidth(300);
        ButtonArgs wide;
        wide.expandWidth = true;
        buttons->addWidget(GlobalButtonSecondary::closeOrDismiss(
            t().closeCalendar(), [this] { Q_EMIT closed(std::nullopt); }, wide));
    } else {
        buttons->addStretch();
        buttons->addWidget(GlobalButtonSecondary::closeOrDismiss(
            t().cancel(), [this] { Q_EMIT closed(std::nullopt); }));
        ButtonArgs ok;
        ok.label = QStringLiteral("OK");
        // The selected day starts as the initial date, so OK without a choice returns that date.
        buttons->addWidget(new GlobalButtonPrimary(ok, [this] { Q_EMIT closed(m_selectedDate); }));
    }
    column->addLayout(buttons);
}

QDate GlobalCalendarWidget::firstSelectable() const
{
    return m_args.firstDate.value_or(QDate(m_viewDate.year() - 5, 1, 1));
}

QDate GlobalCalendarWidget::lastSelectable() const
{
    return m_args.lastDate.value_or(QDate(m_viewDate.year() + 5, 1, 1));
}

void GlobalCalendarWidget::applyBounds()
{
    // A new range can shift the grid's selection and page. With its signals held back, that shift
    // reaches neither m_selectedDate nor the page handler, which would call this method again.
    const QSignalBlocker block(m_grid);
    m_grid->setDateRange(firstSelectable(), lastSelectable());
}

void GlobalCalendarWidget::showMonthOf(QDate day)
{
    // Must come first: applyBounds derives the default limits from it, and the page handler
    // compares the new page with it.
    m_viewDate = day;
    applyBounds();
    m_grid->setCurrentPage(day.year(), day.month());
}

void GlobalCalendarWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_grid->setFocus(Qt::OtherFocusReason);
}

GlobalCalendarDialog::GlobalCalendarDialog(
    QWidget *parent, GlobalCalendarWidget::Args args, const QString &title)
    : QDialog(parent)
{
    setWindowTitle(title);
    // It draws its own heading and closes by its own buttons and Esc, as the
    // kit's dialogs do: a window manager's title bar above the heading (a
    // store's desktop) offered to minimise and maximise it.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowModality(Qt::WindowModal);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    if (!title.isEmpty()) {
        auto *heading = new QLabel(title);
        heading->setTextFormat(Qt::PlainText);
        setTextStyle(heading, TextStyleRole::titleLarge);
        column->addWidget(heading);
    }
    m_calendar = new GlobalCalendarWidget(std::move(args));
    column->addWidget(m_calendar);
    connect(m_calendar, &GlobalCalendarWidget::closed, this, [this](std::optional<QDate> date) {
        if (m_ended)
            return;
        // Stored before done(), because the awaiting code reads it after the dialog has ended.
        m_result = date;
        done(date ? QDialog::Accepted : QDialog::Rejected);
    });
    KeyboardHandlerCallbacks escape;
    // reject() leads to done(), so Esc shares its guard, and m_result stays empty.
    escape.onEscape = [this] {
        reject();
        return KeyResult::handled;
    };
    addKeyHandler(this, std::move(escape));
}

void GlobalCalendarDialog::done(int result)
{
    if (m_ended)
        return;
    // Set before the base call, whose signals may lead back here; a second entry then returns at
    // once.
    m_ended = true;
    QDialog::done(result);
}

QCoro::Task<std::optional<QDate>> GlobalCalendarDialog::open(
    QWidget *parent, GlobalCalendarWidget::Args args, const QString &title)
{
    const WindowEnd end
        = co_await awaitWindow(new GlobalCalendarDialog(parent, std::move(args), title));
    const auto *closed = end.window<GlobalCalendarDialog>();
    // No window left to read counts as a cancel: the caller gets no date.
    co_return closed ? closed->m_result : std::nullopt;
}
