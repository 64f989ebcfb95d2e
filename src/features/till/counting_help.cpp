#include "features/till/counting_help.h"

#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/till/till_cubit.h"
#include "features/till/till_widgets.h"
#include "l10n/localizations.h"
#include "ui/display/small_displays.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/global_button.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

// Rules ---------------------------------------------------------------------

qint64 CountingHelpState::totalValueOfCounted() const
{
    qint64 total = 0;
    for (const auto &[denomination, pieces] : coinCounts)
        total += denomination * pieces;
    for (const auto &[denomination, pieces] : noteCounts)
        total += denomination * pieces;
    return total;
}

QList<CashDetail> CountingHelpState::cashDetails(const QString &currencyCode) const
{
    QList<CashDetail> out;
    const auto add = [&](const DenominationCounts &counts, CurrencyDenominationMaterialENUM kind) {
        for (const auto &[denomination, pieces] : counts)
            out << CashDetail { currencyCode, denomination, kind, pieces, denomination * pieces };
    };
    add(coinCounts, CurrencyDenominationMaterialENUM::coin);
    add(noteCounts, CurrencyDenominationMaterialENUM::note);
    return out;
}

namespace {

void setCount(DenominationCounts &counts, qint64 denomination, qint64 pieces)
{
    for (auto &entry : counts) {
        if (entry.first == denomination) {
            entry.second = pieces;
            return;
        }
    }
    counts.append({ denomination, pieces });
}

} // namespace

DenominationCounts initialDenominationsFromCashDetails(
    const QList<CashDetail> &details, CurrencyDenominationMaterialENUM material)
{
    DenominationCounts out;
    for (const CashDetail &detail : details) {
        if (detail.material == material)
            setCount(out, detail.denomination, std::max<qint64>(0, detail.quantityCounted));
    }
    return out;
}

DenominationCounts initialDenominationsFromDevice(
    const QList<CurrencyDenomination> &denominations, CurrencyDenominationMaterialENUM material)
{
    DenominationCounts out;
    for (const CurrencyDenomination &denomination : denominations) {
        if (denomination.material == material)
            setCount(out, denomination.denomination, 0);
    }
    return out;
}

std::optional<qint64> parseCountText(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        if (c < u'0' || c > u'9')
            return std::nullopt;
        digits += c;
    }
    if (digits.isEmpty())
        return 0;
    // More pieces than any drawer holds is a typing slip, not a count.
    if (digits.size() > 9)
        return std::nullopt;
    return digits.toLongLong();
}

qint64 expectedCashAmount(const TillCashReport &report)
{
    return report.changeAmount + report.cashRevenueAmount - report.withdrawalAmount.value_or(0);
}

// The state holder --------------------------------------------------------------

CountingHelpCubit::CountingHelpCubit(
    QList<CashDetail> cashDetails, DeviceInfo deviceInfo, QObject *parent)
    : Cubit(CountingHelpState {}, parent)
    , m_given(std::move(cashDetails))
    , m_device(std::move(deviceInfo))
    , m_currencyCode(m_device.currencyCode())
{
    onInit();
}

void CountingHelpCubit::onInit()
{
    CountingHelpState next;
    if (!m_given.isEmpty()) {
        next.coinCounts
            = initialDenominationsFromCashDetails(m_given, CurrencyDenominationMaterialENUM::coin);
        next.noteCounts
            = initialDenominationsFromCashDetails(m_given, CurrencyDenominationMaterialENUM::note);
    } else {
        next.coinCounts = initialDenominationsFromDevice(
            m_device.currencyDenominations, CurrencyDenominationMaterialENUM::coin);
        next.noteCounts = initialDenominationsFromDevice(
            m_device.currencyDenominations, CurrencyDenominationMaterialENUM::note);
    }
    emitState(next);
}

void CountingHelpCubit::onQuantityCountedChanged(
    CurrencyDenominationMaterialENUM material, qint64 denomination, qint64 quantity)
{
    if (quantity < 0)
        return;
    CountingHelpState next = state();
    setCount(material == CurrencyDenominationMaterialENUM::coin ? next.coinCounts : next.noteCounts,
        denomination, quantity);
    emitState(next);
}

// The dialog ----------------------------------------------------------------------

namespace {

GlobalDialogArgs countingHelpFrame()
{
    GlobalDialogArgs args;
    args.title = t().tillCountHelpeTitle();
    args.width = 900;
    return args;
}

qint64 countOf(const DenominationCounts &counts, qint64 denomination)
{
    for (const auto &[value, pieces] : counts) {
        if (value == denomination)
            return pieces;
    }
    return 0;
}

QString countText(qint64 pieces)
{
    return toPrice(pieces * 100).displayableRaw();
}

} // namespace

CountingHelpDialog::CountingHelpDialog(
    TillCubit *till, QList<CashDetail> cashDetails, QWidget *parent)
    : GlobalDialog(countingHelpFrame(), parent)
    , m_till(till)
{
    setObjectName(QStringLiteral("countingHelpDialog"));
    const DeviceInfo device = till ? till->deviceInfo() : DeviceInfo::empty();
    m_cubit = new CountingHelpCubit(std::move(cashDetails), device, this);
    const CountingHelpState first = m_cubit->state();

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto *columns = new QHBoxLayout;
    columns->setSpacing(20);
    columns->addWidget(
        buildColumn(CurrencyDenominationMaterialENUM::coin, t().coins(), first.coinCounts), 1);
    auto *rule = new QFrame;
    rule->setFrameShape(QFrame::VLine);
    rule->setObjectName(QStringLiteral("divider"));
    columns->addWidget(rule);
    columns->addWidget(buildColumn(CurrencyDenominationMaterialENUM::note,
                           t().countingHelpBanknotes(), first.noteCounts),
        1);
    column->addLayout(columns);
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setObjectName(QStringLiteral("divider"));
    column->addWidget(line);

    if (device.till.hasCashDrawerWithControl()) {
        auto *drawer = tillDrawerButton(m_till, QStringLiteral("countingHelpDrawerButton"));
        column->addWidget(drawer, 0, Qt::AlignHCenter);
    }

    auto *foot = new QWidget;
    foot->setFixedWidth(280);
    auto *footColumn = new QVBoxLayout(foot);
    footColumn->setContentsMargins(0, 0, 0, 0);
    footColumn->setSpacing(6);
    const bool closing = till && till->state().heldStatus() == TillStatusENUM::open;
    if (closing) {
        m_expectedAmount = expectedCashAmount(till->state().tillData.data->cashReport);
        auto *summary = new QGridLayout;
        summary->setHorizontalSpacing(12);
        const auto addRow = [&](int row, const QString &key, QLabel *&value, int weight) {
            auto *keyLabel = tillLabel(key);
            keyLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            styleTillLabel(keyLabel, weight);
            value = tillLabel(QString());
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            summary->addWidget(keyLabel, row, 0);
            summary->addWidget(value, row, 1);
        };
        addRow(0, t().tillCloseDialogCountedAmountFieldLabel(), m_counted, 600);
        addRow(1, t().tillCountExpectedAmount(), m_expected, 400);
        addRow(2, t().tillClosedCashReportDifferenceAmountLabel(), m_difference, 400);
        m_counted->setObjectName(QStringLiteral("countingHelpCounted"));
        m_expected->setObjectName(QStringLiteral("countingHelpExpected"));
        m_difference->setObjectName(QStringLiteral("countingHelpDifference"));
        styleTillLabel(m_counted, 600);
        footColumn->addLayout(summary);
    }
    m_submit = GlobalButtonPrimary::submit([this] { submit(); }, { .expandWidth = true });
    m_submit->setObjectName(QStringLiteral("countingHelpSubmitButton"));
    footColumn->addWidget(m_submit);
    column->addWidget(foot, 0, Qt::AlignHCenter);

    setContent(new GlobalFormShortcuts(content, { .onSubmit = [this] { submit(); } }));
    // Tab leaves the last coin for the first note, across the rule.
    const Row *lastCoin = nullptr;
    const Row *firstNote = nullptr;
    for (const Row &row : m_rows) {
        if (row.material == CurrencyDenominationMaterialENUM::coin)
            lastCoin = &row;
        else if (!firstNote)
            firstNote = &row;
    }
    if (lastCoin && firstNote) {
        QPointer<QWidget> next = firstNote->field->editor();
        addKeyHandler(lastCoin->field->editor(), [next](const QKeyEvent &event) {
            if (event.key() != Qt::Key_Tab || event.modifiers() != Qt::NoModifier || !next)
                return KeyResult::ignored;
            next->setFocus(Qt::TabFocusReason);
            return KeyResult::handled;
        });
    }
    if (!m_rows.isEmpty())
        setFocusProxy(m_rows.first().field->editor());
    else
        setFocusProxy(m_submit);
    connect(m_cubit, &CubitBase::stateChanged, this, [this] { render(m_cubit->state()); });
    connect(this, &QDialog::finished, m_cubit, &CubitBase::close);
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        [this] { render(m_cubit->state()); });
    render(first);
}

QWidget *CountingHelpDialog::buildColumn(CurrencyDenominationMaterialENUM material,
    const QString &heading, const DenominationCounts &counts)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto *title = tillLabel(heading, TextStyleRole::titleMedium);
    column->addWidget(title);
    for (const auto &[denomination, pieces] : counts)
        column->addWidget(buildRow(material, denomination, pieces));
    column->addStretch(1);
    return box;
}

QWidget *CountingHelpDialog::buildRow(
    CurrencyDenominationMaterialENUM material, qint64 denomination, qint64 count)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    const QString value = toPrice(denomination).displayableRaw();
    auto *badge = new GlobalDenominationWidget(material, value, 40, {});
    badge->setFocusPolicy(Qt::NoFocus);
    badge->setAccessibleName(value);
    line->addWidget(badge);
    auto *minus = new GlobalButtonIcon(
        { .icon = KitIcon::remove, .accessibleName = t().countingHelpLess(value) },
        [this, material, denomination] { step(material, denomination, -1); });
    line->addWidget(minus);
    auto *field = new GlobalAmountTextFieldWidget({
        .autofocus = m_rows.isEmpty(),
        .initialValue = countText(count),
        .labelText = QString(),
        .onChanged =
            [this, material, denomination](const QString &text) {
                if (const std::optional<qint64> pieces = parseCountText(text))
                    m_cubit->onQuantityCountedChanged(material, denomination, *pieces);
            },
        .selectAllOnFocus = true,
        .textAlign = Qt::AlignHCenter,
        .allowZero = true,
        .accessibleName = t().countingHelpCount(value),
    });
    field->setObjectName(QStringLiteral("countingHelpCount"));
    line->addWidget(field, 1);
    auto *plus = new GlobalButtonIcon(
        { .icon = KitIcon::add, .accessibleName = t().countingHelpMore(value) },
        [this, material, denomination] { step(material, denomination, 1); });
    line->addWidget(plus);
    m_rows << Row { material, denomination, field };
    return row;
}

void CountingHelpDialog::step(
    CurrencyDenominationMaterialENUM material, qint64 denomination, int by)
{
    const CountingHelpState &state = m_cubit->state();
    const qint64 now = countOf(
        material == CurrencyDenominationMaterialENUM::coin ? state.coinCounts : state.noteCounts,
        denomination);
    if (now + by < 0)
        return;
    if (GlobalAmountTextFieldWidget *field = countField(material, denomination))
        field->setText(countText(now + by));
    m_cubit->onQuantityCountedChanged(material, denomination, now + by);
}

GlobalAmountTextFieldWidget *CountingHelpDialog::countField(
    CurrencyDenominationMaterialENUM material, qint64 denomination) const
{
    for (const Row &row : m_rows) {
        if (row.material == material && row.denomination == denomination)
            return row.field;
    }
    return nullptr;
}

void CountingHelpDialog::render(const CountingHelpState &state)
{
    if (!m_counted)
        return;
    const qint64 counted = state.totalValueOfCounted();
    const qint64 difference = counted - m_expectedAmount.value_or(0);
    m_counted->setText(toPrice(counted).displayable());
    m_expected->setText(toPrice(m_expectedAmount.value_or(0)).displayable());
    m_difference->setText(toPrice(difference).displayable());
    applyTillLabelStyle(m_difference, 400,
        difference != 0 ? std::optional<QColor>(FixedColors::destructiveRed) : std::nullopt);
}

void CountingHelpDialog::submit()
{
    const QList<CashDetail> details = m_cubit->cashDetails();
    if (details.isEmpty()) {
        m_submit->setFocus(Qt::OtherFocusReason);
        return;
    }
    closeWith(CashDetailsWithTotalAmount { details, m_cubit->state().totalValueOfCounted() });
}

QCoro::Task<std::optional<CashDetailsWithTotalAmount>> CountingHelpDialog::open(
    QWidget *context, TillCubit *till, QList<CashDetail> cashDetails)
{
    auto *dialog = new CountingHelpDialog(till, std::move(cashDetails), context);
    co_return co_await GlobalDialog::awaitResult<CashDetailsWithTotalAmount>(dialog);
}
