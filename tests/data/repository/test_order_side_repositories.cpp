// The receipt, gift card, consent, template, e-invoice and accounting
// repositories against the stand-in backend: the request of every
// operation, the conversion of their answers and their error mapping.

#include "data/repository/accounting_repository.h"
#include "data/repository/consent_repository.h"
#include "data/repository/ehf_repository.h"
#include "data/repository/giftcard_repository.h"
#include "data/repository/receipt_repository.h"
#include "data/repository/template_repository.h"
#include "repository_test_support.h"
#include "test_registry.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using testing::DemoTenant;
using testing::discard;

// Drives six repositories, built on one shared CoreApi, against a backend that records requests
// and returns prepared answers. A table pairs each call with the request it has to produce, and
// two data-driven tests pick rows from it by index: one compares the request that was sent, the
// other makes the backend refuse and compares the failure that comes out. The conversion tests
// work the other way round: they register an answer, await the call and check the returned values.
// An answer or refusal has to be registered before the call that should receive it.
struct Repositories {
    explicit Repositories(CoreApi &api)
        : receipts(api)
        , giftcards(api)
        , consents(api)
        , templates(api)
        , ehf(api)
        , accounting(api)
    {
    }
    ReceiptRepository receipts;
    GiftcardRepository giftcards;
    ConsentRepository consents;
    TemplateRepository templates;
    EhfRepository ehf;
    AccountingRepository accounting;
};

using SideCall = std::function<QCoro::Task<void>(Repositories &)>;

// Both are plain strings, and the calls below take the store before the tenant. Swapped arguments
// would still compile and show up only as a wrong path. The expected paths spell the values out as
// demo-tenant and demo-store.
const QString To = DemoTenant::tenant();
const QString So = DemoTenant::store();

// The rows fill these members by position, so their order is part of the table's format. Several
// neighbours are strings, and an exchanged path and query would compile. The call is stored, not
// run: it needs the repositories of the test that is currently executing.
struct SideCase {
    const char *name;
    SideCall call;
    QByteArray method;
    QString path; // below /tenants/demo-tenant
    QString query; // sorted "key=value" pairs
    QByteArray body; // the exact JSON body; "" for none
};

// Returns the same list on each call, which lets a row be passed around as an index and lets
// iterators from separate calls be compared and subtracted.
const QList<SideCase> &sideCases()
{
    // Built on first use. Rows whose repository method returns a value wrap it in discard() to fit
    // the Task<void> of SideCall; the delete and print calls are returned directly.
    static const QList<SideCase> all = {
        { "createReceiptOnOrder",
            [](Repositories &r) {
                // The lambda hands back a task and its locals end there, so the request object is
                // moved into the call instead of being referred to. The other rows with a request
                // object do the same.
                ReceiptCreateRequest request;
                request.orderItemUids = { QStringLiteral("l-1"), QStringLiteral("l-2") };
                return discard(r.receipts.createReceiptOnOrder(std::move(request), So, To));
            },
            "POST", "/stores/demo-store/receipts", "",
            QByteArray(R"({"orderItemUids":["l-1","l-2"]})") },
        { "getReceipt",
            [](Repositories &r) { return discard(r.receipts.getReceipt(u"r-1"_qs, So, To)); },
            "GET", "/stores/demo-store/receipts/r-1", "", "" },
        { "deleteReceipt",
            [](Repositories &r) { return r.receipts.deleteReceipt(u"r-1"_qs, So, To); }, "DELETE",
            "/stores/demo-store/receipts/r-1", "", "" },
        { "searchForReceiptsInAllStoresOnTenant",
            [](Repositories &r) {
                // The search covers the whole tenant, so the call takes no store and the path has
                // no stores segment. The body shows two rules of the serialisation: the untouched
                // deliveryStates list is sent as an empty array, while other unset fields do not
                // appear.
                ReceiptTenantSearchRequest search;
                search.orderNumber = QStringLiteral("100041");
                return discard(
                    r.receipts.searchForReceiptsInAllStoresOnTenant(std::move(search), To));
            },
            "POST", "/receipts/search", "",
            QByteArray(R"({"orderNumber":"100041","deliveryStates":[]})") },
        { "printReceipt",
            [](Repositories &r) {
                OrderPrintRequest print;
                // The enum value travels as upper-case text, here EXCHANGENOTE. The keys in the
                // expected body follow the serialiser's order, and the comparison is exact, so
                // reordering them there would fail this row.
                print.type = OrderPrintTypeENUM::exchangenote;
                print.printerUid = QStringLiteral("printer-1");
                print.orderItemUids = QList { QStringLiteral("l-1") };
                return r.receipts.printReceipt(std::move(print), u"r-1"_qs, So, To);
            },
            "POST", "/stores/demo-store/receipts/r-1/print", "",
            QByteArray(
                R"({"type":"EXCHANGENOTE","printerUid":"printer-1","orderItemUids":["l-1"]})") },
        { "createSettlementOnReceipt",
            [](Repositories &r) {
                // The settlement code is a plain string in the request, whereas receiptsConvert()
                // reads it back from a receipt as a SettlementCodeENUM.
                SettlementCreate create;
                create.amount = 9900;
                create.settlementCode = QStringLiteral("INVOICE");
                return discard(
                    r.receipts.createSettlementOnReceipt(std::move(create), u"r-1"_qs, So, To));
            },
            "POST", "/stores/demo-store/receipts/r-1/settlements", "",
            QByteArray(R"({"amount":9900,"settlementCode":"INVOICE"})") },
        { "getSettlementOnReceipt without checkStatus",
            [](Repositories &r) {
                // An absent checkStatus leaves the parameter out of the query altogether.
                // includeDisplayMessages=true is expected although no argument asks for it, so the
                // repository adds it by itself.
                return discard(
                    r.receipts.getSettlementOnReceipt(std::nullopt, u"r-1"_qs, u"s-1"_qs, So, To));
            },
            "GET", "/stores/demo-store/receipts/r-1/settlements/s-1", "includeDisplayMessages=true",
            "" },
        { "getSettlementOnReceipt with checkStatus",
            [](Repositories &r) {
                // With a value, checkStatus joins the fixed parameter. It comes first in the
                // expected text because the pairs are sorted by key.
                return discard(
                    r.receipts.getSettlementOnReceipt(true, u"r-1"_qs, u"s-1"_qs, So, To));
            },
            "GET", "/stores/demo-store/receipts/r-1/settlements/s-1",
            "checkStatus=true&includeDisplayMessages=true", "" },
        { "deleteSettlementOnReceipt without forceDelete",
            [](Repositories &r) {
                // Leaving out the last argument still sends forceDelete=false. This differs from
                // checkStatus above, where the absent value removes the parameter.
                return r.receipts.deleteSettlementOnReceipt(u"r-1"_qs, u"s-1"_qs, So, To);
            },
            "DELETE", "/stores/demo-store/receipts/r-1/settlements/s-1", "forceDelete=false", "" },
        { "deleteSettlementOnReceipt with forceDelete",
            [](Repositories &r) {
                return r.receipts.deleteSettlementOnReceipt(u"r-1"_qs, u"s-1"_qs, So, To, true);
            },
            "DELETE", "/stores/demo-store/receipts/r-1/settlements/s-1", "forceDelete=true", "" },
        { "gift card with cvc and card system",
            [](Repositories &r) {
                // The card number is the third argument but ends up in the path, while the cvc and
                // the card system become query parameters. storeCredit is written as STORE_CREDIT,
                // with an underscore between the words.
                return discard(r.giftcards.getGiftcardDetails(
                    u"123"_qs, ExtendedGiftcardExtensionCodeENUM::storeCredit, u"6001"_qs, So, To));
            },
            "GET", "/stores/demo-store/giftcards/6001", "cvc=123&extensionCode=STORE_CREDIT", "" },
        { "gift card with an empty cvc",
            [](Repositories &r) {
                // An empty cvc counts as no cvc: the query must not contain a bare "cvc=". Only
                // the extension code remains.
                return discard(r.giftcards.getGiftcardDetails(QString(),
                    ExtendedGiftcardExtensionCodeENUM::vexagiftcard, u"6001"_qs, So, To));
            },
            "GET", "/stores/demo-store/giftcards/6001", "extensionCode=VEXAGIFTCARD", "" },
        { "gift card of the unknown card system",
            [](Repositories &r) {
                // The unknown card system has no text to send, so extensionCode is dropped and the
                // cvc is sent alone.
                return discard(r.giftcards.getGiftcardDetails(
                    u"123"_qs, ExtendedGiftcardExtensionCodeENUM::unknown, u"6001"_qs, So, To));
            },
            "GET", "/stores/demo-store/giftcards/6001", "cvc=123", "" },
        { "gift card without cvc and card system",
            [](Repositories &r) {
                // With neither value given the query is empty, the same result for the cvc as
                // passing an empty string.
                return discard(
                    r.giftcards.getGiftcardDetails(std::nullopt, std::nullopt, u"6001"_qs, So, To));
            },
            "GET", "/stores/demo-store/giftcards/6001", "", "" },
        { "gift card of another system",
            [](Repositories &r) {
                // The wire text is not simply the upper-cased name of the enum value:
                // payexGiftcard gains an underscore, vexagiftcard above does not.
                return discard(r.giftcards.getGiftcardDetails(std::nullopt,
                    ExtendedGiftcardExtensionCodeENUM::payexGiftcard, u"6001"_qs, So, To));
            },
            "GET", "/stores/demo-store/giftcards/6001", "extensionCode=PAYEX_GIFTCARD", "" },
        { "updateGiftcardDetails",
            [](Repositories &r) {
                // Setting active to false has to reach the body. It guards against false being
                // treated like a field that was never set and then left out.
                GiftCardUpdate update;
                update.active = false;
                update.note = QStringLiteral("Sperret");
                return discard(
                    r.giftcards.updateGiftcardDetails(std::move(update), u"6001"_qs, So, To));
            },
            "PUT", "/stores/demo-store/giftcards/6001", "",
            QByteArray(R"({"active":false,"note":"Sperret"})") },
        { "listConsents", [](Repositories &r) { return discard(r.consents.listConsents(To)); },
            "GET", "/consents", "", "" },
        { "addConsentChangeForCustomer",
            [](Repositories &r) {
                // The call names the consent before the customer, but the path has the customer
                // first. Both are strings, so the differing values consent-1 and customer-1 are
                // what reveals a mix-up. The body lists source before status, regardless of the
                // order of assignment here.
                CustomerConsentChangeSchema change;
                change.status = true;
                change.source = QStringLiteral("POS");
                return discard(r.consents.addConsentChangeForCustomer(
                    std::move(change), u"consent-1"_qs, u"customer-1"_qs, To));
            },
            "POST", "/customers/customer-1/consents/consent-1", "",
            QByteArray(R"({"source":"POS","status":true})") },
        { "listTransactionTemplates",
            [](Repositories &r) { return discard(r.templates.listTransactionTemplates(To)); },
            "GET", "/templates", "", "" },
        { "getTransactionTemplate",
            [](Repositories &r) {
                return discard(r.templates.getTransactionTemplate(u"template-1"_qs, To));
            },
            "GET", "/templates/template-1", "", "" },
        { "getEhfInvoiceStatus",
            [](Repositories &r) { return discard(r.ehf.getEhfInvoiceStatus(u"r-1"_qs, So, To)); },
            "GET", "/stores/demo-store/receipts/r-1/ehf", "", "" },
        { "sendEhfInvoice",
            [](Repositories &r) { return discard(r.ehf.sendEhfInvoice(u"r-1"_qs, So, To)); },
            "POST", "/stores/demo-store/receipts/r-1/ehf", "", QByteArray() },
        { "getAccountingConfigCustomer",
            [](Repositories &r) {
                return discard(r.accounting.getAccountingConfigCustomer(u"customer-1"_qs, So, To));
            },
            "GET", "/stores/demo-store/accountingConfigs/customers/customer-1", "", "" },
        { "getAccountingConfigCustomerFull",
            [](Repositories &r) {
                // Takes the same arguments as the plain read; only the /full suffix of the path
                // tells the two apart.
                return discard(
                    r.accounting.getAccountingConfigCustomerFull(u"customer-1"_qs, So, To));
            },
            "GET", "/stores/demo-store/accountingConfigs/customers/customer-1/full", "", "" },
        { "updateAccountingConfigCustomer",
            [](Repositories &r) {
                // Only the ledger number is set, and only that key may appear in the body. Sending
                // the unset fields as null or empty text would fail the exact comparison.
                AccountingConfigs configs;
                configs.ledgerNumber = QStringLiteral("15010");
                return discard(r.accounting.updateAccountingConfigCustomer(
                    std::move(configs), u"customer-1"_qs, So, To));
            },
            "PUT", "/stores/demo-store/accountingConfigs/customers/customer-1", "",
            QByteArray(R"({"ledgerNumber":"15010"})") },
    };
    return all;
}

} // namespace

// QObject has to be the first base for moc. The fixture is inherited privately and supplies
// m_demo, the backend side, and m_repos, the repositories under test.
class TestOrderSideRepositories : public QObject, testing::RepositoryFixture<Repositories> {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init() and cleanup() around each data row, not once per test function. The
    // _data functions run before init(), which is why they touch only the static table and never
    // m_demo or m_repos.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void operationsSendTheirRequest_data() { addCaseRows(sideCases()); }
    void operationsSendTheirRequest()
    {
        QFETCH(int, index);
        const SideCase &c = sideCases()[index];
        // The check at the end accepts a single request, so anything recorded earlier has to go
        // first.
        m_demo->backend().clearRequests();

        // The request is the subject; a demo domain may refuse what it does
        // not hold, as the backend would.
        try {
            // The outcome of the call is ignored on purpose. If it fails before sending anything,
            // the request check below still notices.
            testing::await(c.call(*m_repos));
        } catch (const std::exception &) {
        }

        expectOnlyRequest(
            c.method, QStringLiteral("/tenants/demo-tenant") + c.path, c.query, c.body);
    }

    // One failing call per repository: the backend's code and message arrive.
    void backendErrorsBecomeVadiVoruDovAviviruvi_data()
    {
        // The test function fetches the column under this name and as an int, so both have to
        // match.
        QTest::addColumn<int>("index");
        for (const char *name : { "getReceipt", "updateGiftcardDetails", "listConsents",
                 "getTransactionTemplate", "sendEhfInvoice", "updateAccountingConfigCustomer" }) {
            // Looks the row up by name, so the list above must repeat names from the table
            // exactly; the contents are compared, not the pointers. The index is the distance from
            // the start: getReceipt is the second row and gives 1, updateGiftcardDetails gives 15.
            // Inserting rows into the table therefore needs no change here.
            const auto it = std::find_if(sideCases().cbegin(), sideCases().cend(),
                [name](const SideCase &c) { return qstrcmp(c.name, name) == 0; });
            QTest::newRow(name) << int(it - sideCases().cbegin());
        }
    }
    void backendErrorsBecomeVadiVoruDovAviviruvi()
    {
        QFETCH(int, index);
        const SideCase &c = sideCases()[index];
        // The refusal is registered for method and path without a query. None of the six chosen
        // rows has one.
        m_demo->refuse(c.method, QStringLiteral("/tenants/demo-tenant") + c.path, 400,
            QStringLiteral("ErrNotAllowed"), QStringLiteral("Ikke tillatt"));
        // The task is handed over unawaited, and failureOf() turns its exception into a value.
        // Code, message and the HTTP status 400 must all survive the error mapping.
        testing::expectRefusal(testing::failureOf(c.call(*m_repos)),
            QStringLiteral("ErrNotAllowed"), QStringLiteral("Ikke tillatt"), 400);
    }

    void receiptsConvert()
    {
        wire::SettlementResponseSchema cash;
        cash.settlementUid = QStringLiteral("s-1");
        cash.amount = 44700;
        cash.settlementCode = QStringLiteral("CASH");
        cash.state = wire::SettlementStateENUM::complete;
        wire::ReceiptResponseSchema sale;
        sale.orderReceiptUid = QStringLiteral("r-2");
        sale.voucherNumber = QStringLiteral("5001");
        sale.grandTotal = 44700;
        sale.settlements = { cash };
        wire::ReceiptResponseSchema credit;
        // The credit receipt carries the lower uid but stands second, so the checks by position
        // also show that the answer's order is kept. Its negative total checks that the sign
        // survives.
        credit.orderReceiptUid = QStringLiteral("r-1");
        credit.grandTotal = -14900;
        wire::ReceiptListResponse list;
        list.items = { sale, credit };
        list.paging.totalCount = 2;
        // The answer is written with the wire types and read back through the repository, so the
        // test covers parsing as well as the step to the domain types.
        m_demo->backend().setOverride("POST",
            m_demo->path(u"/tenants/demo-tenant/receipts/search"_qs),
            testing::answerWith(200, list.toJson().toText()));

        const ReceiptListResponse receipts
            = testing::await(m_repos->receipts.searchForReceiptsInAllStoresOnTenant(
                ReceiptTenantSearchRequest(), To));
        // A default search still sends the empty deliveryStates list, and the unset order number
        // is absent.
        QCOMPARE(m_demo->last().body, QByteArray(R"({"deliveryStates":[]})"));
        QCOMPARE(receipts.items.size(), 2);
        QCOMPARE(receipts.paging.totalCount, 2);
        QCOMPARE(receipts.items[0].orderReceiptUid, QStringLiteral("r-2"));
        QCOMPARE(receipts.items[0].voucherNumber, QStringLiteral("5001"));
        QCOMPARE(receipts.items[0].settlements.size(), 1);
        // The wire text CASH has become an enum value on the domain side.
        QCOMPARE(receipts.items[0].settlements[0].settlementCode, SettlementCodeENUM::cash);
        QCOMPARE(receipts.items[1].grandTotal, -14900);
    }

    void giftcardDetailsConvert()
    {
        wire::GiftcardDetailsResponseSchema answer;
        answer.balance = 25000;
        answer.cardId = 77;
        answer.cardNumber = QStringLiteral("6001");
        answer.status = wire::GiftcardStatusENUM::active;
        answer.cvcRequired = true;
        answer.validTo = wire::DateTime::utc(QDate(2030, 12, 31));
        // The registered path carries no query, although this call sends
        // extensionCode=VEXAGIFTCARD.
        m_demo->backend().setOverride("GET",
            m_demo->path(u"/tenants/demo-tenant/stores/demo-store/giftcards/6001"_qs),
            testing::answerWith(200, answer.toJson().toText()));
        const GiftcardDetails card = testing::await(m_repos->giftcards.getGiftcardDetails(
            std::nullopt, ExtendedGiftcardExtensionCodeENUM::vexagiftcard, u"6001"_qs, So, To));
        QCOMPARE(card.balance, 25000);
        QCOMPARE(card.cardId, 77);
        // The wire answer holds a status enum; the domain type offers the question as a function.
        QVERIFY(card.active());
        QVERIFY(card.cvcRequired);
        QCOMPARE(card.validTo->date(), QDate(2030, 12, 31));
    }

    void consentsTemplatesAndLedgerConvert()
    {
        // The four parts below share one backend. Their overrides differ in method or path, so
        // none replaces another.
        auto &backend = m_demo->backend();
        wire::ConsentSchema newsletter;
        newsletter.consentUid = QStringLiteral("c-1");
        newsletter.name = QStringLiteral("Nyhetsbrev");
        newsletter.active = true;
        wire::ConsentListResponse consentList;
        consentList.items = { newsletter };
        consentList.paging.totalCount = 1;
        backend.setOverride("GET", m_demo->path(u"/tenants/demo-tenant/consents"_qs),
            testing::answerWith(200, consentList.toJson().toText()));
        const ConsentListResponse consents = testing::await(m_repos->consents.listConsents(To));
        QCOMPARE(consents.items.size(), 1);
        QCOMPARE(consents.items[0].name, QStringLiteral("Nyhetsbrev"));
        QVERIFY(consents.items[0].active);

        wire::CustomerConsentStatusSchema given;
        given.consentUid = QStringLiteral("c-1");
        given.status = true;
        given.source = QStringLiteral("POS");
        // The path puts customer k-1 before consent c-1, the reverse of the argument order in the
        // call below.
        backend.setOverride("POST",
            m_demo->path(u"/tenants/demo-tenant/customers/k-1/consents/c-1"_qs),
            testing::answerWith(200, given.toJson().toText()));
        CustomerConsentChangeSchema change;
        change.status = true;
        change.source = QStringLiteral("POS");
        const CustomerConsentStatus status
            = testing::await(m_repos->consents.addConsentChangeForCustomer(
                std::move(change), u"c-1"_qs, u"k-1"_qs, To));
        QCOMPARE(status.consentUid, QStringLiteral("c-1"));
        QVERIFY(status.status);
        QCOMPARE(status.source, QStringLiteral("POS"));

        wire::TransactionTemplateResponseSchema receiptSms;
        receiptSms.templateUid = QStringLiteral("t-1");
        // The trailing underscore is needed because template is a C++ keyword.
        receiptSms.template_ = QStringLiteral("Takk for handelen");
        receiptSms.mimeType = wire::TemplateMimeType::text;
        wire::TransactionTemplatesResponse templateList;
        templateList.items = { receiptSms };
        templateList.paging.totalCount = 1;
        backend.setOverride("GET", m_demo->path(u"/tenants/demo-tenant/templates"_qs),
            testing::answerWith(200, templateList.toJson().toText()));
        const TransactionTemplateListResponse templates
            = testing::await(m_repos->templates.listTransactionTemplates(To));
        QCOMPARE(templates.items.size(), 1);
        QCOMPARE(templates.items[0].template_, QStringLiteral("Takk for handelen"));
        QCOMPARE(templates.items[0].mimeType, TemplateMimeType::text);

        // The answer deliberately holds 15011 while the request sends 15010. Only a result read
        // from the answer passes; returning the argument unchanged would fail.
        backend.setOverride("PUT",
            m_demo->path(
                u"/tenants/demo-tenant/stores/demo-store/accountingConfigs/customers/k-1"_qs),
            testing::answerWith(200, QByteArray(R"({"ledgerNumber":"15011"})")));
        AccountingConfigs configs;
        configs.ledgerNumber = QStringLiteral("15010");
        const AccountingConfigs saved = testing::await(
            m_repos->accounting.updateAccountingConfigCustomer(configs, u"k-1"_qs, So, To));
        QCOMPARE(saved.ledgerNumber, QStringLiteral("15011"));
    }

    void ehfStatusConverts()
    {
        wire::EhfInvoiceResponseSchema answer;
        answer.voucherNumber = QStringLiteral("5001");
        answer.orderNumber = QStringLiteral("100040");
        // A negative status inside a 200 answer is an ordinary result: the call returns it with
        // its message and does not throw, unlike the 400 refusals above.
        answer.statusOk = false;
        answer.statusMessage = QStringLiteral("Mottaker finnes ikke i ELMA");
        // Sending is a POST on the same path that the status query reads with GET, so the method
        // decides which operation gets this answer.
        m_demo->backend().setOverride("POST",
            m_demo->path(u"/tenants/demo-tenant/stores/demo-store/receipts/r-1/ehf"_qs),
            testing::answerWith(200, answer.toJson().toText()));
        const EhfInvoiceResponse status
            = testing::await(m_repos->ehf.sendEhfInvoice(u"r-1"_qs, So, To));
        QCOMPARE(status.orderNumber, QStringLiteral("100040"));
        QVERIFY(!status.statusOk);
        QCOMPARE(status.statusMessage, QStringLiteral("Mottaker finnes ikke i ELMA"));
    }
};

// Because the Q_OBJECT class is defined in a .cpp file, the moc file has to be included here,
// after the complete class.
ZADU_TEST(TestOrderSideRepositories)
#include "test_order_side_repositories.moc"
