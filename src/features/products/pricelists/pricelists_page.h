#pragma once
// The price lists page of the main menu: the tenant's price lists by name,
// "Create new" (activator+N), rows that open the editor, and the list
// searched again whenever the editor closes. And the creation dialog with
// its checks against the price lists that exist: a name in use is a note,
// an external id in use refuses the form, a name of blanks is no name.
//
//   auto *page = new PricelistsPage(screens);
//   const auto created = co_await PricelistCreateDialog::open(this, prices);

#include "data/models/pricelists/pricelist_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "features/products/pricelists/pricelist_open_dialog.h"
#include "ui/dialogs/create_faces.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/widgets/global_button.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

class PricelistSearchView;

struct PricelistCreateFormData {
    QString name = {}; // as typed
    QString externalId = {}; // as typed

    bool operator==(const PricelistCreateFormData &) const = default;
};

struct PricelistCreateState {
    AsyncState<QList<Pricelist>> initState = {};
    PricelistCreateFormData formData = {};
    // One-shot: any other emission puts it back to idle.
    AsyncState<Pricelist> createPricelistState = {};

    bool operator==(const PricelistCreateState &) const = default;

    // Trimmed on both sides, letter case counts; nothing while the lists load.
    bool hasExistingPricelistWithSameName() const;
    bool hasExistingPricelistWithSameExternalId() const;
    // A name with more than blanks in it.
    bool canSubmit() const { return !formData.name.trimmed().isEmpty(); }
};

class PricelistCreateCubit final : public Cubit<PricelistCreateState> {
    Q_OBJECT
public:
    explicit PricelistCreateCubit(
        PriceRepository &repository, bool startInit = true, QObject *parent = nullptr);

    QCoro::Task<> onInit();
    void onNameChanged(const QString &name);
    void onExternalIdChanged(const QString &externalId);
    // Refused without a name (blanks are none); single-flight.
    QCoro::Task<> onCreatePricelist();

private:
    PriceRepository &m_repository;
    bool m_creating = false;
};

class PricelistCreateDialog final : public GlobalDialog {
    Q_OBJECT
public:
    explicit PricelistCreateDialog(PriceRepository &prices, QWidget *parent = nullptr);
    ~PricelistCreateDialog() override;

    static QCoro::Task<std::optional<Pricelist>> open(QWidget *context, PriceRepository &prices);

    PricelistCreateCubit *cubit() const { return m_cubit; }
    GlobalTextFieldWidget *nameField() const { return m_name; }
    GlobalTextFieldWidget *externalIdField() const { return m_externalId; }
    GlobalButtonBody *createButton() const { return m_submit; }
    void submit();

private:
    void render();

    PricelistCreateCubit *m_cubit;
    CreateDialogFaces m_faces;
    QPointer<GlobalTextFieldWidget> m_name;
    QPointer<GlobalTextFieldWidget> m_externalId;
    QPointer<GlobalButtonBody> m_submit;
};

class PricelistsPage final : public QWidget {
    Q_OBJECT
public:
    explicit PricelistsPage(PricelistScreens screens, QWidget *parent = nullptr);
    PricelistSearchView *view() const { return m_view; }
    void create();

private:
    QCoro::Task<> runCreate();
    QCoro::Task<> runOpen(QString pricelistUid);

    PricelistScreens m_screens;
    PricelistSearchView *m_view;
};
