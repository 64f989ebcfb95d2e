#pragma once
// The application's root window. It hosts the pages of the application; until
// the device session is up it shows the start-up page.

#include <QMainWindow>

class QLabel;
class QStackedWidget;

class StartupPage : public QWidget {
    Q_OBJECT
public:
    explicit StartupPage(QWidget *parent = nullptr);
    QString text() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    QLabel *m_label;
};

class ZaduSalesApp : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY(ZaduSalesApp)
public:
    explicit ZaduSalesApp(QWidget *parent = nullptr);
    StartupPage *startupPage() const { return m_startupPage; }

private:
    QStackedWidget *m_pages;
    StartupPage *m_startupPage;
};
