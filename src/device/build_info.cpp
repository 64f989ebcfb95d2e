#include "device/build_info.h"

#include <QCoreApplication>

#include <array>
#include <stdexcept>

namespace {
constexpr std::array<const char *, 4> kValueTexts
    = { "DEVELOPER", "BETA", "PRODUCTION", "DEVELOPMENT" };
constexpr std::array<const char *, 4> kStageNames
    = { "developer", "beta", "production", "development" };
} // namespace

namespace BuildStage {

QString valueText(BuildStageENUM stage)
{
    return QString::fromLatin1(kValueTexts[size_t(stage)]);
}

BuildStageENUM fromString(const QString &text)
{
    for (size_t i = 0; i < kValueTexts.size(); ++i) {
        if (text == QLatin1StringView(kValueTexts[i]))
            return BuildStageENUM(i);
    }
    throw std::invalid_argument("no build stage named " + text.toStdString());
}

QString capitalised(BuildStageENUM stage)
{
    const QString text = valueText(stage).toLower();
    return text.left(1).toUpper() + text.mid(1);
}

QString toString(BuildStageENUM stage)
{
    return QStringLiteral("BuildStageENUM.") + QString::fromLatin1(kStageNames[size_t(stage)]);
}

} // namespace BuildStage

BuildStageENUM buildStage()
{
    static const BuildStageENUM stage = BuildStage::fromString(QStringLiteral(ZADU_BUILD_STAGE));
    return stage;
}

QString stageSettingsName(BuildStageENUM stage)
{
    const QString name = QCoreApplication::applicationName();
    if (stage == BuildStageENUM::production)
        return name;
    return name + u'-' + BuildStage::valueText(stage).toLower();
}

std::unique_ptr<QSettings> openStageSettings(BuildStageENUM stage)
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
        QCoreApplication::organizationName(), stageSettingsName(stage));
}

ApplicationVersion ApplicationVersion::current()
{
    return { QStringLiteral(ZADU_APP_VERSION), QStringLiteral(ZADU_BUILD_NUMBER) };
}

QString applicationId()
{
    return QStringLiteral(ZADU_APP_ID);
}
