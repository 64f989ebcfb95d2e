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

QCoro::Task<PricelistOpenData> PricelistOpenCubit::load()
{
    const QString tenant = shared_device::tenantUid();
    Pricelist pricelist = co_await m_prices.getPricelist(m_pricelistUid, tenant);
    PricelistPriceListResponse prices = co_await m_prices.listPrices(m_pricelistUid, tenant);
    co_return PricelistOpenData::of(std::move(pricelist), std::move(prices.items));
}

QCoro::Task<> PricelistOpenCubit::onInit()
{
    const auto alive = lifeGuard();
    emitState(state().copyWith({ .data = AsyncData<PricelistOpenData>::inProgress() }));
    try {
        PricelistOpenData loaded = co_await load();
        if (!alive)
            co_return;
        emitState(state().copyWith(
            { .data = AsyncData<PricelistOpenData>::complete(std::move(loaded)) }));
    } catch (...) {
        if (!alive)
            co_return;
        emitState(state().copyWith({ .data
            = AsyncData<PricelistOpenData>::failed(exceptionMessage(std::current_exception())) }));
    }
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
    const auto alive = lifeGuard();
    emitState(state().copyWith({ .savePricesState = AsyncState<>::inProgress() }));
    try {
        PriceBatchCreate batch;
        batch.update = pendingUpdates();
        PriceBatchResult result = co_await m_prices.batchCreatePrices(
            batch, m_pricelistUid, shared_device::tenantUid());
        if (!alive)
            co_return;
        if (result.updateFailures.isEmpty()) {
            emitState(state().copyWith({ .savePricesState = AsyncState<>::complete() }));
            co_return;
        }
        // Only the refused edits stay pending; the saved ones are now the
        // stored prices, read again so that they compare as unchanged.
        PricelistPricesFormData kept;
        for (const PriceBatchFailure &f : std::as_const(result.updateFailures)) {
            if (const auto *e = state().pricesFormData.find(f.priceUid))
                kept.put(f.priceUid, *e);
        }
        const QString why = failuresText(
            result.updateFailures, state().data.data ? &*state().data.data : nullptr);
        std::optional<AsyncData<PricelistOpenData>> reloaded;
        std::optional<QString> reloadError;
        try {
            reloaded = AsyncData<PricelistOpenData>::complete(co_await load());
        } catch (...) {
            reloadError = exceptionMessage(std::current_exception());
        }
        if (!alive)
            co_return;
        emitState(state().copyWith({ .data = std::move(reloaded),
            .pricesFormData = std::move(kept),
            .savePricesState = AsyncState<>::failed(why),
            .reloadError = std::move(reloadError) }));
    } catch (...) {
        if (!alive)
            co_return;
        emitState(state().copyWith({ .savePricesState
            = AsyncState<>::failed(exceptionMessage(std::current_exception())) }));
    }
}

QCoro::Task<> PricelistOpenCubit::onPricesDeleted(QList<QString> priceUids)
{
    if (priceUids.isEmpty())
        co_return;
    const auto alive = lifeGuard();
    emitState(state().copyWith({ .priceDeleteState = AsyncState<>::inProgress() }));
    try {
        PriceBatchCreate batch;
        QList<PriceDeleteBatch> deletes;
        for (const QString &uid : std::as_const(priceUids))
            deletes << PriceDeleteBatch { uid };
        batch.delete_ = deletes;
        PriceBatchResult result = co_await m_prices.batchCreatePrices(
            batch, m_pricelistUid, shared_device::tenantUid());
        if (!alive)
            co_return;
        PricelistPricesFormData map = state().pricesFormData;
        for (const QString &uid : std::as_const(priceUids)) {
            const bool refused
                = std::any_of(result.deleteFailures.cbegin(), result.deleteFailures.cend(),
                    [&uid](const PriceBatchFailure &f) { return f.priceUid == uid; });
            if (!refused)
                map.remove(uid);
        }
        const QString why = failuresText(
            result.deleteFailures, state().data.data ? &*state().data.data : nullptr);
        PricelistOpenData loaded = co_await load();
        if (!alive)
            co_return;
        emitState(
            state().copyWith({ .data = AsyncData<PricelistOpenData>::complete(std::move(loaded)),
                .pricesFormData = std::move(map),
                .priceDeleteState = result.deleteFailures.isEmpty() ? AsyncState<>::complete()
                                                                    : AsyncState<>::failed(why) }));
    } catch (...) {
        if (!alive)
            co_return;
        emitState(state().copyWith({ .priceDeleteState
            = AsyncState<>::failed(exceptionMessage(std::current_exception())) }));
    }
}

QCoro::Task<> PricelistOpenCubit::onProductAdded(PricelistPriceCreate create)
{
    const auto alive = lifeGuard();
    emitState(state().copyWith({ .productAddState = AsyncState<PricelistPrice>::inProgress() }));
    PricelistPrice created;
    try {
        created = co_await m_prices.createPricelistPrice(
            create, m_pricelistUid, shared_device::tenantUid());
    } catch (...) {
        if (!alive)
            co_return;
        emitState(state().copyWith({ .productAddState
            = AsyncState<PricelistPrice>::failed(exceptionMessage(std::current_exception())) }));
        co_return;
    }
    if (!alive)
        co_return;
    // The price exists from here on: a failing read afterwards must not
    // report the add as failed, or a second submit would create it twice.
    std::optional<AsyncData<PricelistOpenData>> reloaded;
    std::optional<QString> reloadError;
    try {
        reloaded = AsyncData<PricelistOpenData>::complete(co_await load());
    } catch (...) {
        reloadError = exceptionMessage(std::current_exception());
    }
    if (!alive)
        co_return;
    emitState(state().copyWith({ .data = std::move(reloaded),
        .productAddState = AsyncState<PricelistPrice>::complete(created),
        .lastPriceAddedInSession = created,
        .reloadError = std::move(reloadError) }));
}

QCoro::Task<> PricelistOpenCubit::onPricelistNameSaved(QString name)
{
    const auto alive = lifeGuard();
    emitState(state().copyWith({ .pricelistNameSaveState = AsyncState<>::inProgress() }));
    try {
        PricelistUpdate update { std::move(name) };
        co_await m_prices.updatePricelist(m_pricelistUid, update, shared_device::tenantUid());
        if (!alive)
            co_return;
        PricelistOpenData loaded = co_await load();
        if (!alive)
            co_return;
        emitState(
            state().copyWith({ .data = AsyncData<PricelistOpenData>::complete(std::move(loaded)),
                .pricelistNameSaveState = AsyncState<>::complete() }));
    } catch (...) {
        if (!alive)
            co_return;
        emitState(state().copyWith({ .pricelistNameSaveState
            = AsyncState<>::failed(exceptionMessage(std::current_exception())) }));
    }
}

QCoro::Task<> PricelistOpenCubit::onDeletePricelist()
{
    const auto alive = lifeGuard();
    emitState(state().copyWith({ .deletePricelistState = AsyncState<>::inProgress() }));
    try {
        co_await m_prices.deletePricelist(m_pricelistUid, shared_device::tenantUid());
        if (!alive)
            co_return;
        emitState(state().copyWith({ .deletePricelistState = AsyncState<>::complete() }));
    } catch (...) {
        if (!alive)
            co_return;
        emitState(state().copyWith({ .deletePricelistState
            = AsyncState<>::failed(exceptionMessage(std::current_exception())) }));
    }
}
