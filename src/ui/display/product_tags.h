#pragma once
// The small marks of products and campaigns that lists, cards and order
// lines place into their own layouts: a store product's running campaign
// price, its subsidies, and a campaign's name with its icon.

#include "ui/display/global_chip_widget.h"

#include <QWidget>

struct StoreProduct;

// The campaign name, and when the campaign price is above 0 ": " and the
// price in weight 600; one line, dense, lavender with blue text.
class StoreProductCampaignInfoChip final : public GlobalChipWidget {
    Q_OBJECT
public:
    explicit StoreProductCampaignInfoChip(const StoreProduct &product, QWidget *parent = nullptr);
    // What it reads, for checks: "Black week: kr 1 299,00".
    static QString text(const StoreProduct &product);
};

// "Active subsidies: n" on the bright primary colour, raised.
class StoreProductSubsidyChip final : public QWidget {
    Q_OBJECT
public:
    explicit StoreProductSubsidyChip(const StoreProduct &product, QWidget *parent = nullptr);
    int count() const { return m_count; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_count;
};

// An outlined price tag in the campaign blue.
class CampaignIconWidget final : public QWidget {
    Q_OBJECT
public:
    explicit CampaignIconWidget(QWidget *parent = nullptr);
};

// The campaign icon and the name (up to three lines) on lavender.
class CampaignNameChipWidget final : public GlobalChipWidget {
    Q_OBJECT
public:
    explicit CampaignNameChipWidget(const QString &name, QWidget *parent = nullptr);
};
