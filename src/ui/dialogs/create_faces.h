#pragma once
// What a create dialog's body shows around the read its form needs: the
// working sign while the read runs, its failure with a retry, then the
// form, each put in place of the one before.
//
//   const auto face = CreateDialogFaces::of(state.initState);
//   if (face == Face::shown && m_faces.face() == Face::shown)
//       return updateForm(); // the form stays, only its hints change
//   m_faces.show(face, state.initState.error, retry, [&] { return buildForm(); });

#include "l10n/localizations.h"
#include "ui/status/global_status_widgets.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <optional>

class CreateDialogFaces {
public:
    enum class Face { none, loading, failed, shown };

    // `setContent`: the dialog's own (it is the dialog's to call);
    // `indicatorSize`: the working sign's; `errorName`: the failure's object name.
    CreateDialogFaces(
        std::function<void(QWidget *)> setContent, int indicatorSize, QString errorName)
        : m_setContent(std::move(setContent))
        , m_indicatorSize(indicatorSize)
        , m_errorName(std::move(errorName))
    {
    }

    template <class Read> static Face of(const Read &read)
    {
        return read.isComplete() ? Face::shown : read.isError() ? Face::failed : Face::loading;
    }

    Face face() const { return m_face; }

    // Puts `face` in place of the one shown; false, changing nothing, when
    // it already shows. `buildForm` makes the form, called only for it.
    bool show(Face face, const std::optional<QString> &error, std::function<void()> onRetry,
        const std::function<QWidget *()> &buildForm)
    {
        if (face == m_face)
            return false;
        m_face = face;
        QWidget *next = nullptr;
        if (face == Face::loading) {
            next = new GlobalWorkingIndicatorWidget(m_indicatorSize);
        } else if (face == Face::failed) {
            next = GlobalErrorWidget::retry(std::move(onRetry), t().somethingWentWrong(),
                { .subtitle = error.value_or(QString()) });
            next->setObjectName(m_errorName);
        } else {
            next = buildForm();
        }
        if (m_shown) {
            m_shown->hide();
            m_shown->deleteLater();
        }
        m_setContent(next);
        m_shown = next;
        return true;
    }

    // The column a create form stacks its fields in, edge to edge.
    static QVBoxLayout *formColumn(QWidget *form, int spacing)
    {
        auto *column = new QVBoxLayout(form);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(spacing);
        return column;
    }

private:
    std::function<void(QWidget *)> m_setContent;
    int m_indicatorSize;
    QString m_errorName;
    Face m_face = Face::none;
    QWidget *m_shown = nullptr;
};
