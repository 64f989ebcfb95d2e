// The phone field over libphonenumber (its country, what it reports and
// its check) and the file picker with the host dialog replaced.

#include "device_test_support.h"
#include "fake_file_open_dialog.h"
#include "field_harness.h"
#include "test_registry.h"
#include "ui/banner/global_banner.h"
#include "ui/fields/global_file_picker_widget.h"
#include "ui/fields/global_phone_number_input_widget.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/widgets/global_button.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>

using namespace fields;

// Tests a phone field that joins a country and national digits into one international text, and a
// file picker fed by drops or by a fake open dialog. Phone tests type into a Harness window or
// question a widget or controller that is never shown. Picker tests go through PickerWindow, which
// installs the fake dialog, makes real files in a temporary folder, records the reported file
// lists and reads the banner. Device data, the dialog instance and the banner outlive a single
// test, so cleanup and the PickerWindow destructor reset them.
class TestPhoneField : public QObject {
    Q_OBJECT
    EnglishCatalogue english;

private Q_SLOTS:
    // Qt Test calls this after every test function and data row, also after a failed one, so a
    // tenant country loaded by one test cannot become the default in the next.
    void cleanup() { DeviceManager::reset(); }

    void typedNumbersAreCheckedForTheirCountry_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("international");
        QTest::addColumn<QString>("error");
        QTest::newRow("Norwegian mobile") << QStringLiteral("NO") << QStringLiteral("41234567")
                                          << QStringLiteral("+4741234567") << QString();
        // The leading 0 is used only for calls inside the country, so it drops out of the
        // international form: 0701234567 becomes +46701234567.
        QTest::newRow("Swedish mobile with its trunk zero")
            << QStringLiteral("SE") << QStringLiteral("0701234567")
            << QStringLiteral("+46701234567") << QString();
        // An invalid number is still reported in its international form; the error is a separate
        // answer and does not hold the report back.
        QTest::newRow("too short for Norway")
            << QStringLiteral("NO") << QStringLiteral("1234") << QStringLiteral("+471234")
            << QStringLiteral("Invalid phone number.");
        // The same digits are valid in the first row. Here they are read as Swedish, so the chosen
        // country decides and the field does not look for one that fits.
        QTest::newRow("Norwegian number, Swedish country")
            << QStringLiteral("SE") << QStringLiteral("41234567") << QStringLiteral("+4641234567")
            << QStringLiteral("Invalid phone number.");
    }
    void typedNumbersAreCheckedForTheirCountry()
    {
        QFETCH(QString, country);
        QFETCH(QString, keys);
        QFETCH(QString, international);
        QFETCH(QString, error);
        Harness harness;
        QStringList changes;
        auto *phone = harness.add(new GlobalPhoneNumberInputWidget({ .countryCode = country,
            .onChanged = [&](const QString &text) { changes << text; },
            .labelText = QStringLiteral("Phone") }));
        QVERIFY(harness.show());
        harness.byName(QStringLiteral("Phone"))->setFocus();
        typeKeys(keys);
        QCOMPARE(changes.last(), international);
        QCOMPARE(phone->lastInternationalText(), international);
        QCOMPARE(phone->errorText().value_or(QString()), error);
    }

    // No country is given, so it has to come from the +46 of the start value, which is then taken
    // off the national part. A start value is not an edit and must not be reported.
    void internationalStartSetsTheCountryWithoutAReport()
    {
        int reports = 0;
        GlobalPhoneNumberInputWidget phone({ .initialValue = QStringLiteral("+46701234567"),
            .onChanged = [&](const QString &) { ++reports; } });
        QCOMPARE(phone.number().country, QStringLiteral("SE"));
        QCOMPARE(phone.number().national, QStringLiteral("701234567"));
        QCOMPARE(phone.lastInternationalText(), QStringLiteral("+46701234567"));
        QCOMPARE(reports, 0);
    }

    // With neither a country nor a calling code in the start value, the tenant's country applies.
    // It is loaded as "no" and must come out as "NO".
    void nationalStartTakesTheTenantsCountry()
    {
        testing::loadDeviceInfo({ .tenantName = QStringLiteral("Demo"),
            .countryCode = QStringLiteral("no"),
            .storeUid = QString() });
        GlobalPhoneNumberInputWidget phone({ .initialValue = QStringLiteral("41234567") });
        QCOMPARE(phone.number().country, QStringLiteral("NO"));
        QCOMPARE(phone.field()->text(), QStringLiteral("41234567"));
        QCOMPARE(phone.lastInternationalText(), QStringLiteral("+4741234567"));
    }

    // Digits that happen to equal the calling code are not stripped while typing. "4712345678"
    // stays whole as the national number, so the international text has 47 twice: +47 followed by
    // 4712345678.
    void digitsOfTheCallingCodeStayNational()
    {
        Harness harness;
        QStringList changes;
        auto *phone
            = harness.add(new GlobalPhoneNumberInputWidget({ .countryCode = QStringLiteral("NO"),
                .onChanged = [&](const QString &text) { changes << text; },
                .labelText = QStringLiteral("Phone") }));
        QVERIFY(harness.show());
        phone->field()->editor()->setFocus();
        typeKeys(QStringLiteral("4712345678"));
        // The outer parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        QCOMPARE(phone->number(),
            (PhoneNumbers::Number { QStringLiteral("NO"), QStringLiteral("4712345678") }));
        QCOMPARE(changes.last(), QStringLiteral("+474712345678"));
    }

    void doubleZeroReadsAsPlus()
    {
        // Uses the controller without a widget, starting from Norway with no digits, so what
        // changes below comes from the text alone.
        SafePhoneController controller({ QStringLiteral("NO"), QString() });
        // The 00 is read as a plus: 46 then selects Sweden and 701234567 remains as the national
        // number.
        controller.changeNationalNumber(QStringLiteral("0046701234567"));
        QCOMPARE(controller.value(),
            (PhoneNumbers::Number { QStringLiteral("SE"), QStringLiteral("701234567") }));
        // The country is Sweden by now, so this also shows that a plus number can switch it back.
        controller.changeNationalNumber(QStringLiteral("+4741234567"));
        QCOMPARE(controller.value(),
            (PhoneNumbers::Number { QStringLiteral("NO"), QStringLiteral("41234567") }));
    }

    void clearingReportsTheEmptyTextOnce()
    {
        Harness harness;
        QStringList changes;
        auto *phone = harness.add(
            new GlobalPhoneNumberInputWidget({ .initialValue = QStringLiteral("+4741234567"),
                .onChanged = [&](const QString &text) { changes << text; },
                .labelText = QStringLiteral("Phone") }));
        QVERIFY(harness.show());
        auto *edit = qobject_cast<QLineEdit *>(phone->field()->editor());
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(focused(), Qt::Key_Backspace);
        // The whole list is compared: one report, and it is the empty text and not a bare "+47".
        // The start value must not appear in it.
        QCOMPARE(changes, QStringList { QString() });
        // An empty number is no error here because the field is not required; the next test covers
        // the required case.
        QCOMPARE(phone->errorText(), ValidationResult());
    }

    void requiredEmptyNumberSaysRequired()
    {
        GlobalPhoneNumberInputWidget phone(
            { .countryCode = QStringLiteral("NO"), .isRequired = true });
        QCOMPARE(phone.errorText().value_or(QString()), QStringLiteral("Required"));
    }

    void leftArrowInAnEmptyNumberLeaves()
    {
        Harness harness;
        // The row puts a button to the left of the phone field, so the arrow has somewhere to go
        // outside it.
        auto *row = new QWidget;
        auto *layout = new QHBoxLayout(row);
        auto *left = new QPushButton(QStringLiteral("Left"));
        layout->addWidget(left);
        auto *phone = new GlobalPhoneNumberInputWidget(
            { .countryCode = QStringLiteral("NO"), .labelText = QStringLiteral("Phone") });
        layout->addWidget(phone, 1);
        harness.add(row);
        QVERIFY(harness.show());
        phone->field()->editor()->setFocus();
        QTest::keyClick(focused(), Qt::Key_Left);
        QVERIFY(focused() != phone->field()->editor());
        // Focus may land on the country button or outside the phone field, but on no other part of
        // it.
        QVERIFY(!phone->isAncestorOf(focused()) || focused() == phone->countryButton());
    }

    // Runs through one opening of the picker: the order of the list, a search without a match,
    // then a search that chooses Sweden by keyboard.
    void pickerChangesTheCountryAndFindsNothingForNonsense()
    {
        Harness harness;
        QStringList changes;
        auto *phone = harness.add(
            new GlobalPhoneNumberInputWidget({ .initialValue = QStringLiteral("+4741234567"),
                .onChanged = [&](const QString &text) { changes << text; },
                .labelText = QStringLiteral("Phone") }));
        QVERIFY(harness.show());
        QTest::mouseClick(phone->countryButton(), Qt::LeftButton);
        PhoneCountryPicker *picker = phone->picker();
        QVERIFY(picker && picker->isVisible());
        // Each row keeps its country code as user data. Norway and Sweden must lead the list,
        // whatever order the other countries have.
        QCOMPARE(picker->list()->item(0)->data(Qt::UserRole).toString(), QStringLiteral("NO"));
        QCOMPARE(picker->list()->item(1)->data(Qt::UserRole).toString(), QStringLiteral("SE"));
        // The search has the focus as soon as the picker opens, which is why the typing below
        // needs no click first.
        QCOMPARE(focused(), picker->search()->lineEdit());
        typeKeys(QStringLiteral("zzzz"));
        QVERIFY(picker->noResults()->isVisible());
        QVERIFY(picker->noResults()->text().contains(QStringLiteral("Can't find your country?")));
        // Selects the old search so that "Swe" replaces it; otherwise the text would be "zzzzSwe"
        // and still match nothing.
        picker->search()->lineEdit()->selectAll();
        typeKeys(QStringLiteral("Swe"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(phone->number().country, QStringLiteral("SE"));
        // Changing the country keeps the national digits and swaps only the calling code,
        // +4741234567 to +4641234567, in a single report.
        QCOMPARE(changes, QStringList { QStringLiteral("+4641234567") });
        QCOMPARE(focused(), phone->field()->editor());
    }
};
ZADU_TEST(TestPhoneField)

namespace {
// Everything a picker test needs, built anew for each test. The dialog and picker pointers do not
// own what they point to: the fake belongs to FileOpenDialog, and the picker is handed to the
// harness. The temporary folder deletes its files when the struct goes.
struct PickerWindow {
    Harness harness;
    FakeFileOpenDialog *dialog = nullptr;
    GlobalFilePickerWidget *picker = nullptr;
    QList<QList<FileReference>> changes;
    QTemporaryDir dir;

    explicit PickerWindow(GlobalFilePickerEnabledMimeTypesENUM mode, qint64 maxFileBytes = 0)
    {
        auto fake = std::make_unique<FakeFileOpenDialog>();
        // The plain pointer is taken before ownership moves away, since fake is empty afterwards.
        // It serves until the destructor replaces the instance.
        dialog = fake.get();
        FileOpenDialog::setInstance(std::move(fake));
        picker = harness.add(new GlobalFilePickerWidget({ .enabledMimeTypes = mode,
            .onFilesChanged = [this](const QList<FileReference> &files) { changes << files; },
            .maxFileBytes = maxFileBytes }));
        GlobalBanner::init(harness.window.get());
    }
    ~PickerWindow()
    {
        // A destructor's body runs before its members are destroyed, so the harness window still
        // exists while the banner is cleared.
        GlobalBanner::clearBanner();
        FileOpenDialog::setInstance(nullptr);
    }
    // A file of the given size; an image by its name begins as one.
    QString file(const QString &name, qsizetype bytes = 7)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        QByteArray content;
        if (name.endsWith(u".png"))
            content = QByteArray("\x89PNG\r\n\x1a\n", 8);
        else if (name.endsWith(u".jpg"))
            content = QByteArray("\xff\xd8\xff\xe0", 4);
        // The opening bytes count towards the size, which makes files of an exact length possible.
        // A default .png asks for 7 bytes but already has 8, so the difference of -1 is raised to
        // 0 and the file ends up with 8.
        f.write(content + QByteArray(std::max<qsizetype>(0, bytes - content.size()), 'c'));
        return path;
    }
    void drop(const QStringList &paths)
    {
        // The data lives on this function's stack. That is enough because sendEvent delivers both
        // events before it returns.
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        // As the platform delivers a drop: entered, then dropped.
        const QPoint at = picker->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(picker, &enter);
        QDropEvent event(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(picker, &event);
    }
    QStringList names() const
    {
        QStringList all;
        for (const FileReference &f : picker->files())
            all << fileNameOf(f.path);
        return all;
    }
    // An empty string stands for no banner, so tests can compare it directly with QString().
    QString banner() const
    {
        return GlobalBanner::current() ? GlobalBanner::current()->message() : QString();
    }
};
} // namespace

class TestFilePicker : public QObject {
    Q_OBJECT
    EnglishCatalogue english;

private Q_SLOTS:
    // One file already in the list stops everything dropped with it: b.png is new but is not added
    // beside a.png. The single entry in changes comes from the first drop, so a refused batch is
    // not reported.
    void duplicatesStopTheWholeBatch()
    {
        PickerWindow window(GlobalFilePickerEnabledMimeTypesENUM::all);
        QVERIFY(window.harness.show());
        const QString a = window.file(QStringLiteral("a.png"));
        const QString b = window.file(QStringLiteral("b.png"));
        window.drop({ a });
        QCOMPARE(window.names(), QStringList { QStringLiteral("a.png") });
        QCOMPARE(window.picker->files().first().mimeType,
            std::optional<QString>(QStringLiteral("image/png")));
        window.drop({ a });
        QCOMPARE(window.banner(), QStringLiteral("File(s) [a.png] are already added"));
        window.drop({ a, b });
        QCOMPARE(window.names(), QStringList { QStringLiteral("a.png") });
        QCOMPARE(window.changes.size(), 1);
    }

    void unsupportedFormatsAreNamedAndTheRestAdded_data()
    {
        // The mode travels as an int, which a test column can hold without registering the enum,
        // and is cast back when the window is built.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QString>("banner");
        QTest::newRow("pdf among images")
            << int(GlobalFilePickerEnabledMimeTypesENUM::imagesOnly)
            << QStringList { QStringLiteral("doc.pdf"), QStringLiteral("c.png") }
            << QStringList { QStringLiteral("c.png") }
            << QStringLiteral("The following file formats are not supported: [.pdf].\n\nInvalid "
                              "files: [doc.pdf]");
        // Extensions are matched by case: .JPG is refused in both modes, and the banner repeats it
        // as written and does not lower it.
        QTest::newRow("upper-case extension, all")
            << int(GlobalFilePickerEnabledMimeTypesENUM::all)
            << QStringList { QStringLiteral("PHOTO.JPG") } << QStringList {}
            << QStringLiteral("The following file formats are not supported: [.JPG].\n\nInvalid "
                              "files: [PHOTO.JPG]");
        QTest::newRow("upper-case extension, images")
            << int(GlobalFilePickerEnabledMimeTypesENUM::imagesOnly)
            << QStringList { QStringLiteral("PHOTO.JPG") } << QStringList {}
            << QStringLiteral("The following file formats are not supported: [.JPG].\n\nInvalid "
                              "files: [PHOTO.JPG]");
        // The same name that fails among images is accepted here, and the empty banner text means
        // that no banner may appear.
        QTest::newRow("pdf is fine for all")
            << int(GlobalFilePickerEnabledMimeTypesENUM::all)
            << QStringList { QStringLiteral("doc.pdf") }
            << QStringList { QStringLiteral("doc.pdf") } << QString();
    }
    void unsupportedFormatsAreNamedAndTheRestAdded()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, files);
        QFETCH(QStringList, added);
        QFETCH(QString, banner);
        // The braces matter: with parentheses this line would declare a function named window that
        // takes a parameter named mode.
        PickerWindow window { GlobalFilePickerEnabledMimeTypesENUM(mode) };
        QVERIFY(window.harness.show());
        QStringList paths;
        for (const QString &name : files)
            paths << window.file(name);
        window.drop(paths);
        QCOMPARE(window.names(), added);
        QCOMPARE(window.banner(), banner);
    }

    void unreadableFilesAreReported()
    {
        PickerWindow window(GlobalFilePickerEnabledMimeTypesENUM::all);
        QVERIFY(window.harness.show());
        // The file is never created, so the drop names a path with nothing behind it.
        window.drop({ window.dir.filePath(QStringLiteral("gone.txt")) });
        QCOMPARE(window.names(), QStringList {});
        QCOMPARE(window.banner(), QStringLiteral("Could not read following files: [gone.txt]"));
        // Unlike a batch with duplicates, this one still calls onFilesChanged once, although the
        // list stays empty.
        QCOMPARE(window.changes.size(), 1);
    }

    // What a path may name besides a regular file, each under an image's
    // name: refused with its banner at once, never waited on or read to
    // its end.
    void onlyRegularFilesOfTheirOwnTypeAreTaken_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("banner");
        const QString unreadable = QStringLiteral("Could not read following files: [x.png]");
        const QString unsupported = QStringLiteral(
            "The following file formats are not supported: [.png].\n\nInvalid files: [x.png]");
        QTest::newRow("a FIFO") << "fifo" << unreadable;
        QTest::newRow("a link to an endless device") << "zero" << unreadable;
        QTest::newRow("a folder") << "folder" << unreadable;
        // The program can be read, so the refusal is about its type: the name says .png but the
        // content does not, and the banner names the format.
        QTest::newRow("a program") << "elf" << unsupported;
        // A link is followed to its target, so one that leads to a regular picture is accepted
        // without a banner.
        QTest::newRow("a link to a picture") << "link" << QString();
    }
    void onlyRegularFilesOfTheirOwnTypeAreTaken()
    {
        QFETCH(QString, kind);
        QFETCH(QString, banner);
        PickerWindow window(GlobalFilePickerEnabledMimeTypesENUM::imagesOnly);
        QVERIFY(window.harness.show());
        const QString path = window.dir.filePath(QStringLiteral("x.png"));
        if (kind == u"fifo") {
            // Opening a FIFO to read normally waits for a writer. None ever comes here, so a
            // picker that simply opened it would hang the test.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == u"zero") {
            // Reading this device never reaches an end, so the picker has to refuse it before it
            // tries to read the whole content.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (kind == u"folder") {
            QVERIFY(QDir(window.dir.path()).mkdir(QStringLiteral("x.png")));
        } else if (kind == u"elf") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The literal is split because E is a hexadecimal digit and would otherwise be read as
            // part of the escape before it. The length is given by hand, and zero bytes pad the
            // file to 71 bytes.
            f.write(QByteArray("\x7f"
                               "ELF\x02\x01\x01",
                        7)
                + QByteArray(64, '\0'));
        } else {
            // The target is made first and the link beside it. The picker must list the link's own
            // name, x.png, and not real.png.
            QVERIFY(QFile::link(window.file(QStringLiteral("real.png")), path));
        }
        window.drop({ path });
        QCOMPARE(window.names(),
            banner.isEmpty() ? QStringList { QStringLiteral("x.png") } : QStringList {});
        if (!banner.isEmpty())
            QCOMPARE(window.banner(), banner);
        else
            QCOMPARE(window.picker->files().first().mimeType, QStringLiteral("image/png"));
    }

    // A file over the bound is named and left out; one at the bound is taken.
    void filesOverTheSizeBoundAreRefused()
    {
        // The bound is 2 097 152 bytes and is itself allowed: fits.png has exactly that size,
        // while big.jpg has one byte more. The banner calls this 2 MB, so its MB is 1024 * 1024
        // bytes.
        const qint64 mega = 1024 * 1024;
        PickerWindow window(GlobalFilePickerEnabledMimeTypesENUM::imagesOnly, 2 * mega);
        QVERIFY(window.harness.show());
        window.drop({ window.file(QStringLiteral("big.jpg"), 2 * mega + 1),
            window.file(QStringLiteral("fits.png"), 2 * mega) });
        QCOMPARE(window.names(), QStringList { QStringLiteral("fits.png") });
        QCOMPARE(window.banner(),
            QStringLiteral("These files are larger than 2 MB and cannot be uploaded: [big.jpg]"));
    }

    void oneDialogAtATimeAndItsChoiceIsAdded()
    {
        PickerWindow window(GlobalFilePickerEnabledMimeTypesENUM::imagesOnly);
        QVERIFY(window.harness.show());
        window.picker->dropArea()->setFocus();
        // The drop area opens the dialog by keyboard, and the click that follows finds it open and
        // must not ask for a second one. That leaves one request.
        QTest::keyClick(focused(), Qt::Key_Return);
        QTest::mouseClick(window.picker->dropArea(), Qt::LeftButton);
        QCOMPARE(window.dialog->requests.size(), 1);
        QVERIFY(window.dialog->requests.first().allowMultiple);
        // The dialog is offered the extensions the picker itself names for this mode, so its
        // filter cannot drift from that list.
        QCOMPARE(window.dialog->requests.first().extensions,
            GlobalFilePickerWidget::acceptedExtensions(
                GlobalFilePickerEnabledMimeTypesENUM::imagesOnly));
        window.dialog->choose({ window.file(QStringLiteral("x.jpg")) });
        // The choice may arrive only after events have run, so the test waits for it where a drop
        // could be checked at once.
        QTRY_COMPARE(window.names(), QStringList { QStringLiteral("x.jpg") });
        QVERIFY(!window.picker->isDialogOpen());
        // A second request shows that the finished dialog no longer blocks a new one. Cancelling
        // it must leave the earlier choice in place.
        QTest::mouseClick(window.picker->dropArea(), Qt::LeftButton);
        QCOMPARE(window.dialog->requests.size(), 2);
        window.dialog->cancel();
        QTRY_VERIFY(!window.picker->isDialogOpen());
        QCOMPARE(window.names(), QStringList { QStringLiteral("x.jpg") });
    }

    void removingTheOnlyFileHidesTheList()
    {
        PickerWindow window(GlobalFilePickerEnabledMimeTypesENUM::all);
        QVERIFY(window.harness.show());
        window.drop({ window.file(QStringLiteral("a.png")) });
        // The remove button is found by a name that includes the file's name, so it also shows
        // that the file has a row in the list.
        QWidget *remove = window.harness.byName(QStringLiteral("Remove a.png"));
        QVERIFY(remove);
        QTest::mouseClick(remove, Qt::LeftButton);
        QVERIFY(window.picker->files().isEmpty());
        // Removing the last file is reported as an empty list, so the owner hears that nothing is
        // left.
        QCOMPARE(window.changes.last(), QList<FileReference> {});
        // The file leaves the list at once, but its row may take a few events to disappear, hence
        // the wait.
        QTRY_VERIFY(!window.harness.byName(QStringLiteral("Remove a.png")));
    }
};
ZADU_TEST(TestFilePicker)

#include "test_phone_and_files.moc"
