// The photos of a service order against the stand-in's demo files: the
// load (images only, every one downloaded, a failure with its retry), the
// gallery's moves and the delete of the image shown at that moment, and
// the upload with a failure in the middle, whose retry sends only what did
// not arrive.

#include "service_test_support.h"

#include "data/support/flows/start_flow.h"
#include "demo_service_assets.h"
#include "features/paging/global_filter_dialog.h"
#include "features/service/service_order_open/service_order_add_product.h"
#include "features/service/service_order_open/service_order_images_cubit.h"
#include "features/service/service_order_open/service_order_images_dialog.h"
#include "features/service/service_order_open/service_order_open_cubit.h"
#include "held_answer.h"
#include "test_registry.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/animations.h"
#include "ui/fields/global_file_picker_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/widgets/global_button.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QVariantAnimation>

#include <sys/stat.h>

using namespace testing;

namespace {

// An order with four files, three of them images; the counts in the tests below build on these two
// numbers.
const QString kWithImages = QString::fromLatin1(standin::kDemoImagesServiceOrder);

// Makes real image bytes in the given format, for the places where the content is decoded or
// checked. QBuffer writes straight into bytes, so they are complete once save returns.
QByteArray encoded(int width, int height, const char *format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0x33, 0x66, 0x99));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Each picture is one pixel wider than the one before, so images(3) holds widths of 40, 41 and 42
// and the pictures can be told apart.
QList<ServiceOrderImageModel> images(int count)
{
    QList<ServiceOrderImageModel> all;
    for (int i = 0; i < count; ++i) {
        ServiceOrderAsset asset;
        asset.assetUid = QStringLiteral("asset-%1").arg(i);
        asset.name = QStringLiteral("bilde-%1.png").arg(i);
        asset.mimeType = QStringLiteral("image/png");
        all << ServiceOrderImageModel { asset, encoded(40 + i, 30, "PNG") };
    }
    return all;
}

} // namespace

class ServiceOrderImagesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ServiceHarness> h;
    // Collects the orders that the dialog hands back. The test object is shared by all test
    // functions, so init has to clear it.
    QList<ServiceOrder> reported;

    ServiceOrder order(const QString &uid)
    {
        return await(h->service.getServiceOrder(uid, DemoTenant::store(), DemoTenant::tenant()));
    }
    ServiceOrderImagesRepositories repositories() { return { &h->assets, &h->service }; }
    // Starts the flow without waiting for its end, which would come only when the dialog closes,
    // and returns the dialog now shown. The callback writes to a member, so it stays valid after
    // the calling test function has returned.
    ServiceOrderImagesDialog *openDialog(const ServiceOrder &serviceOrder)
    {
        startFlow(h->window.get(),
            ServiceOrderImagesDialog::open(h->window.get(), repositories(), serviceOrder,
                [this](ServiceOrder fresh) { reported << fresh; }));
        return dialogs::shownDialog<ServiceOrderImagesDialog>();
    }
    int downloads() const
    {
        int count = 0;
        for (const auto &r : h->backend().requests())
            count += r.method == "GET" && r.path.endsWith(u"/download");
        return count;
    }

private Q_SLOTS:
    void init()
    {
        // A window large enough for the dialogs at their full width.
        h = std::make_unique<ServiceHarness>(QSize(1400, 900));
        reported.clear();
        GlobalBanner::init(h->window.get());
    }
    void cleanup()
    {
        // Closes the dialogs from the top down, since the active modal widget is the innermost
        // one. The loop ends when there is none, or when it is no GlobalDialog.
        while (auto *open = qobject_cast<GlobalDialog *>(QApplication::activeModalWidget())) {
            open->closeWithoutResult();
            // Lets the event loop finish the closing, so that the next look finds the dialog
            // underneath.
            QTest::qWait(20);
        }
        GlobalBanner::clearBanner();
        // The window goes before the rest of the harness, as its widgets use the repositories and
        // the backend that are destroyed after it.
        h->window.reset();
        h.reset();
    }

    // The button counts every file; the gallery downloads only the images,
    // in the order's order, and starts at the last.
    void everyImageIsDownloadedAndTheLastShown()
    {
        const ServiceOrder withImages = order(kWithImages);
        QCOMPARE(withImages.assets.size(), 4);
        QCOMPARE(withImages.imageAssets().size(), 3);
        auto *dialog = openDialog(withImages);
        QVERIFY(dialog);
        // There is no gallery while the images load, so its presence marks the end of all
        // downloads.
        QTRY_VERIFY(dialog->gallery());
        QCOMPARE(downloads(), 3);
        QCOMPARE(dialog->gallery()->thumbnails().size(), 3);
        // Three images have the indexes 0 to 2, so the last is 2; dialog and gallery keep an index
        // each, and the two must agree.
        QCOMPARE(dialog->shownIndex(), 2);
        QCOMPARE(dialog->gallery()->currentIndex(), 2);
        for (const auto &decoded : dialog->gallery()->decoded())
            QVERIFY(!decoded.shown.isNull());
        // Ties the index to the file: the picture shown is described by its own name.
        QCOMPARE(dialog->gallery()->view()->accessibleName(), u"baksiden.png"_qs);
    }

    // Only a document: "No images uploaded", nothing downloaded.
    void anOrderWithoutImagesDownloadsNothing()
    {
        ServiceOrder documentsOnly = order(kWithImages);
        // Changes the local copy and leaves one file out of four, so the dialog has a file but no
        // image.
        documentsOnly.assets.removeIf(
            [](const ServiceOrderAsset &a) { return a.mimeType.startsWith(u"image"); });
        QCOMPARE(documentsOnly.assets.size(), 1);
        auto *dialog = openDialog(documentsOnly);
        QVERIFY(dialog);
        // Checked without waiting, because with nothing to download there is no loading phase.
        QVERIFY(dialog->findChild<GlobalDataEmptyWidget *>());
        QVERIFY(!dialog->gallery());
        QCOMPARE(downloads(), 0);
    }

    // A download that fails shows why, with a retry that loads them all.
    void aFailedDownloadOffersARetry()
    {
        // The template matches any asset, and the 500 is given once. One failed download out of
        // three is enough for the error, and the retry then finds working answers.
        h->backend().setOverride("GET",
            h->demo.path(u"/tenants/demo-tenant/assets/{assetUid}/download"_qs),
            answerWith(500, std::nullopt, 1));
        auto *dialog = openDialog(order(kWithImages));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->findChild<GlobalErrorWidget *>(u"serviceOrderImagesError"_qs));
        // The images that did arrive are not shown beside the error.
        QVERIFY(!dialog->gallery());
        auto *error = dialog->findChild<GlobalErrorWidget *>(u"serviceOrderImagesError"_qs);
        QVERIFY(!error->buttons().isEmpty());
        QTest::mouseClick(error->buttons().constFirst(), Qt::LeftButton);
        QTRY_VERIFY(dialog->gallery());
        QCOMPARE(dialog->gallery()->thumbnails().size(), 3);
    }

    void galleryMoves_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("shown");
        // With three images, one to the right of 2 is 3, which wraps to 0; one to the left of 0
        // wraps to 2.
        QTest::newRow("right from the last wraps to the first")
            << 3 << 2 << QList<int> { Qt::Key_Right } << 0;
        QTest::newRow("left from the first wraps to the last")
            << 3 << 0 << QList<int> { Qt::Key_Left } << 2;
        // From 2 the keys lead to 1, 0 and back to 1.
        QTest::newRow("left, left, right")
            << 3 << 2 << QList<int> { Qt::Key_Left, Qt::Key_Left, Qt::Key_Right } << 1;
        QTest::newRow("one image stays")
            << 1 << 0 << QList<int> { Qt::Key_Left, Qt::Key_Right } << 0;
    }
    void galleryMoves()
    {
        QFETCH(int, count);
        QFETCH(int, start);
        QFETCH(QList<int>, keys);
        QFETCH(int, shown);
        QList<int> reportedIndexes;
        // The gallery belongs to the window, so resetting the window in cleanup destroys it.
        auto *gallery = new ServiceOrderImagesGalleryWidget(
            start, [&reportedIndexes](int i) { reportedIndexes << i; }, images(count), [] {},
            h->window.get());
        gallery->resize(800, 600);
        gallery->show();
        QCOMPARE(gallery->currentIndex(), start);
        // The arrows are there only to move between several images.
        QCOMPARE(gallery->previousButton() != nullptr, count > 1);
        // Focus is put on a button inside the gallery on purpose: the arrow keys have to work from
        // there too.
        gallery->deleteButton()->setFocus();
        // Focus arrives once the window is active, which can take a turn of the event loop.
        QTRY_VERIFY(gallery->deleteButton()->hasFocus());
        // The focus widget is asked for again on each key, as a move may shift the focus.
        for (int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(gallery->currentIndex(), shown);
        // constLast() needs at least one report, so the row with a single image also expects its
        // index to be reported.
        QCOMPARE(reportedIndexes.constLast(), shown);
        // With a modifier the arrows are not the gallery's.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(gallery->currentIndex(), shown);
    }

    // The arrows float beside the picture, over none of it, in the dialog's
    // own width and in a narrow window alike.
    void theArrowsLeaveThePictureWhole_data()
    {
        // The sizes go from roomy to tight in width and then in height as well, where arrows and
        // picture compete most for room.
        QTest::addColumn<QSize>("size");
        QTest::newRow("the dialog's width") << QSize(860, 520);
        QTest::newRow("a narrow window") << QSize(560, 520);
        QTest::newRow("a low, narrow window") << QSize(480, 300);
    }
    void theArrowsLeaveThePictureWhole()
    {
        QFETCH(QSize, size);
        // A gallery without a parent or an index callback; it has to cope with the empty function.
        ServiceOrderImagesGalleryWidget gallery(0, {}, images(3), [] {});
        gallery.resize(size);
        gallery.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gallery));
        const QRect picture = gallery.pictureBox();
        // Without a lower limit the test would also pass with a picture squeezed down to nothing.
        QVERIFY(picture.width() >= 40);
        for (const QWidget *arrow : { gallery.previousButton(), gallery.nextButton() }) {
            // Arrow and picture must be in the same coordinates to be compared, whatever widget
            // the arrow sits in.
            const QRect at(arrow->mapTo(&gallery, QPoint(0, 0)), arrow->size());
            QVERIFY2(!at.intersects(picture),
                qPrintable(QStringLiteral("%1 over the picture").arg(arrow->objectName())));
        }
    }

    // The picture moves to the chosen one in 300 ms, linearly, the way the
    // pages lie (from the last to the first it goes back over them), and
    // stands still with animations off.
    void theShownPictureSlidesToTheChosenOne()
    {
        // The setting is shared by the whole process. The guard puts it back also when a check
        // below returns early.
        const bool wasOn = KitAnimations::enabled();
        const auto restore = qScopeGuard([wasOn] { KitAnimations::setEnabled(wasOn); });
        for (const bool animated : { true, false }) {
            KitAnimations::setEnabled(animated);
            // A new gallery for each setting, so both runs start at rest on the last image.
            ServiceOrderImagesGalleryWidget gallery(2, {}, images(3), [] {});
            gallery.resize(800, 600);
            gallery.show();
            QVERIFY(QTest::qWaitForWindowExposed(&gallery));
            QVariantAnimation *slide = gallery.pageAnimation();
            QCOMPARE(slide->duration(), 300);
            QCOMPARE(slide->easingCurve().type(), QEasingCurve::Linear);
            gallery.next(); // from the last to the first
            // The index changes at once; the slide only catches up with it on screen.
            QCOMPARE(gallery.currentIndex(), 0);
            // With animations off the same call must not start the slide at all, so the expected
            // value is the setting itself.
            QCOMPARE(slide->state() == QAbstractAnimation::Running, animated);
            auto *moving = gallery.findChild<QWidget *>(QStringLiteral("pageSlide"));
            QVERIFY(moving);
            QCOMPARE(moving->isVisible(), animated);
            // The arrows stay over the moving pictures.
            if (animated) {
                // Among siblings, a later child is drawn over an earlier one, so the place in this
                // list is the stacking order.
                const QList<QObject *> order = moving->parent()->children();
                QVERIFY(order.indexOf(gallery.nextButton()) > order.indexOf(moving));
            }
            // Waits for the end in the animated run and passes at once in the other; the moving
            // widget has to be hidden after both.
            QTRY_COMPARE(slide->state(), QAbstractAnimation::Stopped);
            QVERIFY(!moving->isVisible());
        }
    }

    // Photos are held at the size they are shown, never in full; bytes
    // that do not decode give the placeholder.
    void imagesAreDecodedAtTheirShownSize()
    {
        // 2400 by 1200 is brought down by a factor of four to 600 by 300, which keeps the ratio of
        // two to one.
        const auto large = decodeServiceOrderImage(encoded(2400, 1200, "JPG"));
        QCOMPARE(large.shown.size(), QSize(600, 300));
        QVERIFY(large.thumbnail.width() <= ServiceOrderImagesGalleryWidget::kThumbnailSide);
        // A picture smaller than the shown size keeps its own and is not enlarged.
        const auto small = decodeServiceOrderImage(encoded(120, 80, "PNG"));
        QCOMPARE(small.shown.size(), QSize(120, 80));
        const auto broken = decodeServiceOrderImage(QByteArrayLiteral("not an image"));
        QVERIFY(broken.shown.isNull() && broken.thumbnail.isNull());
        // The second entry has the details of a good image but bytes that cannot be decoded.
        QList<ServiceOrderImageModel> mixed = images(1);
        mixed << ServiceOrderImageModel { mixed.first().asset, QByteArrayLiteral("garbage") };
        ServiceOrderImagesGalleryWidget gallery(1, {}, mixed, {});
        QCOMPARE(gallery.currentIndex(), 1);
        // The broken image keeps its place in the list, so the indexes of the gallery still match
        // those of the images passed in.
        QVERIFY(gallery.decoded().at(1).shown.isNull());
    }

    // Moved with a thumbnail and the arrows, activator+X deletes the image
    // shown then, after the question; the order read afresh goes back.
    void theShownImageIsDeletedAfterMoving()
    {
        const ServiceOrder withImages = order(kWithImages);
        auto *dialog = openDialog(withImages);
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->gallery());
        // Moves from the last image, 2, to the first, so the image to be deleted is neither the
        // one shown at the start nor the one clicked.
        QTest::mouseClick(dialog->gallery()->thumbnails().at(0), Qt::LeftButton);
        QCOMPARE(dialog->shownIndex(), 0);
        // The key press below has to start from the thumbnail, so focus is set and waited for.
        dialog->gallery()->thumbnails().at(0)->setFocus();
        QTRY_VERIFY(dialog->gallery()->thumbnails().at(0)->hasFocus());
        dialogs::press(Qt::Key_Right);
        QCOMPARE(dialog->shownIndex(), 1);
        // The index counts images and not files, so the uid is taken from imageAssets(); the same
        // index in assets could be the document.
        const QString doomed = withImages.imageAssets().at(1).assetUid;
        dialogs::press(Qt::Key_X, Qt::ControlModifier);
        auto *confirm = dialogs::shownDialog<GlobalConfirmDialog>();
        QVERIFY(confirm);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        // The dialog hands the order back after the delete, so this wait also covers the request
        // checked next.
        QTRY_COMPARE(reported.size(), 1);
        QCOMPARE(h->sent("DELETE", u"/assets/"_qs + doomed).size(), 1);
        // Four files less one leave three, and of the three images two remain in the gallery.
        QCOMPARE(reported.first().assets.size(), 3);
        QTRY_VERIFY(dialog->gallery() && dialog->gallery()->thumbnails().size() == 2);
        // Index 1 is now the last of the two images left, and still a valid one.
        QCOMPARE(dialog->shownIndex(), 1);
    }

    // Nothing shown: the question is asked, and nothing is deleted.
    void activatorXWithoutImagesChangesNothing()
    {
        ServiceOrder none = order(kWithImages);
        none.assets.clear();
        auto *dialog = openDialog(none);
        QVERIFY(dialog);
        dialogs::press(Qt::Key_X, Qt::ControlModifier);
        QVERIFY(dialogs::shownDialog<GlobalConfirmDialog>());
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        // The question has closed again and the images dialog is back on top. The cast gives both
        // sides of the comparison the same type.
        QTRY_COMPARE(QApplication::activeModalWidget(), static_cast<QWidget *>(dialog));
        // Waits for what may still be on its way, so that a late DELETE would be in the count.
        QVERIFY(waitForSentRequests(h->backend()));
        int deletes = 0;
        for (const auto &r : h->backend().requests())
            deletes += r.method == "DELETE";
        QCOMPARE(deletes, 0);
        QVERIFY(reported.isEmpty());
    }

    // The second of two files fails to arrive: the first is stored and
    // leaves the list, the second stays; the retry fills the asset already
    // announced for it, so the order ends with exactly two new files.
    void aRetryAfterAFailedUploadSendsOnlyTheRest()
    {
        QTemporaryDir dir;
        // Writes a real PNG, since an upload is judged by its content. The file is closed when the
        // lambda returns, before the path is used.
        const auto file = [&dir](const QString &name) {
            const QString path = dir.filePath(name);
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            f.write(encoded(60, 40, "PNG"));
            return path;
        };
        const QString first = file(u"forside.png"_qs);
        const QString second = file(u"bakside.png"_qs);
        auto *dialog = openDialog(order(kWithImages));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->gallery());
        dialogs::press(Qt::Key_N, Qt::ControlModifier);
        auto *upload = dialogs::shownDialog<ServiceOrderUploadImagesDialog>();
        QVERIFY(upload);
        // Nothing picked: the activator with Enter does nothing.
        QVERIFY(!upload->submitButton()->isEnabled());
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        // Gives a wrongly sent request time to arrive before its absence is checked.
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(h->sent("POST", u"/assets"_qs).isEmpty());

        // Fills the picker directly, without the system's file dialog. The paths come without a
        // type.
        upload->picker()->addFiles(
            { FileReference { .path = first }, FileReference { .path = second } });
        QCOMPARE(upload->picker()->files().size(), 2);
        standin::Override secondFails = answerWith(500, std::nullopt, 1);
        // Lets one upload through and fails the one after it, so forside.png is stored and
        // bakside.png is not. The failure is given once, so the retry succeeds.
        secondFails.after = 1;
        // An upload has two steps: a POST to /assets announces the file, and a POST to its uid
        // sends the bytes. The failure is placed on the second step.
        h->backend().setOverride(
            "POST", h->demo.path(u"/tenants/demo-tenant/assets/{assetUid}"_qs), secondFails);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(dialog->cubit()->state().uploadImagesState.status == AsyncStatus::error);
        // The upload dialog stays open on an error, so the file that is left can be sent again.
        QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget *>(upload));
        // The type was not given above; it is filled in by the time the file stands in the picker,
        // so the comparison has to include it.
        const QList<FileReference> left { FileReference {
            .path = second, .mimeType = u"image/png"_qs } };
        QCOMPARE(upload->picker()->files(), left);
        const auto creations = h->sent("POST", u"/tenants/demo-tenant/assets"_qs);
        // Both files have been announced, also the one whose bytes failed. The retry depends on
        // this.
        QCOMPARE(creations.size(), 2);
        const QJsonObject body = ServiceHarness::bodyOf(creations.first());
        QCOMPARE(body,
            (QJsonObject { { u"name"_qs, u"forside.png"_qs }, { u"category"_qs, u"SERVICE"_qs },
                { u"isPublic"_qs, false },
                { u"serviceOrderUids"_qs, QJsonArray { kWithImages } } }));
        // The order is not handed back while part of the upload is outstanding.
        QVERIFY(reported.isEmpty());

        upload->submit();
        QTRY_COMPARE(reported.size(), 1);
        // Still two after the retry: it sent the bytes to the asset from the first attempt and
        // announced no third one.
        QCOMPARE(h->sent("POST", u"/tenants/demo-tenant/assets"_qs).size(), 2);
        // Four files before and two new ones make six; the three images become five in the gallery
        // below.
        QCOMPARE(reported.first().assets.size(), 6);
        QStringList names;
        for (const auto &a : reported.first().assets)
            names << a.name;
        QCOMPARE(names.count(u"forside.png"_qs), 1);
        QCOMPARE(names.count(u"bakside.png"_qs), 1);
        QTRY_VERIFY(QApplication::activeModalWidget() == dialog);
        QTRY_VERIFY(dialog->gallery() && dialog->gallery()->thumbnails().size() == 5);
    }

    // The upload reads what the path names when it is sent, whatever was
    // picked: only a regular image file within the bound goes, under a
    // name without control characters.
    void theUploadSendsOnlyABoundedImageUnderACleanName_data()
    {
        // The kind picks how the file is made in the test function, and sent says whether an
        // upload may follow.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("sent");
        QTest::newRow("a FIFO") << "fifo" << false;
        QTest::newRow("a link to an endless device") << "zero" << false;
        QTest::newRow("a program named as a picture") << "elf" << false;
        QTest::newRow("one byte over the bound") << "large" << false;
        QTest::newRow("a line break in the name") << "newline" << true;
    }
    void theUploadSendsOnlyABoundedImageUnderACleanName()
    {
        QFETCH(QString, kind);
        QFETCH(bool, sent);
        QTemporaryDir dir;
        // Apart from the line break case, the path ends in .png in all rows, so the name gives no
        // ground for a refusal.
        QString path = dir.filePath(u"x.png"_qs);
        const auto write = [](const QString &at, const QByteArray &bytes) {
            QFile f(at);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        if (kind == u"fifo") {
            // Opening a FIFO for reading normally blocks until a writer comes, so a check that
            // opened it first could hang here.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == u"zero") {
            // Reading through this link would not come to an end, and the size of the device says
            // nothing about it.
            QVERIFY(QFile::link(u"/dev/zero"_qs, path));
        } else if (kind == u"elf") {
            // The literal is split after \x7f because E is a hexadecimal digit and would otherwise
            // be read as part of the escape. The length of 7 is given explicitly, and 64 zero
            // bytes follow.
            write(path,
                QByteArray("\x7f"
                           "ELF\x02\x01\x01",
                    7)
                    + QByteArray(64, '\0'));
        } else if (kind == u"large") {
            // The file begins with a valid PNG, so its size is what must stop it. It has
            // kMaxFileBytes of filler on top of the PNG, which puts it over the bound.
            write(path,
                encoded(4, 4, "PNG") + QByteArray(ServiceOrderImagesCubit::kMaxFileBytes, 'x'));
        } else {
            // A line break is a legal character in a file name here. The expected name is
            // "forside.png": the break is dropped and no space takes its place.
            path = dir.filePath(u"for\nside.png"_qs);
            write(path, encoded(10, 10, "PNG"));
        }
        auto *dialog = openDialog(order(kWithImages));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->gallery());
        // Calls the cubit directly and so goes past the picker; the check has to hold at the point
        // of sending.
        startFlow(
            dialog->cubit(), dialog->cubit()->onUploadImages({ FileReference { .path = path } }));
        if (!sent) {
            QTRY_VERIFY(dialog->cubit()->state().uploadImagesState.status == AsyncStatus::error);
            // The refusal comes before the file is announced, so no empty asset is left behind in
            // the order.
            QVERIFY(h->sent("POST", u"/tenants/demo-tenant/assets"_qs).isEmpty());
            return;
        }
        // The answer of the upload itself: the order read again with the file.
        QTRY_COMPARE(reported.size(), 1);
        const auto creations = h->sent("POST", u"/tenants/demo-tenant/assets"_qs);
        QCOMPARE(creations.size(), 1);
        QCOMPARE(
            ServiceHarness::bodyOf(creations.first()).value(u"name").toString(), u"forside.png"_qs);
    }

    // While the bytes are under way neither dialog closes, also once the
    // images that were still loading when the upload began have arrived.
    void noDialogClosesWhileAnUploadRuns()
    {
        // Holds the downloads back, so the dialog is still loading its images when the upload
        // begins.
        HeldAnswer pictures(h->backend(), "GET",
            h->demo.path(u"/tenants/demo-tenant/assets/{assetUid}/download"_qs));
        QTemporaryDir dir;
        const QString path = dir.filePath(u"a.png"_qs);
        {
            // The inner block closes the file, which writes its bytes to disk before the upload
            // reads them.
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            f.write(encoded(10, 10, "PNG"));
        }
        auto *dialog = openDialog(order(kWithImages));
        QVERIFY(dialog);
        startFlow(dialog, dialog->openUploadDialog());
        // Guarded, because a finished upload closes this dialog and may delete it; the wait near
        // the end checks for both.
        const QPointer<ServiceOrderUploadImagesDialog> upload
            = dialogs::shownDialog<ServiceOrderUploadImagesDialog>();
        QVERIFY(upload);
        upload->picker()->addFiles({ FileReference { .path = path } });
        // Holds the bytes themselves, so the upload stays under way until the release further
        // down.
        HeldAnswer bytes(
            h->backend(), "POST", h->demo.path(u"/tenants/demo-tenant/assets/{assetUid}"_qs));
        // Each close is judged at its moment: while the bytes are under way
        // there must be none.
        QPointer<ServiceOrderImagesCubit> cubit = dialog->cubit();
        QStringList closedWhileUploading;
        // Notes the name of a dialog that finishes while the cubit is busy. The cubit is captured
        // as a guarded pointer, since a dialog can finish when the cubit is already gone.
        const auto watchClose = [&](QDialog *watched, const QString &name) {
            connect(watched, &QDialog::finished, this, [&closedWhileUploading, cubit, name] {
                if (cubit && cubit->state().isUploadingOrDeletingImage())
                    closedWhileUploading << name;
            });
        };
        watchClose(upload, u"upload"_qs);
        watchClose(dialog, u"images"_qs);
        // Makes sure that the upload really begins during the load; otherwise the case in question
        // would not be tested.
        QVERIFY(!dialog->cubit()->state().images.isComplete());
        upload->submit();
        QVERIFY(waitUntil([&] { return dialog->cubit()->state().isUploadingOrDeletingImage(); }));
        // The arriving images change the state in the middle of the upload. The check after the
        // wait shows that this did not clear the busy flag.
        pictures.releaseAll();
        QVERIFY(waitUntil([&] { return dialog->cubit()->state().images.isComplete(); }));
        QVERIFY(dialog->cubit()->state().isUploadingOrDeletingImage());
        // Both dialogs are asked to close, the inner one first, and both have to refuse.
        upload->requestClose();
        dialog->requestClose();
        // Lets a close that was queued take effect before the dialogs are checked.
        QCoreApplication::processEvents();
        QVERIFY(upload->isVisible());
        QVERIFY(dialog->isVisible());
        // With the bytes answered, the order is handed back and the upload dialog closes by
        // itself.
        bytes.release();
        QVERIFY(waitUntil([&] { return reported.size() == 1; }));
        QVERIFY(waitUntil([&] { return !upload || !upload->isVisible(); }));
        // Covers the whole run, also a close between two checks that isVisible() would have
        // missed.
        QCOMPARE(closedWhileUploading, QStringList());
    }
};

// "Add product" searches the store's products with the filter of the
// store product search behind its filter button.
class ServiceOrderAddProductFilterTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ServiceHarness> h;

private Q_SLOTS:
    void init() { h = std::make_unique<ServiceHarness>(QSize(1400, 900)); }
    // Closes open dialogs from the top down before the window and the harness go, as the test ends
    // with the filter dialog still open over the search.
    void cleanup()
    {
        while (auto *open = qobject_cast<GlobalDialog *>(QApplication::activeModalWidget())) {
            open->closeWithoutResult();
            QTest::qWait(20);
        }
        h->window.reset();
        h.reset();
    }

    void theFilterButtonOpensTheProductFilter()
    {
        ServiceOrderOpenCubit cubit(kWithImages, DemoTenant::store(),
            UserManager::instance().user(), false,
            ServiceOrderOpenRepositories {
                &h->service, &h->customers, &h->orders, &h->stores, &h->purchases, &h->rmaOrders },
            h->screens().tenantUser);
        await(cubit.onInit());
        // The search works on the store's products, so the store has to be loaded before the flow
        // starts.
        QVERIFY(cubit.state().store.data);
        startFlow(h->window.get(),
            onAddServiceProduct(QPointer<QWidget>(h->window.get()), &cubit,
                { &h->products, &h->warehouses, &h->stock, &h->suppliers }));
        auto *search = dialogs::shownDialog<GlobalDialog>();
        QVERIFY(search);
        GlobalButtonBody *filter = nullptr;
        // The search runs again on each poll, as the button may appear late. A label that goes on
        // after the word for filter also matches, and hidden buttons are passed over.
        QTRY_VERIFY((filter = [search]() -> GlobalButtonBody * {
            for (auto *button : search->findChildren<GlobalButtonBody *>()) {
                if (button->label().startsWith(t().filter()) && button->isVisible())
                    return button;
            }
            return nullptr;
        }()));
        QTest::mouseClick(filter, Qt::LeftButton);
        // The filter opens on top of the search, so it has to become the active modal widget
        // itself.
        QTRY_VERIFY(qobject_cast<GlobalFilterDialog *>(QApplication::activeModalWidget()));
    }
};

ZADU_TEST(ServiceOrderImagesTest)
ZADU_TEST(ServiceOrderAddProductFilterTest)
#include "test_service_order_images.moc"
