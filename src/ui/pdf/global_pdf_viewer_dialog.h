#pragma once
// The PDF viewer: a dialog frame filling the window that previews a
// document from the backend and prints it (activator + P) or saves it
// (activator + D); Esc and the frame's other closing rules close it. The document is decoded and
// loaded before the dialog opens: content that is no readable PDF, or larger than
// kMaxPdfDocumentBytes, never opens a viewer, and the error banner shows.
//
//   co_await GlobalPdfViewerDialog::open(this, report); // completes when it closes

#include "data/models/notification_requests/notification_request_model.h"
#include "ui/dialogs/global_dialog.h"

#include <QByteArray>
#include <QCoroTask>

#include <memory>

class QBuffer;
class QPdfDocument;
class QPdfView;

class GlobalPdfViewerDialog : public GlobalDialog {
    Q_OBJECT
public:
    // Shows the viewer window-modally over context's window and completes
    // when it has closed.
    static QCoro::Task<> open(QWidget *context, Base64EncodedFile file);
    // The viewer on a document that loads at once, not shown; nullptr when
    // the content is not a readable PDF. For the gallery: open() is the
    // way to show one.
    static GlobalPdfViewerDialog *createLoaded(QWidget *context, Base64EncodedFile file);
    ~GlobalPdfViewerDialog() override;

    QString filename() const { return m_file.filename; }
    QByteArray bytes() const { return m_bytes; }
    QPdfDocument *document() const { return m_document; }
    QPdfView *view() const { return m_view; }

    // The two actions, as the buttons and keys run them; each reports in a
    // banner and leaves the dialog open for another try.
    QCoro::Task<> print();
    QCoro::Task<> download();

protected:
    void showEvent(QShowEvent *event) override;

private:
    GlobalPdfViewerDialog(QWidget *context, Base64EncodedFile file, QByteArray bytes,
        std::unique_ptr<QBuffer> buffer, QPdfDocument *document);
    // The frame's custom header: the name, then the print and save buttons.
    static QWidget *buildHeader(GlobalPdfViewerDialog *dialog, const QString &filename);

    Base64EncodedFile m_file;
    QByteArray m_bytes;
    std::unique_ptr<QBuffer> m_buffer;
    QPdfDocument *m_document;
    QPdfView *m_view = nullptr;
};
