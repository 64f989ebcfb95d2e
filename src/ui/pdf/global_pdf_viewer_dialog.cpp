#include "ui/pdf/global_pdf_viewer_dialog.h"

#include "data/support/files/file_download.h"
#include "data/support/flows/start_flow.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/display/plain_tool_tip.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/pdf/pdf_content.h"
#include "ui/pdf/pdf_printing.h"
#include "ui/status/max_lines_label.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/kit_icon_button.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QPdfDocument>
#include <QPdfView>
#include <QPointer>
#include <QVBoxLayout>

#include <QCoroSignal>

namespace {

struct LoadingPdf {
    QByteArray bytes;
    std::unique_ptr<QBuffer> buffer;
    std::unique_ptr<QPdfDocument> document;
};

// Decodes and starts loading; the problem when the content is refused
// before any PDF code sees it.
PdfContentProblem startLoading(const Base64EncodedFile &file, LoadingPdf &into)
{
    DecodedPdfContent decoded = decodePdfContent(file.content);
    if (!decoded.ok())
        return decoded.problem;
    into.bytes = std::move(decoded.bytes);
    into.buffer = std::make_unique<QBuffer>();
    into.buffer->setData(into.bytes);
    into.buffer->open(QIODevice::ReadOnly);
    into.document = std::make_unique<QPdfDocument>();
    into.document->load(into.buffer.get());
    return PdfContentProblem::none;
}

bool isReadable(const QPdfDocument *document)
{
    return document && document->status() == QPdfDocument::Status::Ready
        && document->pageCount() > 0;
}

KitIconButton *headerButton(KitIcon icon, const QString &name, KitPressable::Action action)
{
    auto *button = new KitIconButton(icon, 24, false, std::move(action));
    button->setAccessibleName(name);
    setPlainToolTip(button, name);
    button->setColor([] { return themeColors().primary; });
    return button;
}

} // namespace

QWidget *GlobalPdfViewerDialog::buildHeader(GlobalPdfViewerDialog *dialog, const QString &filename)
{
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(0);
    // One line, ending in an ellipsis when the name is too long.
    auto *title = new MaxLinesLabel(filename, 1, header);
    title->setObjectName(QStringLiteral("globalDialogTitle"));
    setTextStyle(title, TextStyleRole::titleLarge);
    title->setStyleSheet(
        QStringLiteral("color: %1;")
            .arg(GlobalDialogTypeX::headerForegroundColor(GlobalDialogType::regular, themeColors())
                     .name(QColor::HexArgb)));
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(title, 1);
    row->addWidget(headerButton(
        KitIcon::print, t().printPdf(), [dialog] { startFlow(dialog, dialog->print()); }));
    row->addSpacing(4);
    row->addWidget(headerButton(
        KitIcon::download, t().downloadPdf(), [dialog] { startFlow(dialog, dialog->download()); }));
    row->addSpacing(16);
    return header;
}

GlobalPdfViewerDialog::GlobalPdfViewerDialog(QWidget *context, Base64EncodedFile file,
    QByteArray bytes, std::unique_ptr<QBuffer> buffer, QPdfDocument *document)
    : GlobalDialog(
        {
            .header = buildHeader(this, file.filename),
            .contentPadding = QMargins(),
            .fullHeight = true,
            .fullWidth = true,
        },
        context)
    , m_file(std::move(file))
    , m_bytes(std::move(bytes))
    , m_buffer(std::move(buffer))
    , m_document(document)
{
    setWindowTitle(m_file.filename);
    setAccessibleName(m_file.filename);
    m_document->setParent(this);

    m_view = new QPdfView;
    m_view->setAccessibleName(m_file.filename);
    m_view->setDocument(m_document);
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_view->setFocusPolicy(Qt::StrongFocus);
    setContent(m_view);

    // Keys of the whole dialog, wherever the focus is inside it; Esc and
    // F1 are the frame's.
    setDialogKeys(shortcutsHandler(ShortcutsHelper::createBindings({
        ShortcutsHelper::custom(Qt::Key_P, true).bind([this] { startFlow(this, print()); }),
        ShortcutsHelper::custom(Qt::Key_D, true).bind([this] { startFlow(this, download()); }),
    })));
}

GlobalPdfViewerDialog::~GlobalPdfViewerDialog()
{
    // The document reads from the buffer until it is closed.
    m_view->setDocument(nullptr);
    delete m_document;
}

void GlobalPdfViewerDialog::showEvent(QShowEvent *event)
{
    GlobalDialog::showEvent(event);
    m_view->setFocus(Qt::OtherFocusReason);
}

GlobalPdfViewerDialog *GlobalPdfViewerDialog::createLoaded(QWidget *context, Base64EncodedFile file)
{
    LoadingPdf loading;
    if (startLoading(file, loading) != PdfContentProblem::none
        || !isReadable(loading.document.get()))
        return nullptr;
    return new GlobalPdfViewerDialog(context, std::move(file), std::move(loading.bytes),
        std::move(loading.buffer), loading.document.release());
}

QCoro::Task<> GlobalPdfViewerDialog::open(QWidget *context, Base64EncodedFile file)
{
    LoadingPdf loading;
    if (const PdfContentProblem problem = startLoading(file, loading);
        problem != PdfContentProblem::none) {
        GlobalBanner::showErrorBanner(pdfContentProblemMessage(problem));
        co_return;
    }
    // A buffer in memory loads at once; a document that still reports
    // loading is awaited until it is ready or has failed.
    QPointer<QPdfDocument> document = loading.document.get();
    while (document && document->status() == QPdfDocument::Status::Loading)
        co_await qCoro(document.data(), &QPdfDocument::statusChanged);
    if (!isReadable(document)) {
        GlobalBanner::showErrorBanner(pdfContentProblemMessage(PdfContentProblem::notPdf));
        co_return;
    }
    QPointer<GlobalPdfViewerDialog> dialog = new GlobalPdfViewerDialog(context, std::move(file),
        std::move(loading.bytes), std::move(loading.buffer), loading.document.release());
    // Ends also when the window it belongs to goes away, so no caller waits
    // for ever on a viewer that was destroyed with its parent.
    co_await GlobalDialog::showAndWait(dialog.data());
}

QCoro::Task<> GlobalPdfViewerDialog::print()
{
    QPointer<GlobalPdfViewerDialog> alive(this);
    const QString name = m_file.filename;
    try {
        const QPointer<GlobalBannerWidget> before = GlobalBanner::current();
        const bool printed = co_await printPdf(*m_document, name, this);
        // A print written to a file has said where it went already.
        if (printed && alive && GlobalBanner::current() == before)
            GlobalBanner::showSuccessBanner(t().fileWasPrinted(name));
    } catch (...) {
        if (alive)
            GlobalBanner::showErrorBanner(t().somethingWentWrong());
    }
}

QCoro::Task<> GlobalPdfViewerDialog::download()
{
    QPointer<GlobalPdfViewerDialog> alive(this);
    const QString name = m_file.filename;
    try {
        // downloadBytes offers the name through the save-name rule: no
        // folder, separator or control character of the backend's text
        // survives into the path.
        const std::optional<QString> saved = co_await downloadBytes(m_bytes, name);
        // Said only once the file is written; a cancelled dialog says nothing.
        if (saved && alive)
            GlobalBanner::showSuccessBanner(t().fileWasDownloaded(name));
    } catch (...) {
        if (alive)
            GlobalBanner::showErrorBanner(t().somethingWentWrong());
    }
}
