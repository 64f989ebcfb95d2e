/*
 * Collects files from a dialog or a drop into one list for its owner. Both ways end in addFiles(),
 * which refuses a whole batch over a name already listed, then sifts the files one by one by
 * extension, readability, size and image content, and appends the rest to m_files. addFiles() and
 * removeFileAt() hand the list to onFilesChanged before rebuildList() draws all its rows anew. The
 * dialog runs as a coroutine, and m_dialogOpen keeps a second one from starting meanwhile.
 */
#include "ui/fields/global_file_picker_widget.h"

#include "data/support/files/bounded_file_read.h"
#include "data/support/flows/start_flow.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/plain_tool_tip.h"
#include "ui/files/file_open_dialog.h"
#include "ui/icons/kit_icons.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/kit_icon_button.h"
#include "ui/widgets/kit_pressable.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Used twice: as the full list of the images-only mode, and in addFiles() to tell which files must
// also prove by their bytes to be images.
const QStringList kImageExtensions { QStringLiteral("png"), QStringLiteral("jpg"),
    QStringLiteral("jpeg"), QStringLiteral("gif"), QStringLiteral("bmp"), QStringLiteral("webp") };

// The drop area's row: the icon and the caption, centred; activating it
// (click, Enter, Space) opens the dialog.
class DropRow final : public KitPressable {
public:
    DropRow(Action onPressed, QWidget *parent)
        : KitPressable(std::move(onPressed), parent)
    {
        // The caption is painted rather than held by a label, so assistive tools learn it from
        // here.
        setAccessibleName(t().defaultFilePickerLabelText());
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // Icon 24, gap 8 and 20 of padding on each side: a caption 200 wide and 17 high asks for 272
    // by 64, the icon being the taller part.
    QSize sizeHint() const override
    {
        const QFontMetrics metrics(themeText().bodyMedium.font());
        return { 24 + 8 + metrics.horizontalAdvance(t().defaultFilePickerLabelText()) + 40,
            std::max(24, metrics.height()) + 40 };
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ColorTheme &colors = themeColors();
        if (hasFocus()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colors.focusedBackground());
            painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 6, 6);
        }
        const QFont font = themeText().bodyMedium.font();
        const QFontMetrics metrics(font);
        const QString caption = t().defaultFilePickerLabelText();
        // One pixel over the advance: elidedText() cuts a text given exactly
        // its own (rounded) advance.
        const int textWidth = std::min(metrics.horizontalAdvance(caption) + 1, width() - 40 - 32);
        // Icon, gap and text are centred as one block. In a row 300 wide a caption of 200 gets
        // 201, the block is 233, and so the icon starts at 33 and the text at 65. In a narrow row
        // the text gives way and is elided.
        const int content = 24 + 8 + textWidth;
        const int left = (width() - content) / 2;
        paintKitIcon(painter, QRectF(left, (height() - 24) / 2.0, 24, 24), KitIcon::link,
            colors.onBackgroundMedium);
        painter.setFont(font);
        painter.setPen(themeText().bodyMedium.color);
        painter.drawText(QRect(left + 32, 0, textWidth + 1, height()),
            Qt::AlignVCenter | Qt::AlignLeft,
            metrics.elidedText(caption, Qt::ElideRight, textWidth));
    }
};

// The dashed border: strokes of 4 with gaps of 8, square ends, radius 6.
class DashedArea final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(themeColors().onBackgroundMedium, 2);
        pen.setCapStyle(Qt::SquareCap);
        pen.setDashPattern({ 2.0, 4.0 }); // in pen widths: 4 and 8
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // The pen is 2 wide and centred on the outline, so the rectangle is drawn 1 inside the
        // widget to keep the stroke from being cut off at the edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }
};

// The first bytes, read without waiting on anything that is not a regular
// file (a FIFO, a device, a socket, or a link to one): enough to tell that
// the file opens and what its content is.
BoundedFileRead fileHead(const QString &path)
{
    return readFileWithin(path, kImageSignatureBytes, true);
}

// "archive.tar.gz" gives "gz"; a name without a dot and a name ending in one both give an empty
// string.
QString extensionAfterLastDot(const QString &name)
{
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    return dot < 0 ? QString() : name.mid(dot + 1);
}
} // namespace

QStringList GlobalFilePickerWidget::acceptedExtensions(GlobalFilePickerEnabledMimeTypesENUM mode)
{
    if (mode == GlobalFilePickerEnabledMimeTypesENUM::imagesOnly)
        return kImageExtensions;
    // This mode is a fixed list too: a file whose extension is not in it is turned away. The
    // dialog's filter and addFiles() both use this function, so dropped and picked files meet the
    // same rule.
    QStringList all = kImageExtensions;
    for (const char *e :
        { "pdf", "svg", "mp4", "webm", "ogg", "mp3", "wav", "flac", "aac", "wma", "m4a", "txt",
            "html", "css", "js", "json", "xml", "zip", "rar", "7z", "tar", "gz", "bz2", "xz", "exe",
            "msi", "dmg", "iso", "apk", "deb", "rpm", "doc", "docx", "xls", "csv" })
        all << QString::fromLatin1(e);
    return all;
}

GlobalFilePickerWidget::GlobalFilePickerWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    // Set on the whole picker, so a drop on the list of chosen files counts as well as one inside
    // the dashed border.
    setAcceptDrops(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_area = new DashedArea(this);
    auto *areaLayout = new QVBoxLayout(m_area);
    areaLayout->setContentsMargins(4, 4, 4, 4);
    m_row = new DropRow([this] { openFileDialog(); }, m_area);
    areaLayout->addWidget(m_row);
    column->addWidget(m_area);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setMaximumHeight(160);
    // The chosen files' own buttons take the focus; the list scrolls to them.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_listHolder = new QWidget;
    m_list = new QVBoxLayout(m_listHolder);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(4);
    m_scroll->setWidget(m_listHolder);
    // A hidden widget takes no room in the layout, so an empty picker shows just the drop area,
    // without the spacing below it.
    m_scroll->setVisible(false);
    column->addWidget(m_scroll);
    // Queued because the row is not on screen yet while the constructor runs. With m_row as the
    // context, the call is dropped if the row is destroyed first.
    if (m_args.autofocus)
        QMetaObject::invokeMethod(
            m_row, [row = m_row] { row->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}

// The row inside the dashed frame, not the frame itself: it is the part that takes focus and
// activation.
QWidget *GlobalFilePickerWidget::dropArea() const
{
    return m_row;
}

void GlobalFilePickerWidget::openFileDialog()
{
    if (m_dialogOpen)
        return;
    // Set before the flow starts, so that a second activation while the dialog is up finds it and
    // is refused.
    m_dialogOpen = true;
    startFlow(this, runFileDialog());
}

QCoro::Task<> GlobalFilePickerWidget::runFileDialog()
{
    // The picker may be destroyed while the dialog is open. After the wait no member may be
    // touched until this pointer has been checked.
    QPointer<GlobalFilePickerWidget> self(this);
    std::optional<QStringList> chosen;
    // Started by a click: this flow catches everything itself.
    try {
        FileOpenRequest request { .extensions = acceptedExtensions(m_args.enabledMimeTypes),
            .allowMultiple = true };
        chosen = co_await FileOpenDialog::instance().pick(std::move(request));
    } catch (...) {
        // A failed dialog ends just like one without a choice: no banner, and the list stays as it
        // is.
        chosen.reset();
    }
    if (!self)
        co_return;
    // Cleared ahead of the return for an empty choice, or the dialog could not be opened again
    // after it.
    m_dialogOpen = false;
    if (!chosen || chosen->isEmpty())
        co_return;
    QList<FileReference> picked;
    for (const QString &path : *chosen)
        picked << PickedFile { .path = path, .extension = extensionAfterLastDot(path) }.toXFile();
    addFiles(picked);
}

void GlobalFilePickerWidget::addFiles(const QList<FileReference> &files)
{
    // Files are compared by name, not by path: with a/report.pdf listed, b/report.pdf is a
    // duplicate.
    QStringList present;
    for (const FileReference &file : m_files)
        present << fileNameOf(file.path);
    QStringList duplicates;
    for (const FileReference &file : files) {
        if (present.contains(fileNameOf(file.path)))
            duplicates << fileNameOf(file.path);
    }
    // One duplicate refuses the whole batch, new files included; the list stays as it was and
    // onFilesChanged is not called.
    if (!duplicates.isEmpty()) {
        GlobalBanner::showInfoBanner(t().filePickerFilesAlreadyAddedErrorBannerText(duplicates));
        return;
    }

    const QStringList accepted = acceptedExtensions(m_args.enabledMimeTypes);
    QStringList badExtensions;
    QStringList badNames;
    QList<FileReference> supported;
    // From here on a refused file drops out alone and the others go on. The two lists for the
    // banner run in step: entry i of one belongs to entry i of the other.
    for (const FileReference &file : files) {
        const QString extension = extensionAfterLastDot(fileNameOf(file.path));
        if (accepted.contains(extension)) {
            supported << file;
        } else {
            badExtensions << QLatin1Char('.') + extension;
            badNames << fileNameOf(file.path);
        }
    }
    if (!badNames.isEmpty()) {
        GlobalBanner::showErrorBanner(
            t().filePickerUnsupportedFileExtensionsErrorBannerText(badExtensions, badNames));
    }

    QStringList unreadable;
    QStringList tooLarge;
    QStringList notImages;
    QStringList notImageExtensions;
    // Taken by value, since the MIME type is filled in on the copy before it is stored.
    for (FileReference file : supported) {
        // The read comes before the size check, so a file that cannot be opened is named as
        // unreadable, whatever its size.
        const BoundedFileRead head = fileHead(file.path);
        if (head.status != BoundedFileRead::Status::ok) {
            unreadable << fileNameOf(file.path);
            continue;
        }
        // A file of exactly the maximum size passes.
        if (m_args.maxFileBytes > 0 && QFileInfo(file.path).size() > m_args.maxFileBytes) {
            tooLarge << fileNameOf(file.path);
            continue;
        }
        const QString extension = extensionAfterLastDot(fileNameOf(file.path));
        if (kImageExtensions.contains(extension)) {
            // An image by its name is one by its bytes too, of the type they say.
            const auto type = imageMimeTypeOfContent(head.bytes);
            if (!type) {
                notImageExtensions << QLatin1Char('.') + extension;
                notImages << fileNameOf(file.path);
                continue;
            }
            // The type found in the bytes replaces any given one: JPEG content in a file named
            // photo.png is listed as JPEG.
            file.mimeType = *type;
        } else if (!file.mimeType) {
            // For other files a type the caller gave is kept; the extension decides only where
            // there is none.
            file.mimeType = mimeTypeFromFileExtension(extension);
        }
        m_files << file;
    }
    if (!notImages.isEmpty()) {
        GlobalBanner::showErrorBanner(
            t().filePickerUnsupportedFileExtensionsErrorBannerText(notImageExtensions, notImages));
    }
    if (!unreadable.isEmpty())
        GlobalBanner::showErrorBanner(t().filePickerFileErrorBannerText(unreadable));
    // The bound is shown in whole mebibytes, rounded down: 10485760 bytes appear as 10.
    if (!tooLarge.isEmpty())
        GlobalBanner::showErrorBanner(t().filePickerFilesTooLargeErrorBannerText(
            tooLarge, int(m_args.maxFileBytes / (1024 * 1024))));
    // Runs even if every file was refused in the checks above, then with an unchanged list.
    if (m_args.onFilesChanged)
        m_args.onFilesChanged(m_files);
    rebuildList();
}

void GlobalFilePickerWidget::removeFileAt(int index)
{
    if (index < 0 || index >= m_files.size())
        return;
    // Later files move up by one, so the indices held by their remove buttons no longer fit; the
    // rebuild below gives each button its new one.
    m_files.removeAt(index);
    if (m_args.onFilesChanged)
        m_args.onFilesChanged(m_files);
    rebuildList();
}

void GlobalFilePickerWidget::rebuildList()
{
    // A row may be the one whose remove button is being pressed: it goes
    // once its click is over.
    while (QLayoutItem *item = m_list->takeAt(0)) {
        if (QWidget *row = item->widget()) {
            row->hide();
            row->deleteLater();
        }
        // takeAt() hands over the layout item but not the widget in it, so the two are freed
        // separately. The stretch at the end is an item without a widget.
        delete item;
    }
    for (int i = 0; i < m_files.size(); ++i) {
        const QString name = fileNameOf(m_files.at(i).path);
        auto *row = new QWidget;
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
        auto *icon = new KitIconWidget(KitIcon::link, 16);
        layout->addWidget(icon);
        auto *label = new QLabel;
        // A file name may contain markup such as <b>, which has to appear as typed.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        const QFontMetrics metrics(label->font());
        // Room for two lines: a line spacing of 16 gives 34. A longer name is cut off there, and
        // the tooltip holds it in full.
        label->setMaximumHeight(metrics.lineSpacing() * 2 + 2);
        label->setText(name);
        setPlainToolTip(label, name);
        layout->addWidget(label, 1);
        auto *remove = new KitIconButton(KitIcon::close, 16, true, [this, i] { removeFileAt(i); });
        remove->setColor([] { return FixedColors::destructiveRed; });
        // The buttons look alike, so the file name tells them apart for assistive tools.
        remove->setAccessibleName(t().remove() + u' ' + name);
        layout->addWidget(remove);
        m_list->addWidget(row);
    }
    // Keeps a few rows at the top instead of spreading them over the height; the loop above takes
    // it out at the next rebuild.
    m_list->addStretch();
    m_scroll->setVisible(!m_files.isEmpty());
}

void GlobalFilePickerWidget::dragEnterEvent(QDragEnterEvent *event)
{
    // Any URL is welcome at this point; web links are sorted out in dropEvent().
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void GlobalFilePickerWidget::dropEvent(QDropEvent *event)
{
    QList<FileReference> dropped;
    for (const QUrl &url : event->mimeData()->urls()) {
        // No MIME type is given, so addFiles() works it out from the content or the extension.
        if (url.isLocalFile())
            dropped << FileReference { .path = url.toLocalFile(), .mimeType = std::nullopt };
    }
    event->acceptProposedAction();
    if (!dropped.isEmpty())
        addFiles(dropped);
}
