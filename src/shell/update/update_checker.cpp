#include "shell/update/update_checker.h"

#include "data/support/flows/start_flow.h"
#include "device/api_config.h"
#include "device/device_manager.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"

#include <QCoroNetworkReply>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>

namespace {

const QString kSparkle = QStringLiteral("http://www.andymatuschak.org/xml-namespaces/sparkle");
// An Ed25519 signature is 64 bytes.
constexpr int kSignatureBytes = 64;

bool isWellFormedSignature(const QString &text)
{
    const auto decoded
        = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded && decoded.decoded.size() == kSignatureBytes;
}

QList<int> numericParts(const QString &version, QString *tail)
{
    QString text = version.trimmed();
    const int dash = text.indexOf(QRegularExpression(QStringLiteral("[^0-9.]")));
    if (dash >= 0) {
        *tail = text.mid(dash);
        text.truncate(dash);
    }
    QList<int> parts;
    for (const QString &part : text.split(u'.', Qt::SkipEmptyParts))
        parts.append(part.toInt());
    return parts;
}

QPointer<UpdateChecker> &currentChecker()
{
    static QPointer<UpdateChecker> checker;
    return checker;
}

} // namespace

int compareVersions(const QString &a, const QString &b)
{
    QString tailA, tailB;
    const QList<int> pa = numericParts(a, &tailA);
    const QList<int> pb = numericParts(b, &tailB);
    for (qsizetype i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        const int x = i < pa.size() ? pa[i] : 0;
        const int y = i < pb.size() ? pb[i] : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    // "2.0.0-beta" comes before "2.0.0".
    if (tailA.isEmpty() != tailB.isEmpty())
        return tailA.isEmpty() ? 1 : -1;
    return QString::compare(tailA, tailB) < 0 ? -1 : (tailA == tailB ? 0 : 1);
}

QList<AppcastItem> parseAppcast(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    QList<AppcastItem> items;
    bool sawChannel = false;
    std::optional<AppcastItem> item;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto name = reader.name();
            if (name == u"channel") {
                sawChannel = true;
            } else if (name == u"item") {
                item = AppcastItem {};
            } else if (item && name == u"title" && reader.namespaceUri().isEmpty()) {
                item->title = reader.readElementText();
            } else if (item && name == u"description") {
                // Release notes are often HTML: shown as their plain text.
                item->notes = QTextDocumentFragment::fromHtml(reader.readElementText())
                                  .toPlainText()
                                  .trimmed();
            } else if (item && name == u"version" && reader.namespaceUri() == kSparkle) {
                item->version = reader.readElementText().trimmed();
            } else if (item && name == u"shortVersionString" && reader.namespaceUri() == kSparkle) {
                item->shortVersion = reader.readElementText().trimmed();
            } else if (item && name == u"enclosure") {
                const auto attributes = reader.attributes();
                item->downloadUrl
                    = QUrl(attributes.value(QStringLiteral("url")).toString(), QUrl::StrictMode);
                item->signature
                    = attributes.value(kSparkle, QStringLiteral("edSignature")).toString();
                if (item->version.isEmpty())
                    item->version = attributes.value(kSparkle, QStringLiteral("version"))
                                        .toString()
                                        .trimmed();
                if (item->shortVersion.isEmpty())
                    item->shortVersion
                        = attributes.value(kSparkle, QStringLiteral("shortVersionString"))
                              .toString()
                              .trimmed();
            }
        } else if (reader.isEndElement() && reader.name() == u"item" && item) {
            if (item->version.isEmpty())
                qInfo().noquote() << "Update feed: an item without a version is left out";
            else if (item->downloadUrl.scheme() != u"https" || item->downloadUrl.host().isEmpty())
                qInfo().noquote() << "Update feed: version" << item->version
                                  << "is left out, its download address is not https";
            else if (!isWellFormedSignature(item->signature))
                qInfo().noquote() << "Update feed: version" << item->version
                                  << "is left out, it carries no valid signature";
            else
                items.append(*item);
            item.reset();
        }
    }
    if (reader.hasError())
        throw AppcastFormatException(
            "The update feed is not well-formed: " + reader.errorString().toStdString());
    if (!sawChannel)
        throw AppcastFormatException("The update feed has no channel");
    return items;
}

std::optional<AppcastItem> newestUpdate(const QList<AppcastItem> &items, const QString &current)
{
    std::optional<AppcastItem> newest;
    for (const auto &item : items) {
        if (compareVersions(item.version, current) <= 0)
            continue;
        if (!newest || compareVersions(item.version, newest->version) > 0)
            newest = item;
    }
    return newest;
}

QUrl updateFeedUrl(const QUrl &host, BuildStageENUM stage)
{
    QString base = host.toString();
    while (base.endsWith(u'/'))
        base.chop(1);
    return QUrl(base + QStringLiteral("/dist/vexadizeva/") + BuildStage::valueText(stage).toLower()
        + QStringLiteral("/appcast.xml"));
}

QUrl UpdateChecker::configuredFeedHost()
{
    const QString text = QSettings().value(QStringLiteral("update/feedHost")).toString();
    return text.isEmpty() ? QUrl() : QUrl(text, QUrl::StrictMode);
}

UpdateChecker::UpdateChecker(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_network(new QNetworkAccessManager(this))
{
    if (m_options.feedHost.isEmpty())
        m_options.feedHost = configuredFeedHost();
    if (!m_options.isDisabledOnDevice)
        m_options.isDisabledOnDevice = [] {
            auto &device = DeviceManager::instance();
            return device.isInitialized() && device.isAutoUpdateDisabled();
        };
    if (!m_options.feedHost.isEmpty())
        m_feed = updateFeedUrl(m_options.feedHost, m_options.stage);
    m_timer.setInterval(kIntervalSeconds * 1000);
    connect(&m_timer, &QTimer::timeout, this, [this] { startFlow(this, backgroundCheck()); });
    currentChecker() = this;
}

UpdateChecker::~UpdateChecker() = default;

UpdateChecker *UpdateChecker::current()
{
    return currentChecker();
}

bool UpdateChecker::isEnabled() const
{
    return m_options.stage != BuildStageENUM::developer && !m_feed.isEmpty()
        && !m_options.isDisabledOnDevice();
}

void UpdateChecker::start()
{
    if (m_options.stage == BuildStageENUM::developer) {
        qInfo().noquote() << "The update check is off in a developer build";
        return;
    }
    if (m_feed.isEmpty()) {
        qInfo().noquote() << "The update check is off: no feed host is set";
        return;
    }
    if (m_options.isDisabledOnDevice()) {
        qInfo().noquote() << "The update check is off on this device";
        return;
    }
    startFlow(this, backgroundCheck());
    m_timer.start();
}

QCoro::Task<std::optional<AppcastItem>> UpdateChecker::checkNow()
{
    if (!isEnabled())
        co_return std::nullopt;
    // A feed tells what to install: it is read over TLS only (or from this
    // machine, where nothing travels).
    if (m_feed.scheme() != u"https" && !ApiConfig::isSecureEnvironmentUrl(m_feed.toString()))
        throw AppcastFormatException("The update feed is refused: it is not https");
    QNetworkRequest request(m_feed);
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QPointer<QNetworkReply> reply = m_network->get(request);
    co_await qCoro(reply.get()).waitForFinished();
    if (!reply)
        throw AppcastFormatException("The update check was cancelled");
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError)
        throw AppcastFormatException(
            "The update feed could not be read: " + reply->errorString().toStdString());
    if (reply->url().scheme() != m_feed.scheme())
        throw AppcastFormatException("The update feed was redirected away from its scheme");
    const QByteArray body = reply->readAll();
    co_return newestUpdate(parseAppcast(body), m_options.currentVersion);
}

QCoro::Task<> UpdateChecker::backgroundCheck()
{
    QPointer<UpdateChecker> self(this);
    try {
        const auto update = co_await checkNow();
        if (!self || !update || update->version == m_announced)
            co_return;
        m_announced = update->version;
        if (m_announce)
            m_announce(*update);
    } catch (const std::exception &error) {
        qInfo().noquote() << "The update check failed:" << error.what();
    }
}

void UpdateChecker::announceWithBanner(const AppcastItem &item)
{
    QString text = t().updateAvailableText(item.displayVersion());
    if (!item.notes.isEmpty())
        text += QStringLiteral("\n") + item.notes;
    text += QStringLiteral("\n") + t().updateDownloadLinkText(item.downloadUrl.toString());
    GlobalBanner::showInfoBanner(text, 30);
}
