#pragma once
// What the build fixes for the whole process: the release channel, the
// application's version and build number, and the id it presents to the
// backend when linking a device or renewing its token.

#include <QString>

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

struct ApplicationVersion {
    QString version;
    QString buildNumber;

    static ApplicationVersion current();
};

// The application id: a constant UUID text, a setting of the build.
QString applicationId();
