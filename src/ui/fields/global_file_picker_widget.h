#pragma once
// Files for an upload: a dashed drop area that takes files dragged from the
// desktop and opens the host's file dialog when activated, the list of
// chosen files with a remove button each, and banners for duplicates,
// unsupported formats, unreadable files and files over the size bound.
// Callers get file references (path and MIME type) and read the contents
// themselves.
//
//   auto *picker = new GlobalFilePickerWidget({
//       .enabledMimeTypes = GlobalFilePickerEnabledMimeTypesENUM::imagesOnly,
//       .onFilesChanged = [cubit](const QList<FileReference> &files) { cubit->setImages(files); },
//   });

#include "data/support/files/file_download.h"

#include <QList>
#include <QWidget>

#include <functional>

class QScrollArea;
class QVBoxLayout;
class KitPressable;

enum class GlobalFilePickerEnabledMimeTypesENUM { all, imagesOnly };

class GlobalFilePickerWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        bool autofocus = false;
        GlobalFilePickerEnabledMimeTypesENUM enabledMimeTypes
            = GlobalFilePickerEnabledMimeTypesENUM::all;
        std::function<void(const QList<FileReference> &)> onFilesChanged = {};
        // Larger files are refused with a banner naming them; 0: any size.
        qint64 maxFileBytes = 0;
    };

    explicit GlobalFilePickerWidget(Args args, QWidget *parent = nullptr);

    const QList<FileReference> &files() const { return m_files; }
    bool isDialogOpen() const { return m_dialogOpen; }
    QWidget *dropArea() const;

    // The accepted extensions of a mode, lower case, without the ".".
    static QStringList acceptedExtensions(GlobalFilePickerEnabledMimeTypesENUM mode);

    // Opens the host dialog (ignored while one from this picker is open).
    void openFileDialog();
    // The files go through the duplicate, format and read checks.
    void addFiles(const QList<FileReference> &files);
    void removeFileAt(int index);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QCoro::Task<> runFileDialog();
    void rebuildList();

    Args m_args;
    QList<FileReference> m_files;
    bool m_dialogOpen = false;
    KitPressable *m_row = nullptr;
    QWidget *m_area = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_listHolder = nullptr;
    QVBoxLayout *m_list = nullptr;
};
