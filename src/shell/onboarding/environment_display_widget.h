#pragma once
// The label of a device link's backend kind: "Production" in the theme's
// primary colour, "Stage", "Developer" and "Unknown" in orange, so that a
// device on a test backend stands out. It takes no room for an environment
// its owner does not list (the application bar lists only stage and
// developer).

#include "device/device_data.h"

#include <QList>
#include <QWidget>

class EnvironmentDisplayWidget : public QWidget {
    Q_OBJECT
public:
    EnvironmentDisplayWidget(EnvironmentENUM environment, QList<EnvironmentENUM> shownEnvironments,
        QWidget *parent = nullptr);

    // The fixed English word; not from the catalogue.
    static QString label(EnvironmentENUM environment);
    static QColor color(EnvironmentENUM environment);
    bool isShown() const { return m_shown; }
    EnvironmentENUM environment() const { return m_environment; }
    // For a label that follows the current link (the application bar's).
    void setEnvironment(EnvironmentENUM environment);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void apply();

    EnvironmentENUM m_environment;
    QList<EnvironmentENUM> m_shownEnvironments;
    bool m_shown = false;
};
