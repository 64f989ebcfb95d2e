// The type-ahead rules: the quantity prefix, the search after the pause
// for three characters or more, and Enter, which cancels the pending search
// and submits once. The pause is fired by hand (ManualTypeaheadDebounces).

#include "manual_typeahead_debounce.h"
#include "test_registry.h"
#include "ui/typeahead/typeahead_input.h"

#include <QTest>

#include <optional>

namespace {
// A field's text and what the rules asked of the owner.
struct Harness {
    // Stands in for the widget's text. The rules do not hold it themselves: they are told of each
    // change and ask for it to be emptied through a callback.
    QString text;
    QStringList searched;
    QStringList submitted;
    int emptySubmits = 0;
    QList<int> quantities;
    // Held by pointer so that a test can destroy the rules alone and still read what was recorded.
    std::unique_ptr<TypeaheadInput> input;

    // The two flags leave a callback unset, which is how an owner goes without the quantity
    // shortcut or without an operation for an empty Enter.
    explicit Harness(bool withShortcut = true, bool withEmpty = true)
    {
        // The callbacks keep this object's address, so a Harness must not be moved once it is
        // built.
        TypeaheadCallbacks callbacks { .onSearch = [this](const QString &t) { searched << t; },
            .onSubmitted = [this](const QString &t) { submitted << t; } };
        if (withEmpty)
            callbacks.onEmptySubmitted = [this] { ++emptySubmits; };
        if (withShortcut) {
            callbacks.onQuantityShortcut
                = [this](const QuantityInputShortcutAction &a) { quantities << a.actionValue(); };
        }
        // Clearing changes the text without reporting an edit, so emptying the field cannot start
        // another round of the rules.
        input = std::make_unique<TypeaheadInput>(std::move(callbacks), [this] { text.clear(); });
    }
    // The user types the characters one by one.
    void type(const QString &characters)
    {
        // The text may be emptied in the middle of the loop. Typing 99*abc would report 99 at the
        // star and leave abc behind, which is why the data below pastes that text.
        for (QChar c : characters) {
            text += c;
            input->edited(text);
        }
    }
    // The user pastes the text at once.
    void paste(const QString &pasted)
    {
        text += pasted;
        input->edited(text);
    }
    void backspace()
    {
        // A deletion is reported as an edit like any other, with the shortened text.
        text.chop(1);
        input->edited(text);
    }
    // The text stays as it is after Enter; emptying it is left to the owner.
    void enter() { input->submitted(text); }
};
} // namespace

// Lets std::optional<int> travel through a test data column, where an empty value means no
// quantity.
Q_DECLARE_METATYPE(std::optional<int>)

class TestQuantityShortcut : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aNumberFrom1To99AndAStarAtTheStartIsAQuantity_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<int>>("quantity");
        QTest::newRow("3*") << QStringLiteral("3*") << std::optional<int>(3);
        QTest::newRow("99*abc") << QStringLiteral("99*abc") << std::optional<int>(99);
        // A zero is allowed as the second digit, whereas 0* below shows that it cannot be the
        // whole number.
        QTest::newRow("10*") << QStringLiteral("10*") << std::optional<int>(10);
        QTest::newRow("100*: three digits") << QStringLiteral("100*") << std::optional<int>();
        QTest::newRow("0*") << QStringLiteral("0*") << std::optional<int>();
        QTest::newRow("*3") << QStringLiteral("*3") << std::optional<int>();
        QTest::newRow("not at the start") << QStringLiteral("a3*") << std::optional<int>();
        QTest::newRow("no star") << QStringLiteral("33") << std::optional<int>();
    }
    void aNumberFrom1To99AndAStarAtTheStartIsAQuantity()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<int>, quantity);
        const QuantityInputShortcutAction action(text);
        // The rows without a quantity have to report no match, not a match with the value 0.
        QCOMPARE(action.isMatch(), quantity.has_value());
        // The value is read only for a match; without one there is nothing to compare.
        if (quantity)
            QCOMPARE(action.actionValue(), *quantity);
    }
};

class TestTypeaheadInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Installed before a test builds its Harness, so that elapseAll and last act on the pauses of
    // that input.
    void init() { m_debounces = std::make_unique<ManualTypeaheadDebounces>(); }
    void cleanup() { m_debounces.reset(); }

    void aQuantityPrefixIsReportedAndEmptiesTheField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<int>("quantity");
        QTest::newRow("3* typed") << QStringLiteral("3*") << false << 3;
        QTest::newRow("99*abc pasted") << QStringLiteral("99*abc") << true << 99;
        // The leading space does not hide the prefix: the rules see a space, then \" 5\", then \"
        // 5*\", and report 5 at the star.
        QTest::newRow("a space and 5*") << QStringLiteral(" 5*") << false << 5;
    }
    void aQuantityPrefixIsReportedAndEmptiesTheField()
    {
        QFETCH(QString, typed);
        QFETCH(bool, pasted);
        QFETCH(int, quantity);
        Harness field;
        pasted ? field.paste(typed) : field.type(typed);
        QCOMPARE(field.quantities, QList<int> { quantity });
        // Whatever follows the star goes too: after pasting 99*abc the abc is not kept as a search
        // text.
        QVERIFY(field.text.isEmpty());
        m_debounces->elapseAll();
        QVERIFY(field.searched.isEmpty());

        // The same prefix again, after a product was added: reported again.
        field.type(QStringLiteral("3*"));
        // The rules must not treat a repeated prefix as already dealt with, so in the first row 3
        // is reported twice.
        QCOMPARE(field.quantities, (QList<int> { quantity, 3 }));
    }

    void textSearchedAfterThePause_data()
    {
        // Switching the shortcut off turns 3*abc into ordinary text, which is then searched whole.
        QTest::addColumn<bool>("shortcut");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("searched");
        QTest::newRow("100* is text")
            << true << QStringLiteral("100*") << QStringList { QStringLiteral("100*") };
        QTest::newRow("0* is too short") << true << QStringLiteral("0*") << QStringList {};
        QTest::newRow("*3 is too short") << true << QStringLiteral("*3") << QStringList {};
        QTest::newRow("3*abc without the shortcut")
            << false << QStringLiteral("3*abc") << QStringList { QStringLiteral("3*abc") };
        // Two letters alone would be too short, so the spaces count towards the three characters
        // and are not trimmed from the search.
        QTest::newRow("spaces reach the search")
            << true << QStringLiteral("  ab") << QStringList { QStringLiteral("  ab") };
    }
    void textSearchedAfterThePause()
    {
        QFETCH(bool, shortcut);
        QFETCH(QString, typed);
        QFETCH(QStringList, searched);
        Harness field(shortcut);
        field.type(typed);
        QVERIFY(field.searched.isEmpty()); // nothing before the pause
        m_debounces->elapseAll();
        QCOMPARE(field.searched, searched);
        QVERIFY(field.quantities.isEmpty());
        // Searching leaves the field alone; it is the quantity shortcut that empties it.
        QCOMPARE(field.text, typed);
    }

    void onlyTheLastEditIsSearchedAndShorteningKeepsTheSearch()
    {
        Harness field;
        field.type(QStringLiteral("ab"));
        // Two characters have started no search, so there is nothing pending yet.
        QVERIFY(!m_debounces->last().isPending());
        field.type(QStringLiteral("c"));
        // The text goes from abc back to ab, but the search started for abc is neither cancelled
        // nor replaced, so abc is what gets searched.
        field.backspace(); // two characters leave the pending search alone
        m_debounces->elapseAll();
        QCOMPARE(field.searched, QStringList { QStringLiteral("abc") });

        // The field still holds ab, so the edits read abc, abcd and abcde. Each replaces the
        // search before it, and firing the pauses adds abcde alone.
        field.type(QStringLiteral("cde"));
        m_debounces->elapseAll();
        QCOMPARE(field.searched, (QStringList { QStringLiteral("abc"), QStringLiteral("abcde") }));
    }

    void enterWithinThePauseSubmitsOnceAndSearchesNever()
    {
        Harness field;
        field.type(QStringLiteral(" 7038010009457 "));
        // Shows that a search really was waiting; without this the empty search list at the end
        // would prove nothing about Enter.
        QVERIFY(m_debounces->last().isPending());
        field.enter();
        m_debounces->elapseAll();
        // The spaces on both sides are passed on as typed, so any trimming is up to the owner.
        QCOMPARE(field.submitted, QStringList { QStringLiteral(" 7038010009457 ") });
        QVERIFY(field.searched.isEmpty());
        QCOMPARE(field.emptySubmits, 0);
    }

    void enterOnAnEmptyField_data()
    {
        QTest::addColumn<bool>("withEmpty");
        QTest::addColumn<int>("emptySubmits");
        QTest::newRow("with its own operation") << true << 1;
        QTest::newRow("without one") << false << 0;
    }
    void enterOnAnEmptyField()
    {
        QFETCH(bool, withEmpty);
        QFETCH(int, emptySubmits);
        Harness field(true, withEmpty);
        field.enter();
        QCOMPARE(field.emptySubmits, emptySubmits);
        // An empty text never arrives as an ordinary submit, even when the owner has no operation
        // for it: that Enter is simply dropped.
        QVERIFY(field.submitted.isEmpty());
    }

    void aFieldThatIsGoneSearchesNothing()
    {
        auto field = std::make_unique<Harness>();
        field->type(QStringLiteral("abc"));
        QVERIFY(m_debounces->last().isPending());
        // The Harness and its list outlive the input, so the list can be read after the rules are
        // gone.
        QStringList *searched = &field->searched;
        field->input.reset();
        // Destroying the input has to cancel its pause at once; a search fired later would call
        // back into an owner that may no longer exist.
        QVERIFY(!m_debounces->last().isPending());
        m_debounces->elapseAll();
        QVERIFY(searched->isEmpty());
    }

private:
    std::unique_ptr<ManualTypeaheadDebounces> m_debounces;
};

// Both classes are declared in this .cpp file, so the moc output included below is what makes
// their slots known to the test runner.
ZADU_TEST(TestQuantityShortcut)
ZADU_TEST(TestTypeaheadInput)
#include "test_typeahead_input.moc"
