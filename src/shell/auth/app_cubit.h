#pragma once
// Two application flags: the lab features (kept in the device record) and
// whether the window is visible (the inactivity warning shows only then).

#include "data/support/cubit/cubit.h"

#include <QCoroTask>

struct AppState {
    bool isLabFeaturesEnabled = false;
    bool isAppVisible = true;

    bool operator==(const AppState &) const = default;
};

class AppCubit : public Cubit<AppState> {
    Q_OBJECT
public:
    // The lab-features flag as stored in the device record.
    explicit AppCubit(QObject *parent = nullptr);

    // Negates the stored flag (the record, not the state, is the source),
    // saves it, then emits; a failed save emits nothing and reaches the
    // caller.
    QCoro::Task<> onToggleLabFeatures();
    void onAppVisibilityChanged(bool visible);
    void onAppResumedFromBackground();
};
