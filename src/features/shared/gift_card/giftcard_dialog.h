#pragma once
// Looking up gift cards and store-credit cards: brand, status, balance,
// numbers and validity of each, and for the brand's own gift card a new
// valid-to date. Opened empty, staff choose the card system (when the
// tenant has several), scan or type the number and, for a PayEx gift card,
// its security code; opened with the cards of a paid order, the form is
// hidden and every card is looked up at once under one overlay.
//
//   co_await GiftcardDialog::open(this, giftcards, GiftcardDialogMode::giftcard);
//   co_await GiftcardDialog::open(this, giftcards, GiftcardDialogMode::unknown,
//       order.settlementGiftcardAndStoreCreditCardsMetaData());
//
// The security code is a secret: it goes to the backend only as the
// lookup's "cvc" (masked in the request log with every secret query
// parameter), its field does not show it, and the state forgets it when
// the dialog closes.

#include "data/models/orders/order_model.h"
#include "data/models/settlements/settlement_model.h"
#include "data/models/settlements/settlement_request_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "data/support/session/vivo_dudu.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/display/state_colors.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

#include <QPointer>

#include <functional>
#include <optional>

class GiftcardRepository;
struct DeviceInfo;
class GlobalButtonBody;
class GlobalDateFieldWidget;
class GlobalTextFieldWidget;
class QLabel;
class QVBoxLayout;
class SegmentedRadioButtonsBase;

enum class GiftcardDialogMode { giftcard, storeCredit, unknown };
enum class GiftcardTypeSelectedENUM { zadu, ostrel, payex };

// The card systems the tenant has, in the order offered.
QList<GiftcardTypeSelectedENUM> offeredGiftcardTypes(const DeviceInfo &info);
// The lookup's kind: none for the own gift card.
std::optional<ExtendedGiftcardExtensionCodeENUM> giftcardKindOf(
    std::optional<GiftcardTypeSelectedENUM> type);

// The label over a card's balance, chosen by the first matching rule: not
// activated (inactive, valid-to in year 1), blocked (inactive otherwise),
// expired (active, valid-to before today); else none.
struct GiftcardStatusLabel {
    QString text = {};
    StatePair colors = {};
    bool operator==(const GiftcardStatusLabel &) const = default;
};
std::optional<GiftcardStatusLabel> giftcardStatusLabel(const GiftcardDetails &card);

// What the valid-to editor works on.
struct GiftCardFormData {
    QString cardNumber = {};
    std::optional<QDateTime> validTo = {};
    bool active = false;
    QString note = {};

    bool operator==(const GiftCardFormData &) const = default;

    static GiftCardFormData fromGiftCardDetails(const GiftcardDetails &card);
    GiftCardFormData copyWith(std::optional<QDateTime> validTo) const;
    GiftCardUpdate toGiftCardUpdate() const;
};

struct GiftcardDetailsState {
    QString giftcardNumberQuery = {};
    QString giftcardCvcQuery = {};
    QList<GiftcardMetaData> initialCardsMetaData = {};
    AsyncData<QList<GiftcardDetails>> giftcardDetails = {};
    AsyncData<GiftcardDetails> giftcardUpdate = {};
    std::optional<GiftcardTypeSelectedENUM> selectedGiftcardType = {};

    bool operator==(const GiftcardDetailsState &) const = default;
    bool isPayexGiftcard() const { return selectedGiftcardType == GiftcardTypeSelectedENUM::payex; }
};

class GiftcardDetailsCubit : public Cubit<GiftcardDetailsState> {
    Q_OBJECT
public:
    GiftcardDetailsCubit(GiftcardRepository &repository, QList<GiftcardMetaData> initialCards,
        VivoDudu user, QObject *parent = nullptr);

    // The tenant's default card system; then the given cards, when any.
    QCoro::Task<> onInit();
    void onGiftcardNumberQueryChanged(const QString &text);
    void onGiftcardCvcQueryChanged(const QString &text);
    void onGiftcardTypeChanged(GiftcardTypeSelectedENUM type);
    QCoro::Task<> onQuerySubmitted();
    // Saves the new valid-to date, then looks the shown cards up again.
    QCoro::Task<> onEditValidTo(GiftCardFormData formData);
    // The typed security code and those of the given cards, wiped when the
    // dialog closes.
    void forgetSecurityCodes();

private:
    QCoro::Task<> getGiftcardDetails(QList<GiftcardMetaData> cards);

    GiftcardRepository &m_repository;
    VivoDudu m_user;
};

// One card: brand, status and balance, numbers, validity, edit button.
class GiftcardDetailsCardWidget : public QWidget {
    Q_OBJECT
public:
    GiftcardDetailsCardWidget(const GiftcardDetails &card, bool editAllowed,
        std::function<void()> onEdit, QWidget *parent = nullptr);

    QLabel *statusLabel() const { return m_status; }
    QLabel *balanceLabel() const { return m_balance; }
    GlobalButtonBody *editButton() const { return m_edit; }

    // "kr 1 500,00"
    static QString balanceText(qint64 hundredths);

private:
    QLabel *m_status = nullptr;
    QLabel *m_balance = nullptr;
    GlobalButtonBody *m_edit = nullptr;
};

class GiftCardEditDialog : public GlobalDialog {
    Q_OBJECT
public:
    GiftCardEditDialog(
        GiftcardDetailsCubit *cubit, const GiftcardDetails &card, QWidget *parent = nullptr);

    // The update runs in the gift card dialog; the editor closes at once.
    static QCoro::Task<> open(
        QWidget *context, GiftcardDetailsCubit *cubit, const GiftcardDetails &card);

    GlobalDateFieldWidget *dateField() const { return m_date; }
    const GiftCardFormData &formData() const { return m_formData; }
    void submit();

private:
    QPointer<GiftcardDetailsCubit> m_cubit;
    GiftCardFormData m_formData;
    GlobalDateFieldWidget *m_date = nullptr;
};

class GiftcardDialog : public GlobalDialog {
    Q_OBJECT
public:
    GiftcardDialog(GiftcardRepository &repository, GiftcardDialogMode mode,
        QList<GiftcardMetaData> initialCardsMetaData = {}, QWidget *parent = nullptr);
    ~GiftcardDialog() override;

    static QCoro::Task<> open(QWidget *context, GiftcardRepository &repository,
        GiftcardDialogMode mode, QList<GiftcardMetaData> initialCardsMetaData = {});

    static QString cardTypeText(GiftcardDialogMode mode);

    GiftcardDetailsCubit *cubit() const { return m_cubit; }
    SegmentedRadioButtonsBase *typeSelector() const { return m_selector; }
    GlobalTextFieldWidget *numberField() const { return m_number; }
    GlobalTextFieldWidget *cvcField() const { return m_cvc; }
    GlobalButtonBody *getButton() const { return m_get; }
    QList<GiftcardDetailsCardWidget *> cards() const { return m_cards; }

    void onSubmitted();

private:
    void render(const GiftcardDetailsState &state);
    void onStateChanged(const GiftcardDetailsState &previous, const GiftcardDetailsState &current);
    void showOverlay(bool show, std::optional<QString> text = std::nullopt);

    GiftcardDetailsCubit *m_cubit = nullptr;
    bool m_showForm = true;
    SegmentedRadioButtonsBase *m_selector = nullptr;
    GlobalTextFieldWidget *m_number = nullptr;
    QWidget *m_cvcRow = nullptr;
    GlobalTextFieldWidget *m_cvc = nullptr;
    GlobalButtonBody *m_get = nullptr;
    QWidget *m_working = nullptr;
    QWidget *m_cardArea = nullptr;
    QVBoxLayout *m_cardList = nullptr;
    QList<GiftcardDetailsCardWidget *> m_cards;
    std::optional<QList<GiftcardDetails>> m_shownCards;
    bool m_shownEditAllowed = false;
    bool m_overlayShown = false;
};
