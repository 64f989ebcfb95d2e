#pragma once
// The strip that says the backend does not answer: shown while the API
// clients' last exchange got no answer (NetworkManager), hidden as soon as
// one is answered. Screens where a cashier waits on the backend (the sale,
// a payment under way) put it above their content; it holds no state of
// its own.
//
//   layout->addWidget(new BackendContactBanner(this));

#include <QWidget>

class QLabel;

class BackendContactBanner : public QWidget {
    Q_OBJECT
public:
    explicit BackendContactBanner(QWidget *parent = nullptr);

    QString text() const;

private:
    void follow(bool answering);

    QLabel *m_text = nullptr;
};
