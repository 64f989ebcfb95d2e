#pragma once
// Two small displays of the sale screens and order tables: a gross profit as
// a chip coloured by its sign ("1 234,50 (25,34%)", with an optional "Cost"
// line above it), and who sold or settled ("Seller: Kari").

#include <QWidget>

#include <optional>

class QLabel;

class GrossProfitWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        qint64 amount = 0; // hundredths
        qint64 percentage = 0; // hundredths of a percent
        std::optional<qint64> cost = {}; // hundredths; shows the cost line
        std::optional<int> width = {};
        bool large = false;
    };
    explicit GrossProfitWidget(Args args, QWidget *parent = nullptr);

    static QString text(qint64 amount, qint64 percentage);
    QString shownText() const;
    // "error", "neutral" or "success" by the amount's sign.
    QString tone() const;

private:
    Args m_args;
};

class SellerNameWidget : public QWidget {
    Q_OBJECT
public:
    SellerNameWidget(const QString &name, bool settled, QWidget *parent = nullptr);
    QString shownText() const;

private:
    QLabel *m_label;
    QString m_text;
};
