#pragma once
// What the build fixes for the whole process: the release channel, the
// application's version and build number, and the id it presents to the
// backend when linking a device or renewing its token.

#include <QSettings>
#include <QString>

#include <memory>

// The release channel the application was built for.
enum class BuildStageENUM { developer, beta, production, development };

namespace BuildStage {
// "DEVELOPER", "BETA", "PRODUCTION", "DEVELOPMENT".
QString valueText(BuildStageENUM stage);
// The first member whose value text equals text; throws std::invalid_argument
// for any other text.
BuildStageENUM fromString(const QString &text);
// "Beta" for the beta build: first letter upper case, the rest lower case.
QString capitalised(BuildStageENUM stage);
// "BuildStageENUM.beta".
QString toString(BuildStageENUM stage);
} // namespace BuildStage

// The build's stage, read once from the build setting.
BuildStageENUM buildStage();

// The name of a stage's settings file: the application's name for
// production, the file tills have always kept, and for any other stage that
// name, a dash and the stage in lower case ("zadu-dizeva-developer"), so a
// developer or beta build beside a till's keeps links of its own, as its
// keychain service and data folder are its own.
QString stageSettingsName(BuildStageENUM stage);
// The application's settings file of the stage (the organisation's folder
// of the user's settings, in the host's native form).
std::unique_ptr<QSettings> openStageSettings(BuildStageENUM stage = buildStage());

struct ApplicationVersion {
    QString version;
    QString buildNumber;

    static ApplicationVersion current();
};

// The application id: a constant UUID text, a setting of the build.
QString applicationId();
