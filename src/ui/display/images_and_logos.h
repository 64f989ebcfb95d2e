#pragma once
// Product images with their placeholders, the brand's logos and the logos
// of payment methods. The logos are our own vector drawings (SVG, drawn with
// Qt SVG); a payment method without a symbol of its own is a badge with its
// name, drawn here.

#include "ui/icons/kit_icons.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

enum class PaymentMethodCodeENUM;

// An image icon centred in a box: "not supported" after a failed load.
class GlobalImagePlaceholderWidget : public QWidget {
    Q_OBJECT
public:
    GlobalImagePlaceholderWidget(int width, int height, std::optional<QColor> color = std::nullopt,
        bool error = false, QWidget *parent = nullptr);

    bool isError() const { return m_error; }
    QColor color() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<QColor> m_color;
    bool m_error;
};

// A square product image from a web address, corners of 8. Empty address:
// the plain placeholder; a load that fails: the orange error placeholder.
class GlobalImageWidget : public QWidget {
    Q_OBJECT
public:
    enum class Status { none, loading, loaded, failed };

    GlobalImageWidget(const QString &address, int size, QWidget *parent = nullptr);

    Status status() const { return m_status; }
    GlobalImagePlaceholderWidget *placeholder() const { return m_placeholder; }

Q_SIGNALS:
    void statusChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void load(const QString &address);
    void showPlaceholder(bool error);

    int m_size;
    Status m_status = Status::none;
    QImage m_image;
    GlobalImagePlaceholderWidget *m_placeholder = nullptr;
};

// The brand's mark (an SVG at size / 2, centred in size x size) and its
// horizontal logo with the name (25 high in a box 50 high).
class GlobalZaduLogoMarkWidget : public QWidget {
    Q_OBJECT
public:
    explicit GlobalZaduLogoMarkWidget(int size, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_size;
};

class GlobalZaduLogoHorizontalWidget : public QWidget {
    Q_OBJECT
public:
    explicit GlobalZaduLogoHorizontalWidget(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The vector drawings themselves, for the logo widgets and their tests.
QByteArray zaduLogoMarkSvg(const QColor &color);
QByteArray zaduLogoHorizontalSvg(const QColor &color);

// How a payment method is drawn: a symbol in a round avatar, or a badge
// with a name.
struct PaymentMethodLogoConfig {
    std::optional<KitIcon> icon;
    QString badge; // the name on a badge, when there is no symbol
};
PaymentMethodLogoConfig paymentMethodLogoConfig(PaymentMethodCodeENUM method);

class GlobalPaymentMethodLogoWidget : public QWidget {
    Q_OBJECT
public:
    explicit GlobalPaymentMethodLogoWidget(PaymentMethodCodeENUM method,
        Qt::Alignment alignment = Qt::AlignCenter, QWidget *parent = nullptr);

    const PaymentMethodLogoConfig &config() const { return m_config; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PaymentMethodLogoConfig m_config;
    Qt::Alignment m_alignment;
};
