/*
 * Paints product pictures, their placeholder, the brand logos and payment symbols, with theme
 * colours looked up at paint time so that a theme change needs only a repaint. A picture widget
 * settles its state in load(): a cache hit is ready at once, a refused address gets the
 * placeholder, and otherwise the network reply finishes the job later. The network manager and the
 * image cache are shared by the picture widgets. Logos are built as SVG text in the wanted colour
 * and fitted into a box by paintSvg().
 */
#include "ui/display/images_and_logos.h"

#include "api/http/bounded_body.h"
#include "api/http/http_client_with_middleware.h"
#include "data/models/sales/shared_client_enums.h"
#include "ui/theme/app_theme.h"

#include <QHash>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include <memory>

namespace {
QNetworkAccessManager &imageNetwork()
{
    static QNetworkAccessManager *manager = new QNetworkAccessManager;
    return *manager;
}

// Loaded images by address, so a list that redraws does not fetch again.
QHash<QString, QImage> &imageCache()
{
    static QHash<QString, QImage> cache;
    return cache;
}

// The widget is the connection's context object, so the connection ends with it. update() only
// schedules a paint, which then reads the new colours.
void repaintOnThemeChange(QWidget *widget)
{
    QObject::connect(&ThemeController::instance(), &ThemeController::themeChanged, widget,
        qOverload<>(&QWidget::update));
}
} // namespace

GlobalImagePlaceholderWidget::GlobalImagePlaceholderWidget(
    int width, int height, std::optional<QColor> color, bool error, QWidget *parent)
    : QWidget(parent)
    , m_color(color)
    , m_error(error)
{
    setFixedSize(width, height);
    repaintOnThemeChange(this);
}

QColor GlobalImagePlaceholderWidget::color() const
{
    return m_color.value_or(themeColors().onBackground);
}

void GlobalImagePlaceholderWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Half the shorter edge, in whole pixels: a 60 x 40 box gets a 20 x 20 icon at (20, 10).
    const int side = std::min(width(), height()) / 2;
    paintKitIcon(painter, QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side),
        m_error ? KitIcon::imageNotSupported : KitIcon::image, color());
}

GlobalImageWidget::GlobalImageWidget(const QString &address, int size, QWidget *parent)
    : QWidget(parent)
    , m_size(size)
{
    setFixedSize(size, size);
    // The layout must exist before either branch below, because showPlaceholder() adds its child
    // through layout().
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (address.isEmpty())
        showPlaceholder(false);
    else
        load(address);
}

// Leaves the widget in a final state: none for an empty address, failed for an error. The
// placeholder is created without a parent; the layout adopts it.
void GlobalImageWidget::showPlaceholder(bool error)
{
    if (m_placeholder)
        m_placeholder->deleteLater();
    m_placeholder = new GlobalImagePlaceholderWidget(
        m_size, m_size, error ? std::optional<QColor>(FixedColors::orange) : std::nullopt, error);
    layout()->addWidget(m_placeholder);
    m_status = error ? Status::failed : Status::none;
    Q_EMIT statusChanged();
}

void GlobalImageWidget::load(const QString &address)
{
    // A hit is settled inside the constructor and sends no signal, so a caller has to read
    // status() after construction and not wait for statusChanged().
    if (const auto cached = imageCache().constFind(address); cached != imageCache().cend()) {
        m_image = *cached;
        m_status = Status::loaded;
        return;
    }
    // Addresses come from the backend: pictures travel over TLS only, plain
    // HTTP only from this machine (the stand-in backend), never from files.
    const QUrl url(address);
    // isLoopback() judges numeric hosts; the name localhost does not parse as an address and is
    // compared by itself.
    const bool loopback = url.scheme() == u"http"
        && (url.host() == u"localhost" || QHostAddress(url.host()).isLoopback());
    if (url.scheme() != u"https" && !loopback) {
        showPlaceholder(true);
        return;
    }
    m_status = Status::loading;
    QNetworkReply *reply = imageNetwork().get(QNetworkRequest(url));
    QPointer<GlobalImageWidget> self(this);
    // A picture past the image bound is cut off as it arrives and shows the
    // placeholder.
    const auto body = BoundedBody::take(reply, HttpClientWithMiddleware::kMaxImageAnswerBytes);
    connect(reply, &QNetworkReply::finished, this, [self, reply, address, body] {
        reply->deleteLater();
        if (!self)
            return;
        QImage image;
        // A body cut at the bound is not decoded even when the reply reports no error. Undecodable
        // bytes leave the image null as well, so these failures meet in the one check below.
        if (reply->error() == QNetworkReply::NoError && !body->cutOff)
            image.loadFromData(body->bytes);
        if (image.isNull()) {
            self->showPlaceholder(true);
            return;
        }
        // Only decoded pictures are stored, so a failed address is requested again by the next
        // widget that shows it.
        imageCache().insert(address, image);
        self->m_image = image;
        self->m_status = Status::loaded;
        Q_EMIT self->statusChanged();
        self->update();
    });
}

void GlobalImageWidget::paintEvent(QPaintEvent *)
{
    // While loading, nothing is drawn; in the none and failed states the placeholder child paints
    // itself.
    if (m_status != Status::loaded)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 8, 8);
    painter.setClipPath(clip);
    // The picture fills the square and its overhang is cut: 200 x 100 in a square of 80 scales to
    // 160 x 80 and is drawn at x = (80 - 160) / 2 = -40.
    const QImage scaled
        = m_image.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    painter.drawImage(
        QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
}

QByteArray zaduLogoMarkSvg(const QColor &color)
{
    // A rounded square with a "z" folded into a "d": the brand's two words.
    return QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">"
        "<rect x=\"4\" y=\"4\" width=\"92\" height=\"92\" rx=\"22\" fill=\"%1\"/>"
        "<path d=\"M26 30 H62 L30 70 H66\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"9\" "
        "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>"
        "<circle cx=\"72\" cy=\"62\" r=\"9\" fill=\"#FFFFFF\"/>"
        "</svg>")
        .arg(color.name())
        .toUtf8();
}

QByteArray zaduLogoHorizontalSvg(const QColor &color)
{
    // arg() replaces both %1 marks, so the plate and the name share one colour. The wider viewBox
    // (360 x 100) holds the same mark in its left 100 units.
    return QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 360 100\">"
        "<rect x=\"4\" y=\"4\" width=\"92\" height=\"92\" rx=\"22\" fill=\"%1\"/>"
        "<path d=\"M26 30 H62 L30 70 H66\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"9\" "
        "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>"
        "<circle cx=\"72\" cy=\"62\" r=\"9\" fill=\"#FFFFFF\"/>"
        "<text x=\"112\" y=\"65\" font-family=\"IBM Plex Sans, DejaVu Sans\" font-size=\"38\" "
        "font-weight=\"600\" fill=\"%1\">zadu-dizeva</text>"
        "</svg>")
        .arg(color.name())
        .toUtf8();
}

namespace {
QColor logoColor()
{
    const ColorTheme &c = themeColors();
    return c.isPartnerLook() ? c.onBackground : c.primaryDarker;
}
void paintSvg(QWidget *widget, const QByteArray &svg, const QRectF &box)
{
    // Parsed anew at each paint, because the colour is part of the SVG text.
    QSvgRenderer renderer(svg);
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF natural = renderer.defaultSize();
    // Keeps the proportions, and the result is centred: the 360 x 100 logo in a 200 x 25 box
    // becomes 90 x 25 at x = 100 - 45 = 55.
    QSizeF fitted = natural.scaled(box.size(), Qt::KeepAspectRatio);
    renderer.render(&painter,
        QRectF(box.center().x() - fitted.width() / 2, box.center().y() - fitted.height() / 2,
            fitted.width(), fitted.height()));
}
} // namespace

GlobalZaduLogoMarkWidget::GlobalZaduLogoMarkWidget(int size, QWidget *parent)
    : QWidget(parent)
    , m_size(size)
{
    setFixedSize(size, size);
    setAccessibleName(QStringLiteral("Zadu Dizeva Mark"));
    repaintOnThemeChange(this);
}

void GlobalZaduLogoMarkWidget::paintEvent(QPaintEvent *)
{
    const qreal side = m_size / 2.0;
    paintSvg(this, zaduLogoMarkSvg(logoColor()),
        QRectF((width() - side) / 2, (height() - side) / 2, side, side));
}

GlobalZaduLogoHorizontalWidget::GlobalZaduLogoHorizontalWidget(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(50);
    setMinimumWidth(100);
    setAccessibleName(QStringLiteral("Zadu Dizeva Logo"));
    repaintOnThemeChange(this);
}

void GlobalZaduLogoHorizontalWidget::paintEvent(QPaintEvent *)
{
    // Starting at 12.5 centres the box of 25 in the fixed height of 50.
    paintSvg(this, zaduLogoHorizontalSvg(logoColor()), QRectF(0, 12.5, width(), 25));
}

// Sets either the icon or the badge: the widget turns to the badge whenever the icon is empty, so
// a result with neither would draw a blank plate. Methods not named here get the card symbol.
PaymentMethodLogoConfig paymentMethodLogoConfig(PaymentMethodCodeENUM method)
{
    switch (method) {
    case PaymentMethodCodeENUM::cash:
        return { KitIcon::payments, {} };
    case PaymentMethodCodeENUM::invoice:
    case PaymentMethodCodeENUM::twoInvoice:
        return { KitIcon::receipt, {} };
    case PaymentMethodCodeENUM::vipps:
        return { KitIcon::smartphone, {} };
    case PaymentMethodCodeENUM::vexagiftcard:
        return { KitIcon::cardGiftcard, {} };
    case PaymentMethodCodeENUM::foreignCash:
        return { KitIcon::currencyExchange, {} };
    case PaymentMethodCodeENUM::dinteroPaymentLink:
        // A named badge of our own in place of the provider's artwork.
        return { std::nullopt, QStringLiteral("Dintero") };
    default:
        break;
    }
    return { KitIcon::creditCard, {} };
}

GlobalPaymentMethodLogoWidget::GlobalPaymentMethodLogoWidget(
    PaymentMethodCodeENUM method, Qt::Alignment alignment, QWidget *parent)
    : QWidget(parent)
    , m_config(paymentMethodLogoConfig(method))
    , m_alignment(alignment)
{
    setMinimumHeight(40);
    setAccessibleName(m_config.icon ? kitIconName(*m_config.icon) : m_config.badge);
    repaintOnThemeChange(this);
}

QSize GlobalPaymentMethodLogoWidget::sizeHint() const
{
    if (m_config.icon)
        return { 40, 40 };
    // The same font as in paintEvent(), so the measured width fits the drawn name; the 24 leaves
    // 12 free on either side.
    const QFont font = themeText().labelLarge.withWeight(700).font();
    return { QFontMetrics(font).horizontalAdvance(m_config.badge) + 24, 40 };
}

void GlobalPaymentMethodLogoWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSize hint = sizeHint();
    // The drawing keeps its hinted size however wide the widget is. In a widget 100 wide, an icon
    // of 40 starts at x = 30 when centred, 60 when right-aligned and 0 otherwise.
    QRectF box(0, (height() - hint.height()) / 2.0, hint.width(), hint.height());
    if (m_alignment & Qt::AlignHCenter)
        box.moveLeft((width() - hint.width()) / 2.0);
    else if (m_alignment & Qt::AlignRight)
        box.moveLeft(width() - hint.width());
    const ColorTheme &c = themeColors();
    if (m_config.icon) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(c.onBackground);
        painter.drawEllipse(box);
        paintKitIcon(painter, QRectF(box.center().x() - 12, box.center().y() - 12, 24, 24),
            *m_config.icon, c.surface);
        return;
    }
    // The badge: the name 24 high on a rounded plate.
    const QRectF plate = box.adjusted(0, 8, 0, -8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(FixedColors::infoBlue);
    painter.drawRoundedRect(plate, 6, 6);
    painter.setFont(themeText().labelLarge.withWeight(700).font());
    painter.setPen(Qt::white);
    painter.drawText(plate, Qt::AlignCenter, m_config.badge);
}
