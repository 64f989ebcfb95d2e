/*
 * Downloads an update feed and its detached signature, verifies them, picks the newest item above
 * the running version and announces it. start() runs one background check at once and then one at
 * each timer tick, each going through checkNow(). Failures travel as exceptions to
 * backgroundCheck(), which logs them, while a direct caller of checkNow() has to handle them
 * itself. The checker can be destroyed while a download is awaited, so the coroutines test a
 * guarded pointer before they touch members again.
 */
#include "shell/update/update_checker.h"

#include "api/http/bounded_body.h"
#include "data/support/flows/start_flow.h"
#include "device/api_config.h"
#include "device/build_info.h"
#include "device/device_manager.h"
#include "l10n/localizations.h"
#include "shell/update/feed_signature.h"
#include "ui/banner/global_banner.h"

#include <QCoroNetworkReply>
#include <QDebug>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>

#include <array>
#include <memory>

Q_LOGGING_CATEGORY(lcUpdateChecker, "zadu.shell.update", QtInfoMsg)

namespace {

// An XML namespace name, compared as text with what the reader reports, so the prefix a feed
// chooses for it does not matter.
const QString kSparkle = QStringLiteral("http://www.andymatuschak.org/xml-namespaces/sparkle");
// An Ed25519 signature is 64 bytes.
constexpr int kSignatureSize = 64;

// Tests the form only: strict Base64 that decodes to the right length. It does not check the
// signature against a key or a download.
bool isWellFormedSignature(const QString &text)
{
    const auto decoded
        = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded && decoded.decoded.size() == kSignatureSize;
}

// Core parts that the text leaves out stay 0, so "2.1" equals "2.1.0". Build fields are checked by
// the parser but not kept, so they have no say in the order.
struct SemanticVersion {
    std::array<quint64, 3> core {};
    QStringList preRelease;
};

bool isNumber(QStringView text)
{
    // Eighteen digits always fit into a quint64, so the later toULongLong() cannot overflow.
    if (text.isEmpty() || text.size() > 18)
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

bool isIdentifier(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'-'))
            return false;
    }
    return true;
}

// "MAJOR[.MINOR[.PATCH]][-PRE.RELEASE][+BUILD]", or none.
std::optional<SemanticVersion> parseSemanticVersion(const QString &version)
{
    QStringView text = QStringView(version).trimmed();
    // The build part is cut off before the dash is looked for, because it may contain dashes
    // itself: "1.2.3+a-b" has no pre-release.
    const qsizetype plus = text.indexOf(u'+');
    if (plus >= 0) {
        for (const QStringView field : text.mid(plus + 1).split(u'.')) {
            if (!isIdentifier(field))
                return std::nullopt;
        }
        text = text.left(plus);
    }
    SemanticVersion parsed;
    // Only the first dash separates: "1.0-rc-1" gives the core 1.0 and the single field "rc-1". An
    // empty field, as in "1.0-a..b", makes the whole version invalid.
    const qsizetype dash = text.indexOf(u'-');
    if (dash >= 0) {
        for (const QStringView field : text.mid(dash + 1).split(u'.')) {
            if (!isIdentifier(field))
                return std::nullopt;
            parsed.preRelease << field.toString();
        }
        text = text.left(dash);
    }
    const QList<QStringView> parts = text.split(u'.');
    if (parts.size() > 3)
        return std::nullopt;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (!isNumber(parts.at(i)))
            return std::nullopt;
        parsed.core[size_t(i)] = parts.at(i).toULongLong();
    }
    return parsed;
}

int sign(qint64 value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

// Runs of digits compare as numbers, other runs as text, a number before
// text: "rc9" before "rc10", "alpha" before "beta".
int compareField(const QString &a, const QString &b)
{
    // Both texts are walked run by run, a run being a stretch of digits or of other characters.
    // The first run that differs decides.
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const bool digitA = a.at(i).isDigit();
        const bool digitB = b.at(j).isDigit();
        if (digitA != digitB)
            return digitA ? -1 : 1;
        qsizetype endA = i;
        qsizetype endB = j;
        while (endA < a.size() && a.at(endA).isDigit() == digitA)
            ++endA;
        while (endB < b.size() && b.at(endB).isDigit() == digitB)
            ++endB;
        const QStringView runA = QStringView(a).mid(i, endA - i);
        const QStringView runB = QStringView(b).mid(j, endB - j);
        int order = 0;
        if (digitA) {
            QStringView x = runA;
            QStringView y = runB;
            // Without leading zeros the longer number is the larger one, so runs of any length
            // compare without conversion or overflow: "9" against "10" gives 1 - 2, hence -1, and
            // "007" equals "7".
            while (x.size() > 1 && x.front() == u'0')
                x = x.mid(1);
            while (y.size() > 1 && y.front() == u'0')
                y = y.mid(1);
            order = x.size() != y.size() ? sign(x.size() - y.size()) : sign(x.compare(y));
        } else {
            order = sign(runA.compare(runB));
        }
        if (order != 0)
            return order;
        i = endA;
        j = endB;
    }
    // One text is used up here, and the one with characters left comes later: "rc" against "rc1"
    // gives 0 - 1, hence -1. Each rest is counted from its own position, so "rc07" and "rc7" come
    // out equal.
    return sign((a.size() - i) - (b.size() - j));
}

// One GET of at most UpdateChecker::kMaxFeedBytes, given up after timeoutMs
// without progress; each redirect target must pass the feed address rule
// before it is followed, and so must the final address.
QCoro::Task<QByteArray> readBounded(QNetworkAccessManager *network, QUrl url, int timeoutMs)
{
    QNetworkRequest request(url);
    // Under this policy the reply waits at a redirect until redirectAllowed() is emitted, which
    // gives the handler below its chance to refuse the target.
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(timeoutMs);
    // The network manager owns the reply, so destroying the checker during the wait destroys the
    // reply too. The QPointer shows that after the wait.
    QPointer<QNetworkReply> reply = network->get(request);
    // Shared between the handler and this coroutine, so that the reason for an abort is still
    // known when the wait ends.
    auto refusal = std::make_shared<QString>();
    QNetworkReply *raw = reply.get();
    QObject::connect(raw, &QNetworkReply::redirected, raw, [raw, refusal](const QUrl &target) {
        if (UpdateChecker::isAllowedFeedUrl(target)) {
            Q_EMIT raw->redirectAllowed();
            return;
        }
        *refusal = QStringLiteral("redirected to an address that is not https");
        raw->abort();
    });
    const auto body = BoundedBody::take(raw, UpdateChecker::kMaxFeedBytes);
    co_await qCoro(raw).waitForFinished();
    if (!reply)
        throw AppcastFormatException("The update check was cancelled");
    reply->deleteLater();
    if (body->cutOff)
        throw AppcastFormatException("The update feed is refused: it is larger than "
            + std::to_string(UpdateChecker::kMaxFeedBytes) + " bytes");
    // Tested before the reply's own error: abort() ends the reply with OperationCanceledError, the
    // same code as a transfer timeout, and a refused redirect would otherwise be reported as timed
    // out.
    if (!refusal->isEmpty())
        throw AppcastFormatException("The update feed is refused: " + refusal->toStdString());
    if (reply->error() == QNetworkReply::OperationCanceledError)
        throw AppcastFormatException("The update feed could not be read: it timed out");
    if (reply->error() != QNetworkReply::NoError)
        throw AppcastFormatException(
            "The update feed could not be read: " + reply->errorString().toStdString());
    if (!UpdateChecker::isAllowedFeedUrl(reply->url()))
        throw AppcastFormatException(
            "The update feed is refused: it came from an address that is not https");
    co_return body->bytes;
}

QPointer<UpdateChecker> &currentChecker()
{
    // Holds the checker built last and turns null by itself when that one is destroyed, so
    // current() does not return a dangling pointer.
    static QPointer<UpdateChecker> checker;
    return checker;
}

} // namespace

// Gives -1, 0 or 1, or none when either text is not a version. "1.2" and "1.2.0" compare as 0, and
// "1.2.0-rc10" against "1.2.0" as -1.
std::optional<int> compareVersions(const QString &a, const QString &b)
{
    const auto x = parseSemanticVersion(a);
    const auto y = parseSemanticVersion(b);
    if (!x || !y)
        return std::nullopt;
    for (size_t i = 0; i < 3; ++i) {
        if (x->core[i] != y->core[i])
            return x->core[i] < y->core[i] ? -1 : 1;
    }
    // A pre-release comes before its release.
    if (x->preRelease.isEmpty() != y->preRelease.isEmpty())
        return x->preRelease.isEmpty() ? 1 : -1;
    // Shared fields decide first, and a result of 0 lets the loop go on. If they are all equal,
    // the version with more fields is later: "1.0-beta" comes before "1.0-beta.1".
    for (qsizetype i = 0; i < std::min(x->preRelease.size(), y->preRelease.size()); ++i) {
        if (const int order = compareField(x->preRelease.at(i), y->preRelease.at(i)))
            return order;
    }
    return sign(x->preRelease.size() - y->preRelease.size());
}

QList<AppcastItem> parseAppcast(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    QList<AppcastItem> items;
    bool sawChannel = false;
    // Set only between the start and the end of an item element, which keeps the channel's own
    // title and description out of the items.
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
                // A child element inside the title raises a reader error, which ends the loop and
                // refuses the whole feed below.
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
                // The attributes only fill gaps. An element of the same meaning wins in either
                // order, since it overwrites the value when it follows the enclosure.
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
            // An unusable item is logged and dropped by itself; the other items of the feed still
            // count.
            if (item->version.isEmpty())
                qCInfo(lcUpdateChecker).noquote()
                    << "Update feed: an item without a version is left out";
            else if (item->downloadUrl.scheme() != u"https" || item->downloadUrl.host().isEmpty())
                qCInfo(lcUpdateChecker).noquote()
                    << "Update feed: version" << item->version
                    << "is left out, its download address is not https";
            else if (!isWellFormedSignature(item->signature))
                qCInfo(lcUpdateChecker).noquote() << "Update feed: version" << item->version
                                                  << "is left out, it carries no valid signature";
            else
                items.append(*item);
            item.reset();
        }
    }
    // An error also ends the loop, so it has to be told apart from the normal end here. The items
    // read before it are discarded with the exception.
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
        // A version that cannot be compared counts as not newer, so an unreadable current version
        // yields no update at all.
        if (compareVersions(item.version, current).value_or(0) <= 0)
            continue;
        // On equal versions the item listed first stays. With 1.2.0 running and 1.3.0-rc1, 1.1.0
        // and 1.3.0 in the feed, rc1 is taken first, 1.1.0 is passed over and 1.3.0 replaces rc1.
        if (!newest || compareVersions(item.version, newest->version).value_or(0) > 0)
            newest = item;
    }
    return newest;
}

QUrl updateFeedUrl(const QUrl &host, BuildStageENUM stage)
{
    QString base = host.toString();
    // Removes trailing slashes so that the joined path does not begin with a double one.
    while (base.endsWith(u'/'))
        base.chop(1);
    return QUrl(base + QStringLiteral("/dist/vexadizeva/") + BuildStage::valueText(stage).toLower()
        + QStringLiteral("/appcast.xml"));
}

QUrl UpdateChecker::configuredFeedHost()
{
    const QString text = openStageSettings()->value(QStringLiteral("update/feedHost")).toString();
    return text.isEmpty() ? QUrl() : QUrl(text, QUrl::StrictMode);
}

QByteArray UpdateChecker::configuredPublicKey()
{
    return openStageSettings()
        ->value(QStringLiteral("update/publicKey"))
        .toString()
        .trimmed()
        .toLatin1();
}

// The one address rule for the configured feed, each redirect target and the address that finally
// answered.
bool UpdateChecker::isAllowedFeedUrl(const QUrl &url)
{
    return ApiConfig::isSecureEnvironmentUrl(url.toString());
}

UpdateChecker::UpdateChecker(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_network(new QNetworkAccessManager(this))
{
    // Settings are read only for what the caller left empty, so explicit options take precedence.
    if (m_options.feedHost.isEmpty())
        m_options.feedHost = configuredFeedHost();
    if (m_options.publicKey.isEmpty())
        m_options.publicKey = configuredPublicKey();
    // isEnabled() and start() call this function without testing it, so it must be set by the end
    // of construction. The default reports "not disabled" until the device manager is initialized.
    if (!m_options.isDisabledOnDevice)
        m_options.isDisabledOnDevice = [] {
            auto &device = DeviceManager::instance();
            return device.isInitialized() && device.isAutoUpdateDisabled();
        };
    // Without a host the feed address stays empty, and that is what later marks the check as off.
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
    // A missing public key is not tested here: checkNow() treats it as an error, not as a disabled
    // check.
    return m_options.stage != BuildStageENUM::developer && !m_feed.isEmpty()
        && !m_options.isDisabledOnDevice();
}

// Repeats the tests of isEnabled() one by one so that the log can name the reason. After an early
// return the timer is not running, so a later change of settings has no effect on it by itself.
void UpdateChecker::start()
{
    if (m_options.stage == BuildStageENUM::developer) {
        qCInfo(lcUpdateChecker).noquote() << "The update check is off in a developer build";
        return;
    }
    if (m_feed.isEmpty()) {
        qCInfo(lcUpdateChecker).noquote() << "The update check is off: no feed host is set";
        return;
    }
    if (m_options.isDisabledOnDevice()) {
        qCInfo(lcUpdateChecker).noquote() << "The update check is off on this device";
        return;
    }
    if (m_options.publicKey.isEmpty()) {
        qCInfo(lcUpdateChecker).noquote()
            << "The update check announces nothing: no public key is set"
            << "(update/publicKey), so no feed can be verified";
        return;
    }
    // The timer first fires after a full interval, so the first check is started by hand.
    startFlow(this, backgroundCheck());
    m_timer.start();
}

// An empty result means either that checking is off or that nothing newer was found. Each refusal
// or failed download is thrown.
QCoro::Task<std::optional<AppcastItem>> UpdateChecker::checkNow()
{
    if (!isEnabled())
        co_return std::nullopt;
    // A feed tells what to install: it is read over TLS only (or from this
    // machine, where nothing travels).
    if (!isAllowedFeedUrl(m_feed))
        throw AppcastFormatException("The update feed is refused: it is not https");
    if (m_options.publicKey.isEmpty())
        throw AppcastFormatException(
            "The update feed cannot be verified: no public key is set (update/publicKey)");
    // The addresses are worked out before the first wait. After each wait this pointer is tested
    // before m_network or m_options is used again.
    QPointer<UpdateChecker> self(this);
    const QUrl feedUrl = m_feed;
    QUrl signatureUrl = m_feed;
    // The suffix goes onto the path, not the end of the address, so a query would stay behind it:
    // "appcast.xml" becomes "appcast.xml.sig".
    signatureUrl.setPath(m_feed.path() + QStringLiteral(".sig"));
    const QByteArray feed = co_await readBounded(m_network, feedUrl, m_options.timeoutMs);
    if (!self)
        throw AppcastFormatException("The update check was cancelled");
    const QByteArray signature = co_await readBounded(m_network, signatureUrl, m_options.timeoutMs);
    if (!self)
        throw AppcastFormatException("The update check was cancelled");
    // The signature covers the raw bytes, so it is checked before the feed is parsed, and nothing
    // from an unverified feed gets as far as the items.
    if (!verifyFeedSignature(feed, signature, m_options.publicKey))
        throw AppcastFormatException("The update feed's signature does not verify");
    co_return newestUpdate(parseAppcast(feed), m_options.currentVersion);
}

QCoro::Task<> UpdateChecker::backgroundCheck()
{
    QPointer<UpdateChecker> self(this);
    try {
        const auto update = co_await checkNow();
        // The same version is announced once per checker: after 1.3.0 a later tick that finds
        // 1.3.0 again stays silent, while 1.4.0 is announced. The pointer is tested first because
        // m_announced belongs to the checker.
        if (!self || !update || update->version == m_announced)
            co_return;
        // Recorded before the callback runs, so a callback that throws is not called again for
        // this version at the next tick.
        m_announced = update->version;
        if (m_announce)
            m_announce(*update);
    } catch (const std::exception &error) {
        // Uses no member, because the checker may already be gone when a cancelled check ends up
        // here.
        qCInfo(lcUpdateChecker).noquote() << "The update check failed:" << error.what();
    }
}

void UpdateChecker::announceWithBanner(const AppcastItem &item)
{
    QString text = t().updateAvailableText(item.displayVersion());
    // An item without notes gets no empty line between the version and the download link.
    if (!item.notes.isEmpty())
        text += QStringLiteral("\n") + item.notes;
    text += QStringLiteral("\n") + t().updateDownloadLinkText(item.downloadUrl.toString());
    GlobalBanner::showInfoBanner(text, 30);
}
