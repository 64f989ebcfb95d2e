#pragma once
// The statistics of the keyboard sale home: the figures strip (products
// sold, result and turnover with their change against the period before)
// beside the period box, and the dialog that picks the period. The sale
// home places a StatsPage above its bottom bar and binds activator+R to
// chooseStatsPeriod.
//
//   auto *stats = new StatsPage(reports, tenantUid, tenantUserUid);
//   bindings << statsPeriodShortcut().bind([stats] { chooseStatsPeriod(stats); });

#include "features/stats/stats_cubit.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/keys/shortcuts.h"

#include <QPointer>
#include <QWidget>

class GlobalAnimatedCountUpTextWidget;
class KitIconWidget;
class QFrame;
class QHBoxLayout;
class QLabel;

// activator+R.
const ShortcutConfig &statsPeriodShortcut();

// One figure: its label, the whole value with its thousands spaced, the
// currency when asked, and the change in percent on the trend's colour.
class StatEntryCardWidget : public QWidget {
    Q_OBJECT
public:
    StatEntryCardWidget(const QString &label, qint64 value, double percentage, bool showCurrency,
        QWidget *parent = nullptr);

    QString valueText() const { return m_valueText; }
    bool downward() const { return m_downward; }

    // "-1 234"; "1 234 NOK" with the currency.
    static QString valueTextOf(qint64 value, const QString &currencyCode);
    static QString percentageTextOf(double percentage); // "100%", "-100%"

    // The trend's colour as the figure and its arrow show it.
    QColor trendColor() const;

private:
    void restyle();

    QString m_valueText;
    QString m_percentageText;
    bool m_downward = false;
    QFrame *m_badge = nullptr;
    KitIconWidget *m_icon = nullptr;
    GlobalAnimatedCountUpTextWidget *m_percentage = nullptr;
};

class StatsPage : public QWidget {
    Q_OBJECT
public:
    StatsPage(ReportsRepository &repository, QString tenantUid,
        std::optional<QString> tenantUserUid, QWidget *parent = nullptr);

    StatsCubit *cubit() const { return m_cubit; }
    QList<StatEntryCardWidget *> cards() const;
    void render(const StatsState &state);

private:
    StatsCubit *m_cubit = nullptr;
    QWidget *m_strip = nullptr;
    QHBoxLayout *m_cards = nullptr;
    QLabel *m_period = nullptr;
    std::optional<StatsCompareModel> m_shown;
};

// Opens the period dialog over the page and fetches the chosen period.
void chooseStatsPeriod(QWidget *statsPage);

class StatsDateSelectionDialog : public GlobalDialog {
    Q_OBJECT
public:
    explicit StatsDateSelectionDialog(StatsDateIntervalOption current, QWidget *parent = nullptr);

    static QCoro::Task<std::optional<StatsDateIntervalOption>> open(
        QWidget *context, StatsDateIntervalOption current);
};
