// Client enums: their order, the conversion to and from the wire twins by
// name, labels in every language, and their small rules.

#include "data/models/sales/sales_enums.h"
#include "data/support/enums/catalogue_client_enums.h"
#include "data/support/enums/client_enums.h"
#include "data/support/enums/payment_icons.h"
#include "data/support/enums/wire_mapping.h"
#include "fixed_clock.h"
#include "foundation/clock.h"
#include "l10n/formatting.h"
#include "test_registry.h"
#include "time_zone.h"
#include "wire/catalogue/campaign_schemas.h"
#include "wire/catalogue/internal_purchase_order_schemas.h"
#include "wire/catalogue/product_schemas.h"
#include "wire/catalogue/purchase_order_schemas.h"
#include "wire/catalogue/stock_schemas.h"
#include "wire/parties/customer_schemas.h"
#include "wire/parties/rma_order_schemas.h"
#include "wire/parties/service_event_schemas.h"
#include "wire/parties/service_order_schemas.h"
#include "wire/parties/tenant_user_schemas.h"
#include "wire/parties/till_status_schemas.h"
#include "wire/sales/order_schemas.h"
#include "wire/sales/settlement_schemas.h"

namespace {

// Every client member but unknown has a wire twin of its name and comes back
// as itself; every wire member the client knows maps to its namesake; the
// fallbacks meet.
template <class C, class W> QString checkTwins(const QStringList &wireMembersWithoutTwin = {})
{
    // Goes from client to wire and back for each member. The fallback is skipped because it has a
    // check of its own at the end.
    for (const C member : enumValues<C>()) {
        if (member == C::unknown)
            continue;
        const W w = toWireEnum<W>(member);
        // Getting the wire fallback for a known member means that no wire member carries its name.
        if (w == W::swaggerGeneratedUnknown)
            return QStringLiteral("no wire twin for ") + enumName(member);
        if (fromWireEnum<C>(w) != member)
            return QStringLiteral("no way back for ") + enumName(member);
    }
    // The loop above cannot see a member that exists on the wire alone, so this one walks the
    // wire's own table.
    for (const auto &m : wire::EnumTable<W>::members) {
        const QString name = QString::fromLatin1(m.name);
        const C client = fromWireEnum<C>(m.value);
        // An exempted name is checked as well: it must map to unknown. Once the client gains a
        // member of that name, the exemption fails until it is taken off the list.
        if (wireMembersWithoutTwin.contains(name) ? client != C::unknown : enumName(client) != name)
            return QStringLiteral("wire member ") + name + QStringLiteral(" maps to ")
                + enumName(client);
    }
    if (fromWireEnum<C>(W::swaggerGeneratedUnknown) != C::unknown)
        return QStringLiteral("the wire fallback is not unknown");
    // The optional overload keeps absence apart from the fallback: no value gives no value, not
    // unknown.
    if (fromWireEnum<C>(std::optional<W>()).has_value())
        return QStringLiteral("a missing value is not null");
    if (toWireEnum<W>(C::unknown) != W::swaggerGeneratedUnknown)
        return QStringLiteral("unknown is not the wire fallback");
    // An empty string means success. Callers compare the result with QString(), so a failing
    // comparison prints the first mismatch that was found.
    return {};
}

// Reads every label of an enum; none may fail.
template <class E> QStringList labels()
{
    // The texts keep the order of enumValues(), which lets the caller treat index 0 as the label
    // of unknown.
    QStringList texts;
    for (const E member : enumValues<E>())
        texts << label(member);
    return texts;
}

// The result depends on the process's time zone, so it is meaningful only after initTestCase() has
// pinned one. Months count from 1.
QDateTime localTime(int y, int mo, int d, int h = 0, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime);
}

} // namespace

// The slots share state that belongs to the whole process: the time zone, the current language and
// the clock. They run in the order of declaration, and several read labels without choosing a
// language first, so a slot that changes the language has to put English back.
class TestClientEnums : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The zone matters for statisticsPeriods(), whose date is the day on which Oslo changes to
        // summer time.
        pinTimeZone("Europe/Oslo");
        Localization::instance().setLanguageCode(QStringLiteral("en"));
    }
    void cleanupTestCase()
    {
        // statisticsPeriods() installs a fixed clock and leaves it in place, so it is taken out
        // here.
        Clock::setInstance(nullptr);
        // The language is set to nb outright; the one in use before the tests is not remembered.
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    void twinsByName()
    {
        // The inner parentheses are needed: without them the preprocessor would split the macro's
        // arguments at the comma between the template arguments.
        QCOMPARE((checkTwins<CustomerAddressTypeENUM, wire::CustomerAddressTypeENUM>()), QString());
        // The name in the list is a wire member that the client does not have, so it is expected
        // to arrive as unknown.
        QCOMPARE((checkTwins<CustomerExtensionCodeENUM, wire::CustomerExtensionCodeENUM>(
                     { "klaviyoProfileId" })),
            QString());
        QCOMPARE((checkTwins<TenantAccountTypeENUM, wire::TenantAccountTypeENUM>()), QString());
        QCOMPARE((checkTwins<TillStatusENUM, wire::TillStatusENUM>()), QString());
        QCOMPARE((checkTwins<PurchaseOrderStatusENUM, wire::PurchaseOrderStatusENUM>()), QString());
        QCOMPARE((checkTwins<ReceivementStatusENUM, wire::ReceivementStatusENUM>()), QString());
        QCOMPARE(
            (checkTwins<InternalPurchaseOrderStatusENUM, wire::InternalPurchaseOrderStatusENUM>()),
            QString());
        QCOMPARE((checkTwins<RMAOrderStatusResponseENUM, wire::RMAOrderStatusResponseENUM>()),
            QString());
        QCOMPARE(
            (checkTwins<RMAOrderStatusRequestENUM, wire::RMAOrderStatusRequestENUM>()), QString());
        QCOMPARE((checkTwins<PriorityENUM, wire::PriorityENUM>()), QString());
        QCOMPARE((checkTwins<ServiceStateENUM, wire::ServiceStateENUM>()), QString());
        QCOMPARE((checkTwins<VisibilityENUM, wire::VisibilityENUM>()), QString());
        QCOMPARE((checkTwins<TransactionTypeENUM, wire::TransactionTypeENUM>()), QString());
        QCOMPARE((checkTwins<WarehouseAccessRoleENUM, wire::WarehouseAccessRoleENUM>()), QString());
        QCOMPARE((checkTwins<CampaignStatusENUM, wire::CampaignStatusENUM>()), QString());
        QCOMPARE((checkTwins<CampaignTypeENUM, wire::CampaignTypeENUM>()), QString());
        QCOMPARE(
            (checkTwins<CampaignDiscountTypeENUM, wire::CampaignDiscountTypeENUM>()), QString());
        QCOMPARE((checkTwins<OrderOrderStateENUM, wire::OrderOrderStateENUM>()), QString());
        QCOMPARE((checkTwins<ProductTypeENUM, wire::ProductTypeENUM>()), QString());
        // Declared in another order than the wire's, which has two more.
        QCOMPARE(
            (checkTwins<AllowedActionENUM, wire::AllowedActionENUM>({ "purchase", "payable" })),
            QString());
    }

    void orderDiffersFromTheWire()
    {
        // Last on the wire, fourth here.
        const auto confirmed
            = fromWireEnum<OrderOrderStateENUM>(wire::OrderOrderStateENUM::confirmed);
        QCOMPARE(confirmed, OrderOrderStateENUM::confirmed);
        // The index counts from 0, so 3 is the fourth place. The positions differ between the two
        // enums, so a cast by number would give another member; the conversion has to go by name.
        QCOMPARE(enumIndex(confirmed), 3);
        QCOMPARE(
            toWireEnum<wire::OrderOrderStateENUM>(confirmed), wire::OrderOrderStateENUM::confirmed);
        QCOMPARE(enumIndex(fromWireEnum<ProductTypeENUM>(wire::ProductTypeENUM::noStock)), 5);
        // A settlement status the client does not know sorts after rejected.
        QVERIFY(
            fromWireEnum<SettlementStatusENUM>(wire::SettlementStatusENUM::swaggerGeneratedUnknown)
            > SettlementStatusENUM::rejected);
    }

    void textForms()
    {
        QCOMPARE(enumToString(SortDirectionENUM::asc), QStringLiteral("SortDirectionENUM.asc"));
        // The C++ names end in an underscore because return and delete are keywords. The text
        // forms differ: return_ is written with a dollar sign, delete_ as the bare word.
        QCOMPARE(enumToString(TransactionTypeENUM::return_),
            QStringLiteral("TransactionTypeENUM.$return"));
        QCOMPARE(enumToString(OrderActionENUM::delete_), QStringLiteral("OrderActionENUM.delete"));
        QCOMPARE(toString(AsyncStatus::idle), QStringLiteral("AsyncStatus.idle"));
    }

    void labelsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        // Each code is both the row's name and its data, so labelsInEveryLanguage() runs seven
        // times and a failure names its language.
        for (const char *code : { "da", "de", "en", "fi", "nb", "nn", "sv" })
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void labelsInEveryLanguage()
    {
        QFETCH(QString, language);
        // This must come before any label is read, since the label texts follow the current
        // language.
        Localization::instance().setLanguageCode(language);
        // Reading a label of unknown never fails; the customer address type's is empty.
        QCOMPARE(label(CustomerAddressTypeENUM::unknown), QString());
        // These expectations are literals because the texts stay the same in all seven languages.
        // Note the spelling: the product type's label begins with a small letter.
        QCOMPARE(label(PurchaseOrderStatusENUM::unknown), QStringLiteral("Unknown"));
        QCOMPARE(label(PriorityENUM::unknown), QStringLiteral("Unknown"));
        QCOMPARE(label(ProductTypeENUM::unknown), QStringLiteral("unknown"));
        QCOMPARE(label(MessageTypeENUM::sms), QStringLiteral("SMS"));
        QCOMPARE(label(wire::LabelSizeENUM::value_51x25), QStringLiteral("51 x 25"));
        // This label is translated, so it is compared with the text of the current language and
        // not with a literal.
        QCOMPARE(label(TillStatusENUM::unknown), t().unknown());
        // Rebuilt for each row, because the strings are those of the language set above. An enum
        // added here must have unknown as its first member, or the check below would skip a real
        // label.
        const QList<QStringList> all = {
            labels<OrderOrderStateENUM>(),
            labels<OrderSettleStateENUM>(),
            labels<OrderDeliveryStateENUM>(),
            labels<DeliveryStateENUM>(),
            labels<CustomerTypeENUM>(),
            labels<CustomerAddressTypeENUM>(),
            labels<CustomerExtensionCodeENUM>(),
            labels<MessageTypeENUM>(),
            labels<TillStatusENUM>(),
            labels<OrderActionENUM>(),
            labels<StatsDateIntervalOption>(),
            labels<PurchaseOrderStatusENUM>(),
            labels<InternalPurchaseOrderStatusENUM>(),
            labels<RMAOrderStatusResponseENUM>(),
            labels<PriorityENUM>(),
            labels<ServiceStateENUM>(),
            labels<VisibilityENUM>(),
            labels<TransactionTypeENUM>(),
            labels<CampaignStatusENUM>(),
            labels<CampaignTypeENUM>(),
            labels<CampaignDiscountTypeENUM>(),
            labels<ProductTypeENUM>(),
        };
        // On failure the message joins all labels of the enum with bars, so an empty one shows up
        // as two bars side by side, as in "a||c".
        for (const QStringList &texts : all) {
            // Only unknown (the first member) may read as empty.
            for (qsizetype i = 1; i < texts.size(); ++i)
                QVERIFY2(!texts[i].isEmpty(), qPrintable(texts.join(u'|')));
        }
        // The slots that follow expect English, while the last row leaves the language at sv.
        Localization::instance().setLanguageCode(QStringLiteral("en"));
    }

    void englishLabels()
    {
        // Relies on the language being en already. Some texts cannot be told from the member's
        // name: refund reads "Cash out now", and lastQuarter is 90 days and not a calendar
        // quarter.
        QCOMPARE(label(OrderActionENUM::setAsConfirmed), QStringLiteral("Set as confirmed"));
        QCOMPARE(label(OrderActionENUM::refund), QStringLiteral("Cash out now"));
        QCOMPARE(label(StatsDateIntervalOption::lastQuarter), QStringLiteral("Last 90 days"));
        QCOMPARE(label(CustomerTypeENUM::b2b), QStringLiteral("Contract customer"));
        QCOMPARE(label(TillStatusENUM::closedNotCounted), QStringLiteral("Closed, not counted"));
        QCOMPARE(label(VisibilityENUM::public_), QStringLiteral("Message to customer"));
        QCOMPARE(label(wire::LabelENUM::value_51x25BarcodeNameSkuPrice),
            QStringLiteral("51 x 25 Barcode, name, sku, price"));
        QVERIFY(label(wire::LabelENUM::value_36x20BarcodeNameSku)
                    .startsWith(QStringLiteral("36 x 20")));
        // Drops the leading "40 x 27 " and keeps the rest, while label() puts the size in front,
        // as in the "51 x 25" text above.
        QCOMPARE(labelWithoutSize(wire::LabelENUM::value_40x27BarcodeNameSku),
            QStringLiteral("Barcode, name, sku"));
        // The wire fallback has no translated text and shows its own name.
        QCOMPARE(label(wire::LabelENUM::swaggerGeneratedUnknown),
            QStringLiteral("swaggerGeneratedUnknown"));
    }

    void offerableValues()
    {
        using P = PurchaseOrderStatusENUM;
        // Lists compare element by element, so the order is part of what is checked here, not just
        // the members.
        QCOMPARE(PurchaseOrderStatusENUMs::validPurchaseValues(),
            (QList<P> {
                P::new_, P::sentToSupplier, P::partiallyReceived, P::received, P::closed }));
        // The same list without new_: a purchase order that has not been sent is not offered for
        // receiving.
        QCOMPARE(PurchaseOrderStatusENUMs::validReceivementValues(),
            (QList<P> { P::sentToSupplier, P::partiallyReceived, P::received, P::closed }));
        QCOMPARE(PriorityENUMs::validValues(),
            (QList<PriorityENUM> { PriorityENUM::highest, PriorityENUM::high, PriorityENUM::low,
                PriorityENUM::none }));
        QCOMPARE(CustomerExtensionCodeENUMs::validValues(),
            QList<CustomerExtensionCodeENUM> { CustomerExtensionCodeENUM::twoInvoice });
        // Only the first value is fixed; the rest of the list can change without failing this
        // test.
        QCOMPARE(CampaignStatusENUMs::validValues().first(), CampaignStatusENUM::new_);
    }

    void receivementStatusFromText_data()
    {
        QTest::addColumn<QString>("text");
        // The column holds plain numbers so that -1 can stand for an empty result beside the
        // enum's own values.
        QTest::addColumn<int>("status"); // -1: none
        // The parser has to ignore both the blanks around the word and its capitals: "  Received "
        // gives received.
        QTest::newRow("blanks and capital")
            << "  Received " << int(ReceivementStatusENUM::received);
        QTest::newRow("capitals") << "CONFIRMED" << int(ReceivementStatusENUM::confirmed);
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("unknown word") << "shipped" << -1;
        // The enum does have a member called unknown, yet its name is not accepted as input. A
        // caller gets no value, just as for a word that matches nothing.
        QTest::newRow("the fallback's name") << "unknown" << -1;
    }
    void receivementStatusFromText()
    {
        QFETCH(QString, text);
        QFETCH(int, status);
        const auto parsed = ReceivementStatusENUMs::fromString(text);
        QCOMPARE(parsed ? int(*parsed) : -1, status);
    }

    void rules()
    {
        // An unknown status is not reported as "not open", so a till whose status the client
        // cannot read is treated here like an open one.
        QVERIFY(!isNotOpen(TillStatusENUM::unknown));
        QVERIFY(!isNotOpen(TillStatusENUM::open));
        QVERIFY(isNotOpen(TillStatusENUM::closedNotCounted));
        QVERIFY(isCompanyOrB2B(CustomerTypeENUM::b2b));
        QVERIFY(!isCompanyOrB2B(CustomerTypeENUM::person));
        // Even a payment method for any customer is refused when there is no customer type at all.
        // A type that is present but unknown is accepted, as the next line shows.
        QVERIFY(!customerTypeIsValid(PaymentMethodCustomerTypeENUM::any, std::nullopt));
        QVERIFY(customerTypeIsValid(PaymentMethodCustomerTypeENUM::any, CustomerTypeENUM::unknown));
        // A method for companies also takes b2b customers, in line with isCompanyOrB2B() above.
        QVERIFY(customerTypeIsValid(PaymentMethodCustomerTypeENUM::company, CustomerTypeENUM::b2b));
        QVERIFY(
            !customerTypeIsValid(PaymentMethodCustomerTypeENUM::person, CustomerTypeENUM::company));
        // QRgb is written as alpha, red, green, blue, so the leading FF makes each colour opaque.
        // The flag chooses between two backgrounds for the same status.
        QCOMPARE(backgroundColor(CampaignStatusENUM::active, true), QRgb(0xFF089F3F));
        QCOMPARE(backgroundColor(CampaignStatusENUM::active, false), QRgb(0xFFDAF1E2));
        QCOMPARE(backgroundColor(CampaignStatusENUM::unknown, false), QRgb(0xFFE5E9FC));
        QCOMPARE(foregroundColor(CampaignStatusENUM::closed), QRgb(0xFF9C5302));

        // Both calls would raise the same counter, so a total of 1 shows that the callback ran for
        // error and not for inProgress.
        int errors = 0;
        when(AsyncStatus::inProgress, [&] { ++errors; });
        when(AsyncStatus::error, [&] { ++errors; });
        QCOMPARE(errors, 1);
        // The order of the callbacks matters, as all three have the same form: the first answers
        // for complete, and the last is the one that idle falls to.
        const auto shown = [](AsyncStatus s) {
            return map<QString>(
                s, [] { return QStringLiteral("done"); }, [] { return QStringLiteral("failed"); },
                [] { return QStringLiteral("waiting"); });
        };
        QCOMPARE(shown(AsyncStatus::idle), QStringLiteral("waiting"));
        QCOMPARE(shown(AsyncStatus::complete), QStringLiteral("done"));
    }

    void statisticsPeriods()
    {
        // Oslo is two hours ahead of UTC from that morning on, so 14:00 local time is 12:00 UTC.
        const QDateTime now = localTime(2024, 3, 31, 14);
        // The clock takes ownership of the fixed one and is given the moment in UTC. From here on,
        // "now" stands still, which is what allows the exact comparisons below.
        Clock::setInstance(std::make_unique<FixedClock>(now.toUTC()));
        const auto today = dateRange(StatsDateIntervalOption::today);
        // The day's bounds are the calendar date's first and last second written as UTC. They are
        // not local midnight converted, which would be 23:00 UTC on 30 March.
        QCOMPARE(today.start, QDateTime(QDate(2024, 3, 31), QTime(0, 0), Qt::UTC));
        QCOMPARE(today.end, QDateTime(QDate(2024, 3, 31), QTime(23, 59, 59), Qt::UTC));
        const auto week = dateRange(StatsDateIntervalOption::lastWeek);
        // QDateTime compares moments and not their notation, so a local and a UTC value are equal
        // when they mean the same instant.
        QCOMPARE(week.end, now);
        // The week is seven times 24 hours of elapsed time, 604800 seconds, even across the clock
        // change. Stepping back seven days in local time would give 601200, an hour less.
        QCOMPARE(week.start.secsTo(week.end), 7 * 86400);
        const auto compare = dateRangeCompare(StatsDateIntervalOption::lastYear);
        // The comparison period is the 365 days before the last 365. These are fixed day counts
        // and not calendar years: with 29 February 2024 in between, the period ends on 1 April
        // 2023.
        QCOMPARE(compare.start.secsTo(now), 730 * 86400);
        QCOMPARE(compare.end.secsTo(now), 365 * 86400);
        // For today, the comparison starts one calendar day earlier, again at midnight UTC.
        QCOMPARE(dateRangeCompare(StatsDateIntervalOption::today).start,
            QDateTime(QDate(2024, 3, 30), QTime(0, 0), Qt::UTC));
    }

    void icons()
    {
        // The flag replaces the icon of the same settlement code: cash gives "history" when it is
        // true and "payments" when it is false.
        QCOMPARE(icon(SettlementCodeENUM::cash, true).name, QStringLiteral("history"));
        QCOMPARE(icon(SettlementCodeENUM::cash, false).name, QStringLiteral("payments"));
        QCOMPARE(icon(SettlementCodeENUM::vipps, false).name, QStringLiteral("send_to_mobile"));
        // The settlement and payment method enums have separate overloads, so the same member name
        // can lead to different icons, as here and in the line above.
        QCOMPARE(icon(PaymentMethodCodeENUM::vipps).name, QStringLiteral("smartphone"));
        // The cast is needed because QCOMPARE wants both sides to have the same type.
        QCOMPARE(icon(PaymentMethodCodeENUM::foreignCash).codePoint, char32_t(59898));
        // The general card icon is what an unknown method gets; a known code can share it, as the
        // next line shows.
        QCOMPARE(icon(PaymentMethodCodeENUM::unknown).name, QStringLiteral("credit_card"));
        QCOMPARE(icon(SettlementCodeENUM::dintero, false).name, QStringLiteral("credit_card"));
        QCOMPARE(icon(SettlementCodeENUM::rounding, false).name, QStringLiteral("percent"));
    }
};

ZADU_TEST(TestClientEnums)
#include "test_client_enums.moc"
