// The phone field's rules live in a module of their own, opened by the first
// number read: a process that shows no phone field maps none of the
// phone-number library, and a module that cannot be opened is named with
// each place it was looked for and why it failed there.

#include "field_harness.h"
#include "test_registry.h"
#include "ui/fields/global_phone_number_input_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/fields/phone_rules_loader.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace fields;

namespace {
bool mapped(const QString &name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return QString::fromLocal8Bit(maps.readAll()).contains(name);
}

void clear(GlobalPhoneNumberInputWidget *phone)
{
    auto *edit = qobject_cast<QLineEdit *>(phone->field()->editor());
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
}
} // namespace

class TestPhoneRulesModule : public QObject {
    Q_OBJECT
    EnglishCatalogue english;

private Q_SLOTS:
    // First, while nothing in this process has read a number yet.
    void theFirstFieldOpensTheModuleAndReadsNumbers()
    {
        QVERIFY(!mapped(phone_rules::moduleFileName()));
        QVERIFY(!mapped(QStringLiteral("libphonenumber")));
        QVERIFY(!mapped(QStringLiteral("libprotobuf")));

        Harness harness;
        QStringList changes;
        auto *phone = harness.add(new GlobalPhoneNumberInputWidget({ .countryCode = u"NO"_qs,
            .onChanged = [&](const QString &text) { changes << text; },
            .labelText = u"Phone"_qs }));
        QVERIFY(harness.show());
        QVERIFY(mapped(phone_rules::moduleFileName()));
        phone->field()->editor()->setFocus();
        typeKeys(u"41234567"_qs);
        QCOMPARE(changes.value(changes.size() - 1), u"+4741234567"_qs);
        QCOMPARE(phone->errorText(), ValidationResult());
        // A number given in international form finds its country.
        auto *swedish
            = harness.add(new GlobalPhoneNumberInputWidget({ .initialValue = u"+46701234567"_qs }));
        QCOMPARE(swedish->number().country, u"SE"_qs);
        QCOMPARE(swedish->number().national, u"701234567"_qs);
        QCOMPARE(swedish->errorText(), ValidationResult());
        clear(phone);
        typeKeys(u"1234"_qs);
        QCOMPARE(phone->errorText().value_or(QString()), u"Invalid phone number."_qs);
    }

    void aModuleThatCannotBeOpenedIsNamedWithWhereAndWhy_data()
    {
        // The second folder's file (none when empty) and what is said of it.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("in neither folder") << QByteArray() << u"not there"_qs;
        QTest::newRow("a file that is no library")
            << QByteArray("not a shared object, ").repeated(8) << u"invalid ELF header"_qs;
    }
    void aModuleThatCannotBeOpenedIsNamedWithWhereAndWhy()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QTemporaryDir first;
        QTemporaryDir second;
        QString place = second.path();
        if (!content.isEmpty()) {
            place = second.filePath(phone_rules::moduleFileName());
            QFile file(place);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const phone_rules::Loaded loaded = phone_rules::loadFrom({ first.path(), second.path() });
        QVERIFY(!loaded.rules);
        const QString &error = loaded.error;
        QVERIFY2(error.contains(u"module "_qs + phone_rules::moduleFileName()), qPrintable(error));
        QVERIFY2(error.contains(first.path() + u": not there"_qs), qPrintable(error));
        QVERIFY2(error.contains(place + u": "_qs), qPrintable(error));
        QVERIFY2(error.section(place + u": "_qs, 1).contains(reason), qPrintable(error));
    }

    // The build's module, where the loader looks beside the client.
    void theBuiltModuleOpensFromTheClientsFolder()
    {
        const QString client = qEnvironmentVariable("ZADU_CLIENT");
        QVERIFY(!client.isEmpty());
        const phone_rules::Loaded loaded
            = phone_rules::loadFrom(phone_rules::moduleFolders(QFileInfo(client).path()));
        QVERIFY2(loaded.rules, qPrintable(loaded.error));
        QCOMPARE(loaded.rules->callingCode("NO"), 47);
        QVERIFY(loaded.rules->isValidForRegion("41234567", "NO"));
    }
};

ZADU_TEST(TestPhoneRulesModule)
#include "test_phone_rules_module.moc"
