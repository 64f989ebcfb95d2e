#pragma once
// The price list editor's state: the price list with every one of its
// prices, the pending edits by price uid (new amount, from date, time of
// day) in the order they were first made, and the one-shot states of
// adding a price, deleting prices, saving, renaming and deleting the list.
//
// Pending edits are compared with the stored prices only through the
// queries below; an edit changed back to the stored value stays pending
// (and is saved) but is no change.
//
//   auto *cubit = new PricelistOpenCubit(prices, pricelistUid, this);
//   cubit->onPriceNewPriceChanged(12900, price);
//   if (cubit->state().hasChanges()) startFlow(this, cubit->onSavePricesSubmitted());

#include "data/models/pricelists/pricelist_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QTime>

#include <optional>

class PriceRepository;
struct Product;

struct PricelistOpenData {
    Pricelist pricelist;
    QList<PricelistPrice> prices;

    static PricelistOpenData of(Pricelist pricelist, QList<PricelistPrice> prices);
    const PricelistPrice *find(const QString &priceUid) const;

    bool operator==(const PricelistOpenData &o) const
    {
        return pricelist == o.pricelist && prices == o.prices;
    }

private:
    // Position of each price by its uid: the change tests run once per
    // pending edit over lists of up to 9999 prices.
    QHash<QString, qsizetype> m_index;
};

struct PricelistPriceFormData {
    qint64 newPrice = 0;
    QDateTime fromDate; // only its calendar day is saved
    QTime fromTime;

    bool operator==(const PricelistPriceFormData &) const = default;
    PricelistPriceFormData copyWith(std::optional<qint64> newPrice = std::nullopt,
        std::optional<QDateTime> fromDate = std::nullopt,
        std::optional<QTime> fromTime = std::nullopt) const;
};

// Pending edits by price uid, kept in the order of the first edit of each.
class PricelistPricesFormData {
public:
    const PricelistPriceFormData *find(const QString &priceUid) const;
    void put(const QString &priceUid, PricelistPriceFormData value);
    void remove(const QString &priceUid);
    const QList<QString> &keys() const { return m_keys; }
    qsizetype size() const { return m_keys.size(); }
    bool isEmpty() const { return m_keys.isEmpty(); }

    bool operator==(const PricelistPricesFormData &) const = default;

private:
    QList<QString> m_keys;
    QHash<QString, PricelistPriceFormData> m_values;
};

struct PricelistOpenState {
    AsyncData<PricelistOpenData> data = {};
    PricelistPricesFormData pricesFormData = {};
    AsyncState<> pricelistNameSaveState = {};
    AsyncState<> deletePricelistState = {};
    AsyncState<PricelistPrice> productAddState = {};
    AsyncState<> priceDeleteState = {};
    AsyncState<> savePricesState = {};
    std::optional<PricelistPrice> lastPriceAddedInSession = {};
    // A write succeeded but reading the list again afterwards failed: the
    // data is older than the backend's until the next load. One-shot.
    std::optional<QString> reloadError = {};

    bool operator==(const PricelistOpenState &) const = default;

    // Data, edits and the last added price are kept; every operation state
    // not given is idle.
    struct Changes {
        std::optional<AsyncData<PricelistOpenData>> data = {};
        std::optional<PricelistPricesFormData> pricesFormData = {};
        AsyncState<> pricelistNameSaveState = {};
        AsyncState<> deletePricelistState = {};
        AsyncState<PricelistPrice> productAddState = {};
        AsyncState<> priceDeleteState = {};
        AsyncState<> savePricesState = {};
        std::optional<PricelistPrice> lastPriceAddedInSession = {};
        std::optional<QString> reloadError = {};
    };
    PricelistOpenState copyWith(Changes changes) const;

    // Read only while data is complete.
    const PricelistPrice *getPrice(const QString &priceUid) const;
    const PricelistPriceFormData *getPriceFormData(const PricelistPrice &price) const;
    bool priceHasChanges(const QString &priceUid) const;
    bool hasChanges() const;
    // Never for a stored price of 0.
    bool isEditedPriceDifferentThanOldPrice(const QString &priceUid) const;
    bool isEditedFromDateDifferentThanOldFromDate(const QString &priceUid) const;
    bool isEditedFromTimeDifferentThanOldFromTime(const QString &priceUid) const;
    bool canDeletePricelist() const;
    bool hasPriceWithProduct(const Product &product) const;
    // Prices of the product's variants; a variant with two prices counts twice.
    int variantsOfProductAddedCount(const Product &product) const;
    bool isAllVariantsOfProductAdded(const Product &product) const;
};

class PricelistOpenCubit final : public Cubit<PricelistOpenState> {
    Q_OBJECT
public:
    // onInit starts at once, unless the state is given (the screens step).
    PricelistOpenCubit(PriceRepository &prices, QString pricelistUid,
        std::optional<PricelistOpenState> initialState = std::nullopt, QObject *parent = nullptr);

    const QString &pricelistUid() const { return m_pricelistUid; }

    QCoro::Task<> onInit();
    void onPriceNewPriceChanged(qint64 newPrice, const PricelistPrice &price);
    // A date from a date field is midnight of that day.
    void onPriceFromDateChanged(const QDateTime &fromDate, const PricelistPrice &price);
    void onPriceFromTimeChanged(QTime fromTime, const PricelistPrice &price);
    void onMultiplePriceNewPriceChanged(qint64 newPrice, const QList<PricelistPrice> &prices);
    void onMultiplePriceFromDateChanged(
        const QDateTime &fromDate, QTime fromTime, const QList<PricelistPrice> &prices);
    // Edits the backend refused stay pending and the save reports them as
    // its error; the saved ones are dropped and the list is read again.
    QCoro::Task<> onSavePricesSubmitted();
    QCoro::Task<> onPricesDeleted(QList<QString> priceUids);
    QCoro::Task<> onProductAdded(PricelistPriceCreate create);
    QCoro::Task<> onPricelistNameSaved(QString name);
    QCoro::Task<> onDeletePricelist();

    // The save batch of the pending edits, in their order, dates in UTC.
    QList<PriceUpdateBatch> pendingUpdates() const;

private:
    // Reads values only: it runs on after the holder is gone.
    static QCoro::Task<PricelistOpenData> load(
        PriceRepository *prices, QString pricelistUid, QString tenant);
    void record(const PricelistPrice &price, const PricelistPriceFormData &fresh,
        const std::function<PricelistPriceFormData(const PricelistPriceFormData &)> &edit);

    PriceRepository &m_prices;
    QString m_pricelistUid;
};
