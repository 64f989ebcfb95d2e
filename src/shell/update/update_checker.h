#pragma once
// Self-update, announce only: the appcast feed of the build's release stage
// is read over HTTPS (hourly, and at once at start-up), and when it offers a
// version newer than the running one the user is told, with its notes and
// download link. Nothing is downloaded or run: installing is the user's
// step, from the page the link opens. The feed host is a setting
// ("update/feedHost"); without it the check is off and says so in the log.
// No check runs in a developer-stage build or while the marker file
// "disable_auto_update" exists.
//
// A feed is believed only when its Ed25519 signature (feed_signature.h)
// verifies against the public key of the setting "update/publicKey";
// without a key nothing is announced, and the log says why once. The feed
// and its signature are read with a transfer timeout and a size cap, and
// every address on the way, after each redirect, must be HTTPS (or this
// machine).

#include "device/build_info.h"

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <optional>
#include <stdexcept>

class QNetworkAccessManager;

struct AppcastItem {
    QString title;
    QString version; // sparkle:version (or the enclosure's), compared
    QString shortVersion; // sparkle:shortVersionString, shown when present
    QString notes; // the description, as plain text
    QUrl downloadUrl;
    QString signature; // sparkle:edSignature of the enclosure

    QString displayVersion() const { return shortVersion.isEmpty() ? version : shortVersion; }
    bool operator==(const AppcastItem &) const = default;
};

class AppcastFormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every item of the feed with a version, an HTTPS download address and a
// well-formed signature, in feed order; items failing those are left out.
// Throws AppcastFormatException when the text is not an RSS feed.
QList<AppcastItem> parseAppcast(const QByteArray &xml);
// Semantic versions by precedence: "2.10.0" after "2.9.1", missing minor or
// patch parts count 0, a pre-release before its release, pre-release fields
// one by one with numbers inside a field compared as numbers ("rc10" after
// "rc9"), build metadata ("+...") ignored. None when either cannot be read.
std::optional<int> compareVersions(const QString &a, const QString &b);
// The newest item newer than current, or none; an item whose version cannot
// be read is never newer, and nothing is newer than an unreadable current.
std::optional<AppcastItem> newestUpdate(const QList<AppcastItem> &items, const QString &current);
// host + "/dist/vexadizeva/" + the stage in lower case + "/appcast.xml".
QUrl updateFeedUrl(const QUrl &host, BuildStageENUM stage);

class UpdateChecker : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalSeconds = 3600;
    static constexpr int kTimeoutMs = 20000;
    static constexpr qsizetype kMaxFeedBytes = 1024 * 1024;

    struct Options {
        QUrl feedHost; // the setting when empty
        QByteArray publicKey; // Base64 of the Ed25519 key; the setting when empty
        int timeoutMs = kTimeoutMs; // without a byte arriving
        BuildStageENUM stage = buildStage();
        QString currentVersion = ApplicationVersion::current().version;
        // DeviceManager's marker-file test when unset.
        std::function<bool()> isDisabledOnDevice = {};
    };

    explicit UpdateChecker(Options options, QObject *parent = nullptr);
    ~UpdateChecker() override;

    // The setting "update/feedHost", or none.
    static QUrl configuredFeedHost();
    // The setting "update/publicKey", or empty.
    static QByteArray configuredPublicKey();
    // What a feed may be read from, also after a redirect: HTTPS, or plain
    // HTTP to this machine.
    static bool isAllowedFeedUrl(const QUrl &url);
    // The checker made last that still exists (start-up makes the one of
    // the process), for the settings dialog's immediate check; none before.
    static UpdateChecker *current();

    // Whether this build on this device checks at all.
    bool isEnabled() const;
    QUrl feedUrl() const { return m_feed; }
    // Starts the background check now and then every hour; does nothing
    // when not enabled.
    void start();
    bool isScheduled() const { return m_timer.isActive(); }

    // One check: the newest update, or none. Throws for an unreachable or
    // refused feed (plain HTTP to another machine, a redirect to one, too
    // slow, too large), for a missing public key or a signature that does
    // not verify, and for a malformed feed.
    QCoro::Task<std::optional<AppcastItem>> checkNow();

    // How the user hears of an update: an info banner unless replaced.
    void setAnnouncer(std::function<void(const AppcastItem &)> announce)
    {
        m_announce = std::move(announce);
    }
    static void announceWithBanner(const AppcastItem &item);

private:
    QCoro::Task<> backgroundCheck();

    Options m_options;
    QUrl m_feed;
    QTimer m_timer;
    QNetworkAccessManager *m_network;
    std::function<void(const AppcastItem &)> m_announce = announceWithBanner;
    QString m_announced; // the version already announced
};
