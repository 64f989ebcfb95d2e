#pragma once
// The interface size factor: 1.3 while the current device link is in touch
// mode, else 1.0. Components multiply their fixed sizes by it.

#include <QObject>

class AppSizesScaler : public QObject {
    Q_OBJECT
public:
    static AppSizesScaler &instance();

    double factor() const { return m_factor; }
    void setFactor(double factor);
    double scaled(double size) const { return size * m_factor; }

    static constexpr double kTouchFactor = 1.3;

Q_SIGNALS:
    void factorChanged(double factor);

private:
    AppSizesScaler() = default;
    double m_factor = 1.0;
};
