#pragma once
// Which handling the open order gets, or none: the tenant's handlings are
// loaded once into the sale, the choice starts on the order's handling, and
// saving replaces what the order had. Saving is offered only once the
// handlings are there, so a failed load never takes the order's handling
// away.
//
//   co_await onOpenAddOrderHandlingDialog(this, sale);

#include "data/models/orders/handling_model.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

#include <optional>

class DropdownButtonCore;
class GlobalButtonBody;
class QVBoxLayout;
class SaleCubit;
struct SaleState;

class AddOrderHandlingDialog : public GlobalDialog {
    Q_OBJECT
public:
    explicit AddOrderHandlingDialog(SaleCubit &sale, QWidget *parent = nullptr);
    ~AddOrderHandlingDialog() override;

    std::optional<Handling> choice() const { return m_choice; }
    DropdownButtonCore *dropdown() const { return m_dropdown; }
    GlobalButtonBody *saveButton() const { return m_save; }
    void submit();

private:
    void render(const SaleState &previous, const SaleState &now);
    void rebuildList(const SaleState &state);

    QPointer<SaleCubit> m_sale;
    std::optional<Handling> m_choice;
    bool m_takenOver = false;
    // What the body shows: nothing yet, the working sign, the failure, the content.
    enum class Face { none, loading, failed, shown };
    Face m_face = Face::none;
    QVBoxLayout *m_listSlot = nullptr;
    DropdownButtonCore *m_dropdown = nullptr;
    GlobalButtonBody *m_save = nullptr;
};

// Starts loading the handlings, then shows the dialog; completes when it
// has closed.
QCoro::Task<> onOpenAddOrderHandlingDialog(QPointer<QWidget> context, QPointer<SaleCubit> sale);
