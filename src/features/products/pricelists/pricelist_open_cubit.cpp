#include "features/products/pricelists/pricelist_open_cubit.h"

#include "data/models/products/product_model.h"
#include "data/repository/price_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"

namespace {

bool sameHourAndMinute(QTime a, const QDateTime &b)
{
    const QTime local = b.toLocalTime().time();
    return a.hour() == local.hour() && a.minute() == local.minute();
}

QTime hourAndMinute(const QDateTime &value)
{
    const QTime local = value.toLocalTime().time();
    return QTime(local.hour(), local.minute());
}

QString failuresText(const QList<PriceBatchFailure> &failures, const PricelistOpenData *data)
{
    QStringList lines;
    for (const PriceBatchFailure &f : failures) {
        const PricelistPrice *price = data ? data->find(f.priceUid) : nullptr;
        const QString who = price ? price->productName : f.priceUid;
        const QString why = f.message.isEmpty() ? f.errorCode : f.message;
        lines << who + QStringLiteral(": ") + why;
    }
    return lines.join(QLatin1Char('\n'));
}

// What a save of the edits answers: the backend's refusals, and when
// there are any, the list read again or why it could not be.
struct PricelistSaveAnswer {
    PriceBatchResult result;
    std::optional<AsyncData<PricelistOpenData>> reloaded = {};
    std::optional<QString> reloadError = {};
};

// What a delete of prices answers: the backend's refusals and the list
// read again.
struct PricelistDeleteAnswer {
    PriceBatchResult result;
    PricelistOpenData loaded;
};

// What an added price answers: the price, and the list read again or why
// it could not be.
struct PricelistAddAnswer {
    PricelistPrice created;
    std::optional<AsyncData<PricelistOpenData>> reloaded = {};
    std::optional<QString> reloadError = {};
};

} // namespace

PricelistOpenData PricelistOpenData::of(Pricelist pricelist, QList<PricelistPrice> prices)
{
    PricelistOpenData out;
    out.pricelist = std::move(pricelist);
    out.prices = std::move(prices);
    out.m_index.reserve(out.prices.size());
    for (qsizetype i = 0; i < out.prices.size(); ++i)
        out.m_index.insert(out.prices[i].priceUid, i);
    return out;
}

const PricelistPrice *PricelistOpenData::find(const QString &priceUid) const
{
    const auto it = m_index.constFind(priceUid);
    return it == m_index.constEnd() ? nullptr : &prices[*it];
}

PricelistPriceFormData PricelistPriceFormData::copyWith(
    std::optional<qint64> price, std::optional<QDateTime> date, std::optional<QTime> time) const
{
    return { price.value_or(newPrice), date.value_or(fromDate), time.value_or(fromTime) };
}

const PricelistPriceFormData *PricelistPricesFormData::find(const QString &priceUid) const
{
    const auto it = m_values.constFind(priceUid);
    return it == m_values.constEnd() ? nullptr : &*it;
}

void PricelistPricesFormData::put(const QString &priceUid, PricelistPriceFormData value)
{
    if (!m_values.contains(priceUid))
        m_keys << priceUid;
    m_values.insert(priceUid, std::move(value));
}

void PricelistPricesFormData::remove(const QString &priceUid)
{
    if (m_values.remove(priceUid))
        m_keys.removeOne(priceUid);
}

PricelistOpenState PricelistOpenState::copyWith(Changes c) const
{
    PricelistOpenState out;
    out.data = c.data ? std::move(*c.data) : data;
    out.pricesFormData = c.pricesFormData ? std::move(*c.pricesFormData) : pricesFormData;
    out.pricelistNameSaveState = std::move(c.pricelistNameSaveState);
    out.deletePricelistState = std::move(c.deletePricelistState);
    out.productAddState = std::move(c.productAddState);
    out.priceDeleteState = std::move(c.priceDeleteState);
    out.savePricesState = std::move(c.savePricesState);
    out.lastPriceAddedInSession = c.lastPriceAddedInSession ? std::move(c.lastPriceAddedInSession)
                                                            : lastPriceAddedInSession;
    out.reloadError = std::move(c.reloadError);
    return out;
}

const PricelistPrice *PricelistOpenState::getPrice(const QString &priceUid) const
{
    return data.data ? data.data->find(priceUid) : nullptr;
}

const PricelistPriceFormData *PricelistOpenState::getPriceFormData(
    const PricelistPrice &price) const
{
    return pricesFormData.find(price.priceUid);
}

bool PricelistOpenState::priceHasChanges(const QString &priceUid) const
{
    const auto *edit = pricesFormData.find(priceUid);
    const auto *price = getPrice(priceUid);
    if (!edit || !price)
        return false;
    return edit->newPrice != price->price || edit->fromDate != price->fromDate
        || !sameHourAndMinute(edit->fromTime, price->fromDate);
}

bool PricelistOpenState::hasChanges() const
{
    for (const QString &uid : pricesFormData.keys()) {
        if (priceHasChanges(uid))
            return true;
    }
    return false;
}

bool PricelistOpenState::isEditedPriceDifferentThanOldPrice(const QString &priceUid) const
{
    const auto *edit = pricesFormData.find(priceUid);
    const auto *price = getPrice(priceUid);
    if (!edit || !price || price->price == 0)
        return false;
    return edit->newPrice != price->price;
}

bool PricelistOpenState::isEditedFromDateDifferentThanOldFromDate(const QString &priceUid) const
{
    const auto *edit = pricesFormData.find(priceUid);
    const auto *price = getPrice(priceUid);
    return edit && price && edit->fromDate != price->fromDate;
}

bool PricelistOpenState::isEditedFromTimeDifferentThanOldFromTime(const QString &priceUid) const
{
    const auto *edit = pricesFormData.find(priceUid);
    const auto *price = getPrice(priceUid);
    return edit && price && !sameHourAndMinute(edit->fromTime, price->fromDate);
}

bool PricelistOpenState::canDeletePricelist() const
{
    return data.data && data.data->prices.isEmpty();
}

bool PricelistOpenState::hasPriceWithProduct(const Product &product) const
{
    if (!data.data)
        return false;
    for (const PricelistPrice &p : data.data->prices) {
        if (product.variantProductUids.isEmpty()
                ? p.productUid == product.productUid
                : product.variantProductUids.contains(p.productUid))
            return true;
    }
    return false;
}

int PricelistOpenState::variantsOfProductAddedCount(const Product &product) const
{
    if (!data.data || product.variantProductUids.isEmpty())
        return 0;
    int count = 0;
    for (const QString &variant : product.variantProductUids) {
        for (const PricelistPrice &p : data.data->prices) {
            if (p.productUid == variant)
                ++count;
        }
    }
    return count;
}

bool PricelistOpenState::isAllVariantsOfProductAdded(const Product &product) const
{
    return variantsOfProductAddedCount(product) == product.variantProductUids.size();
}

PricelistOpenCubit::PricelistOpenCubit(PriceRepository &prices, QString pricelistUid,
    std::optional<PricelistOpenState> initialState, QObject *parent)
    : Cubit(initialState.value_or(PricelistOpenState {}), parent)
    , m_prices(prices)
    , m_pricelistUid(std::move(pricelistUid))
{
    if (!initialState)
        startFlow(this, onInit());
}

QCoro::Task<PricelistOpenData> PricelistOpenCubit::load(
    PriceRepository *prices, QString pricelistUid, QString tenant)
{
    Pricelist pricelist = co_await prices->getPricelist(pricelistUid, tenant);
    PricelistPriceListResponse list = co_await prices->listPrices(pricelistUid, tenant);
    co_return PricelistOpenData::of(std::move(pricelist), std::move(list.items));
}

QCoro::Task<> PricelistOpenCubit::onInit()
{
    auto read = [prices = &m_prices, uid = m_pricelistUid, tenant = shared_device::tenantUid()] {
        return load(prices, uid, tenant);
    };
    co_await run(&PricelistOpenState::Changes::data, std::move(read));
}

void PricelistOpenCubit::record(const PricelistPrice &price, const PricelistPriceFormData &fresh,
    const std::function<PricelistPriceFormData(const PricelistPriceFormData &)> &edit)
{
    PricelistPricesFormData map = state().pricesFormData;
    const auto *existing = map.find(price.priceUid);
    map.put(price.priceUid, existing ? edit(*existing) : fresh);
    emitState(state().copyWith({ .pricesFormData = std::move(map) }));
}

void PricelistOpenCubit::onPriceNewPriceChanged(qint64 newPrice, const PricelistPrice &price)
{
    record(price, { newPrice, price.fromDate, hourAndMinute(price.fromDate) },
        [newPrice](const PricelistPriceFormData &e) { return e.copyWith(newPrice); });
}

void PricelistOpenCubit::onPriceFromDateChanged(
    const QDateTime &fromDate, const PricelistPrice &price)
{
    record(price, { price.price, fromDate, hourAndMinute(fromDate) },
        [fromDate](const PricelistPriceFormData &e) { return e.copyWith(std::nullopt, fromDate); });
}

void PricelistOpenCubit::onPriceFromTimeChanged(QTime fromTime, const PricelistPrice &price)
{
    record(price, { price.price, price.fromDate, fromTime },
        [fromTime](const PricelistPriceFormData &e) {
            return e.copyWith(std::nullopt, std::nullopt, fromTime);
        });
}

void PricelistOpenCubit::onMultiplePriceNewPriceChanged(
    qint64 newPrice, const QList<PricelistPrice> &prices)
{
    for (const PricelistPrice &p : prices)
        onPriceNewPriceChanged(newPrice, p);
}

void PricelistOpenCubit::onMultiplePriceFromDateChanged(
    const QDateTime &fromDate, QTime fromTime, const QList<PricelistPrice> &prices)
{
    for (const PricelistPrice &p : prices) {
        onPriceFromDateChanged(fromDate, p);
        onPriceFromTimeChanged(fromTime, p);
    }
}

QList<PriceUpdateBatch> PricelistOpenCubit::pendingUpdates() const
{
    QList<PriceUpdateBatch> out;
    const auto &map = state().pricesFormData;
    out.reserve(map.size());
    for (const QString &uid : map.keys()) {
        const PricelistPriceFormData &e = *map.find(uid);
        const QDate day = e.fromDate.toLocalTime().date();
        const QDateTime local(day, QTime(e.fromTime.hour(), e.fromTime.minute()), Qt::LocalTime);
        out << PriceUpdateBatch { uid, local.toUTC(), e.newPrice };
    }
    return out;
}

QCoro::Task<> PricelistOpenCubit::onSavePricesSubmitted()
{
    PriceBatchCreate batch;
    batch.update = pendingUpdates();
    auto save = [prices = &m_prices, uid = m_pricelistUid, tenant = shared_device::tenantUid(),
                    batch]() -> QCoro::Task<PricelistSaveAnswer> {
        PricelistSaveAnswer answer { co_await prices->batchCreatePrices(batch, uid, tenant) };
        if (answer.result.updateFailures.isEmpty())
            co_return answer;
        // The saved ones are now the stored prices, read again so that
        // they compare as unchanged.
        try {
            answer.reloaded
                = AsyncData<PricelistOpenData>::complete(co_await load(prices, uid, tenant));
        } catch (...) {
            answer.reloadError = exceptionMessage(std::current_exception());
        }
        co_return answer;
    };
    co_await run(&PricelistOpenState::Changes::savePricesState, std::move(save),
        [](PricelistOpenState &next, PricelistSaveAnswer &answer) {
            const QList<PriceBatchFailure> &refusals = answer.result.updateFailures;
            if (refusals.isEmpty())
                return;
            // Only the refused edits stay pending, and the save reports them.
            PricelistPricesFormData kept;
            for (const PriceBatchFailure &f : refusals) {
                if (const auto *e = next.pricesFormData.find(f.priceUid))
                    kept.put(f.priceUid, *e);
            }
            next.savePricesState = AsyncState<>::failed(
                failuresText(refusals, next.data.data ? &*next.data.data : nullptr));
            next.pricesFormData = std::move(kept);
            if (answer.reloaded)
                next.data = std::move(*answer.reloaded);
            next.reloadError = std::move(answer.reloadError);
        });
}

QCoro::Task<> PricelistOpenCubit::onPricesDeleted(QList<QString> priceUids)
{
    if (priceUids.isEmpty())
        co_return;
    PriceBatchCreate batch;
    QList<PriceDeleteBatch> deletes;
    for (const QString &uid : std::as_const(priceUids))
        deletes << PriceDeleteBatch { uid };
    batch.delete_ = deletes;
    auto remove = [prices = &m_prices, uid = m_pricelistUid, tenant = shared_device::tenantUid(),
                      batch]() -> QCoro::Task<PricelistDeleteAnswer> {
        PriceBatchResult result = co_await prices->batchCreatePrices(batch, uid, tenant);
        co_return PricelistDeleteAnswer { std::move(result), co_await load(prices, uid, tenant) };
    };
    // The backend may refuse some of the deletes: those stay, and the
    // delete reports them as its error.
    co_await run(&PricelistOpenState::Changes::priceDeleteState, std::move(remove),
        [priceUids](PricelistOpenState &next, PricelistDeleteAnswer &answer) {
            const QList<PriceBatchFailure> &refusals = answer.result.deleteFailures;
            for (const QString &uid : std::as_const(priceUids)) {
                const bool refused = std::any_of(refusals.cbegin(), refusals.cend(),
                    [&uid](const PriceBatchFailure &f) { return f.priceUid == uid; });
                if (!refused)
                    next.pricesFormData.remove(uid);
            }
            if (!refusals.isEmpty())
                next.priceDeleteState = AsyncState<>::failed(
                    failuresText(refusals, next.data.data ? &*next.data.data : nullptr));
            next.data = AsyncData<PricelistOpenData>::complete(std::move(answer.loaded));
        });
}

QCoro::Task<> PricelistOpenCubit::onProductAdded(PricelistPriceCreate create)
{
    // The price exists once the create answers: a failing read afterwards
    // must not report the add as failed, or a second submit would create
    // it twice.
    auto add = [prices = &m_prices, uid = m_pricelistUid, tenant = shared_device::tenantUid(),
                   create]() -> QCoro::Task<PricelistAddAnswer> {
        PricelistAddAnswer answer { co_await prices->createPricelistPrice(create, uid, tenant) };
        try {
            answer.reloaded
                = AsyncData<PricelistOpenData>::complete(co_await load(prices, uid, tenant));
        } catch (...) {
            answer.reloadError = exceptionMessage(std::current_exception());
        }
        co_return answer;
    };
    co_await run(&PricelistOpenState::Changes::productAddState, std::move(add),
        [](PricelistOpenState &next, PricelistAddAnswer &answer) {
            if (answer.reloaded)
                next.data = std::move(*answer.reloaded);
            next.productAddState = AsyncState<PricelistPrice>::complete(answer.created);
            next.lastPriceAddedInSession = answer.created;
            next.reloadError = std::move(answer.reloadError);
        });
}

QCoro::Task<> PricelistOpenCubit::onPricelistNameSaved(QString name)
{
    auto save
        = [prices = &m_prices, uid = m_pricelistUid, tenant = shared_device::tenantUid(),
              update = PricelistUpdate { std::move(name) }]() -> QCoro::Task<PricelistOpenData> {
        co_await prices->updatePricelist(uid, update, tenant);
        co_return co_await load(prices, uid, tenant);
    };
    co_await run(&PricelistOpenState::Changes::pricelistNameSaveState, std::move(save),
        [](PricelistOpenState &next, PricelistOpenData &loaded) {
            next.data = AsyncData<PricelistOpenData>::complete(std::move(loaded));
        });
}

QCoro::Task<> PricelistOpenCubit::onDeletePricelist()
{
    auto remove = [prices = &m_prices, uid = m_pricelistUid, tenant = shared_device::tenantUid()] {
        return prices->deletePricelist(uid, tenant);
    };
    co_await run(&PricelistOpenState::Changes::deletePricelistState, std::move(remove));
}
