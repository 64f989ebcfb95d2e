// The service order's title and description edited in place, and the note
// that becomes an event through the create-event dialog, worked with real
// keys against the stand-in.

#include "service_test_support.h"

#include "features/service/service_order_open/service_order_create_event_dialog.h"
#include "features/service/service_order_open/service_order_middle_section.h"
#include "features/service/service_order_open/service_order_open_cubit.h"
#include "features/service/service_order_open/service_order_open_focus.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/fields/global_text_field_widget.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace testing;

namespace {

// Drives the service order's text widgets through real key events, then checks both the cubit's
// state and the requests that reached the backend. A harness and a loaded cubit are built before a
// test, and show() puts the widget under test into the harness window beside a spare line edit.
// Keys open a tile, type and submit; the result comes back through the cubit, so checks on it poll
// the event loop. Checks that nothing was sent rest on the cubit's operations staying idle or on
// an empty request list.
const QString kOrder = QStringLiteral("demo-service-order-2"); // "Bytte batteri"

// A key event goes straight to the widget it is given, so it is aimed at the focused child, where
// a user's key would land. The dialog itself receives it when no child has the focus.
void keyToDialog(QWidget *dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, key, modifiers);
}

} // namespace

// Covers the title and description tiles, the note form and the rule for which message types are
// offered. The cubit keeps raw pointers to the harness's repositories, and the widgets keep raw
// pointers to the cubit and to focus.
class ServiceOrderTextsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ServiceHarness> h;
    std::unique_ptr<ServiceOrderOpenCubit> cubit;
    ServiceOrderOpenFocus focus;
    QLineEdit *elsewhere = nullptr;

    // Filters the recorded requests anew at each call, so a QTRY macro can poll it while the
    // request is still on its way.
    QList<standin::Request> puts() const { return h->sent("PUT", u"/serviceorders/"_qs + kOrder); }
    // Installs a layout on the harness window and hands the widget to it, after which the window
    // owns the widget. A widget takes one layout, so call this once per test.
    template <class W> W *show(W *widget)
    {
        auto *column = new QVBoxLayout(h->window.get());
        column->addWidget(widget);
        // A second widget that can take the focus, for tests that need the focus to leave the
        // editor.
        elsewhere = new QLineEdit;
        elsewhere->setAccessibleName(u"elsewhere"_qs);
        column->addWidget(elsewhere);
        return widget;
    }
    // Selects the editor's text and types over it.
    static void retype(ServiceOrderEditableTextWidget *tile, const QString &text)
    {
        // The editor is fetched after the tile has entered edit mode. The wait for focus matters
        // because the select-all and the typing are meant for an editor that is ready for them.
        QWidget *editor = tile->field()->editor();
        QTRY_VERIFY(editor->hasFocus());
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
    }

private Q_SLOTS:
    void init()
    {
        // The harness comes first, since the cubit takes pointers into it. Awaiting onInit means a
        // test starts with the order already held.
        h = std::make_unique<ServiceHarness>();
        focus = {};
        cubit = std::make_unique<ServiceOrderOpenCubit>(kOrder, DemoTenant::store(),
            UserManager::instance().user(), false,
            ServiceOrderOpenRepositories {
                &h->service, &h->customers, &h->orders, &h->stores, &h->purchases, &h->rmaOrders },
            h->screens().tenantUser);
        await(cubit->onInit());
    }
    void cleanup()
    {
        // Goes from user to used: the window takes down widgets that point at the cubit, the cubit
        // points at the harness's repositories, and the harness goes last.
        h->window.reset();
        cubit.reset();
        h.reset();
    }

    // Enter submits a title and Ctrl+Enter a description, so a row carries its own modifiers. An
    // empty "sent" stands for no request at all.
    void storing_data()
    {
        QTest::addColumn<bool>("isTitle");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("submitModifiers");
        QTest::addColumn<QString>("sent"); // empty: nothing sent
        QTest::newRow("an unchanged title sends nothing")
            << true << u"Bytte batteri"_qs << int(Qt::NoModifier) << QString();
        QTest::newRow("a title keeps its blanks")
            << true << u" Nytt batteri "_qs << int(Qt::NoModifier) << u" Nytt batteri "_qs;
        QTest::newRow("a description is trimmed")
            << false << u"  Skjermen er ny  "_qs << int(Qt::ControlModifier)
            << u"Skjermen er ny"_qs;
        // Trimming leaves "Kunden melder: bytte batteri", which equals the stored text, so the
        // comparison must come after the trim for this row to send nothing.
        QTest::newRow("blanks around the stored description send nothing")
            << false << u"  Kunden melder: bytte batteri  "_qs << int(Qt::ControlModifier)
            << QString();
    }
    void storing()
    {
        QFETCH(bool, isTitle);
        QFETCH(QString, typed);
        QFETCH(int, submitModifiers);
        QFETCH(QString, sent);
        auto *texts = show(new ServiceOrderDescriptionWidget(cubit.get(), &focus));
        ServiceOrderEditableTextWidget *tile = isTitle ? texts->title() : texts->description();
        tile->setFocus();
        // Return on the focused tile opens its editor; the same key inside the editor then has
        // another meaning.
        QTest::keyClick(tile, Qt::Key_Return);
        QVERIFY(tile->isEditing());
        retype(tile, typed);
        QTest::keyClick(
            tile->field()->editor(), Qt::Key_Return, Qt::KeyboardModifiers(submitModifiers));
        QVERIFY(!tile->isEditing());
        // Closing the editor gives the focus back to the tile, so a keyboard user can go on from
        // the same place.
        QTRY_VERIFY(tile->hasFocus());
        // An operation still idle was not started, which shows more than an empty request list
        // could, as a request may simply not have arrived yet.
        if (sent.isEmpty()) {
            QVERIFY(cubit->state().updateServiceOrderTitleState.status == AsyncStatus::idle);
            QVERIFY(cubit->state().updateServiceOrderDescriptionState.status == AsyncStatus::idle);
            QVERIFY(puts().isEmpty());
            return;
        }
        QTRY_COMPARE(puts().size(), 1);
        const QJsonObject body = ServiceHarness::bodyOf(puts().constFirst());
        QCOMPARE(body.value(isTitle ? u"title" : u"description").toString(), sent);
        // The held order takes the new text after the backend's answer, later than the request is
        // recorded, hence a second wait.
        QTRY_COMPARE(isTitle ? cubit->state().heldServiceOrder()->title
                             : cubit->state().heldServiceOrder()->description,
            sent);
    }

    // A plain Return splits the text and leaves the editor open; Ctrl+Return submits. "To",
    // Return, "linjer" is therefore sent as "To\nlinjer".
    void enterInTheDescriptionIsANewLine()
    {
        auto *texts = show(new ServiceOrderDescriptionWidget(cubit.get(), &focus));
        ServiceOrderEditableTextWidget *tile = texts->description();
        tile->setFocus();
        QTest::keyClick(tile, Qt::Key_Return);
        retype(tile, u"To"_qs);
        QTest::keyClick(tile->field()->editor(), Qt::Key_Return);
        QTest::keyClicks(tile->field()->editor(), u"linjer"_qs);
        QVERIFY(tile->isEditing());
        QTest::keyClick(tile->field()->editor(), Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(puts().size(), 1);
        QCOMPARE(ServiceHarness::bodyOf(puts().constFirst()).value(u"description").toString(),
            u"To\nlinjer"_qs);
    }

    void escAfterAFailedStoreShowsTheStoredText()
    {
        // Answers the store with a 500, set before the widget is used so that the submit meets it.
        h->backend().setOverride(
            "PUT", h->servicePath(u"/"_qs + kOrder), answerWith(500, std::nullopt, 1));
        auto *texts = show(new ServiceOrderDescriptionWidget(cubit.get(), &focus));
        ServiceOrderEditableTextWidget *tile = texts->title();
        tile->setFocus();
        QTest::keyClick(tile, Qt::Key_Return);
        retype(tile, u"Feil"_qs);
        QTest::keyClick(tile->field()->editor(), Qt::Key_Return);
        QTRY_VERIFY(cubit->state().updateServiceOrderTitleState.status == AsyncStatus::error);
        // The submitted text stays shown, and editing starts from it.
        QCOMPARE(tile->shownText(), u"Feil"_qs);
        QTest::keyClick(tile, Qt::Key_Return);
        QCOMPARE(tile->field()->text(), u"Feil"_qs);
        // Escape drops the failed text as well as the edit: the tile goes from "Feil" back to the
        // stored "Bytte batteri".
        QTest::keyClick(tile->field()->editor(), Qt::Key_Escape);
        QVERIFY(!tile->isEditing());
        QCOMPARE(tile->shownText(), u"Bytte batteri"_qs);
    }

    void leavingTheEditorCancelsIt()
    {
        auto *texts = show(new ServiceOrderDescriptionWidget(cubit.get(), &focus));
        ServiceOrderEditableTextWidget *tile = texts->description();
        tile->setFocus();
        QTest::keyClick(tile, Qt::Key_Return);
        retype(tile, u"Halvferdig"_qs);
        // Moving the focus away discards the half-written text without storing it, unlike a
        // submit.
        elsewhere->setFocus();
        QTRY_VERIFY(!tile->isEditing());
        QCOMPARE(tile->shownText(), u"Kunden melder: bytte batteri"_qs);
        QVERIFY(puts().isEmpty());
    }

    void theNoteBecomesAnEvent_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("created: the note empties") << true;
        QTest::newRow("closed: the note stays") << false;
    }
    void theNoteBecomesAnEvent()
    {
        // Both rows type the same note and open the dialog with Ctrl+Return; they part at how the
        // dialog is closed.
        QFETCH(bool, confirm);
        auto *form = show(new ServiceOrderNoteFormWidget(cubit.get(), &focus));
        auto *update = form->findChild<QWidget *>(u"serviceOrderNoteUpdate"_qs);
        QVERIFY(update && !update->isEnabled());
        form->note()->editor()->setFocus();
        QTest::keyClicks(form->note()->editor(), u"Ring kunden"_qs);
        QVERIFY(update->isEnabled());
        QTest::keyClick(form->note()->editor(), Qt::Key_Return, Qt::ControlModifier);
        auto *dialog = dialogs::shownDialog<ServiceOrderCreateEventDialog>();
        QVERIFY(dialog);
        if (!confirm) {
            keyToDialog(dialog, Qt::Key_Escape);
            // The dialog must be gone before the note is read, or the check could pass while the
            // closing is still under way.
            QTRY_VERIFY(
                !qobject_cast<ServiceOrderCreateEventDialog *>(QApplication::activeModalWidget()));
            QCOMPARE(form->note()->text(), u"Ring kunden"_qs);
            QVERIFY(h->sent("POST", u"/serviceorders/"_qs + kOrder + u"/events"_qs).isEmpty());
            return;
        }
        keyToDialog(dialog, Qt::Key_Return, Qt::ControlModifier);
        // The note empties after the event is created, so the POST is already recorded once this
        // wait ends and can be counted directly.
        QTRY_COMPARE(form->note()->text(), QString());
        const auto posts = h->sent("POST", u"/serviceorders/"_qs + kOrder + u"/events"_qs);
        QCOMPARE(posts.size(), 1);
        const QJsonObject body = ServiceHarness::bodyOf(posts.constFirst());
        QCOMPARE(body.value(u"note").toString(), u"Ring kunden"_qs);
        // Internal by default, in the order's own status.
        QCOMPARE(body.value(u"visibility").toString(), u"INTERNAL"_qs);
        QCOMPARE(body.value(u"serviceStatusUid").toString(), u"demo-status-working"_qs);
        // The emptied note disables the button again, the same state the form opened in.
        QVERIFY(!update->isEnabled());
    }

    void theMessageTypesOffered_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<bool>("sms");
        QTest::addColumn<QList<MessageTypeENUM>>("offered");
        using M = MessageTypeENUM;
        QTest::newRow("both") << u"kari@example.no"_qs << u"+4791234567"_qs << true
                              << QList<M> { M::email, M::sms };
        QTest::newRow("no SMS extension")
            << u"kari@example.no"_qs << u"+4791234567"_qs << false << QList<M> { M::email };
        // A blank address counts as none, so " " leaves SMS alone. The next row lacks both address
        // and number, and nothing is offered even with SMS switched on.
        QTest::newRow("no e-mail") << u" "_qs << u"+4791234567"_qs << true << QList<M> { M::sms };
        QTest::newRow("no mobile") << QString() << QString() << true << QList<M> {};
    }
    void theMessageTypesOffered()
    {
        QFETCH(QString, email);
        QFETCH(QString, mobile);
        QFETCH(bool, sms);
        QFETCH(QList<MessageTypeENUM>, offered);
        // The rule is a static function of its three inputs, so it is checked without opening a
        // dialog.
        QCOMPARE(ServiceOrderCreateEventDialog::availableMessageTypes(email, mobile, sms), offered);
    }
};

ZADU_TEST(ServiceOrderTextsTest)
#include "test_service_order_texts.moc"
