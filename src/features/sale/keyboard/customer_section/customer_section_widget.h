#pragma once
// The customer of the open order above the order table. Without a customer
// it offers the customer search (Ctrl+N there, or the button shown while
// the field has the focus, adds a guest customer); with a customer or a
// guest it shows the customer box, whose Enter opens the customer options
// (edit, remove). The header line carries the guest chip and, with a
// customer, opens the same options. The loyalty line beside it shows the
// customer's points balance. The sale view renders them from the sale state.
//
//   auto *section = new CustomerSectionWidget(sale);
//   section->setFocusProducts([row] { row->focusProductSearch(); });

#include "features/sale/sale_cubit/sale_state.h"

#include <QWidget>

#include <functional>

class CustomerInfoWidget;
class GlobalButtonBody;
class GlobalTypeaheadSearchFieldCustomerWidget;
class KitIconWidget;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class SaleCubit;

// Opens the customer options for the order's customer (the header and the
// customer box both do): edit goes to the order customer dialog (or the
// guest's), remove takes the customer off at once.
void onTapSaleCustomer(QWidget *context, SaleCubit &sale);

class CustomerTableHeaderWidget : public QWidget {
    Q_OBJECT
public:
    explicit CustomerTableHeaderWidget(SaleCubit &sale, QWidget *parent = nullptr);

    void render(const SaleState &state);
    bool isTappable() const { return m_tappable; }
    QWidget *guestChip() const { return m_guestChip; }
    KitIconWidget *editIcon() const { return m_editIcon; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    SaleCubit &m_sale;
    bool m_tappable = false;
    QWidget *m_flexSpace = nullptr;
    QWidget *m_guestChip = nullptr;
    KitIconWidget *m_editIcon = nullptr;
};

// The customer type-ahead of the sale: a customer found by Enter or chosen
// in the search goes onto the order, then the product search has the focus.
// Arrow down, Tab, and Enter on an empty field go to the product search.
class CustomerSearchInputWidget : public QWidget {
    Q_OBJECT
public:
    CustomerSearchInputWidget(
        SaleCubit &sale, std::function<void()> focusProducts, QWidget *parent = nullptr);

    GlobalTypeaheadSearchFieldCustomerWidget *field() const { return m_field; }
    // The field or anything inside it has the focus.
    bool fieldHasFocus() const;
    void focusField();

private:
    GlobalTypeaheadSearchFieldCustomerWidget *m_field = nullptr;
};

// The customer box of the order's customer or guest. Arriving at it (arrow
// up from the input row, Ctrl+K) lands on the box; arrow down goes to the
// product search.
class ActiveCustomerView : public QWidget {
    Q_OBJECT
public:
    ActiveCustomerView(SaleCubit &sale, const OrderAddress &address,
        const std::optional<CustomerContact> &contact, std::function<void()> focusProducts,
        QWidget *parent = nullptr);

    CustomerInfoWidget *info() const { return m_info; }
    void focusCustomer();

private:
    CustomerInfoWidget *m_info = nullptr;
};

// "Available balance: ..." while the points load (or none are loaded),
// "Try again" in red after a failure, the balance once read; the refresh
// button reads them again.
class CustomerLoyaltyPointsWidget : public QWidget {
    Q_OBJECT
public:
    explicit CustomerLoyaltyPointsWidget(SaleCubit &sale, QWidget *parent = nullptr);

    void render(const SaleState &state);
    QString shownText() const { return m_shown; }
    GlobalButtonBody *refreshButton() const { return m_refresh; }

private:
    QHBoxLayout *m_texts = nullptr;
    GlobalButtonBody *m_refresh = nullptr;
    QString m_shown;
};

class CustomerSectionWidget : public QWidget {
    Q_OBJECT
public:
    explicit CustomerSectionWidget(SaleCubit &sale, QWidget *parent = nullptr);
    ~CustomerSectionWidget() override;

    // Where arrow down, Tab and a chosen customer send the focus.
    void setFocusProducts(std::function<void()> focusProducts);
    // The customer box when the order has a customer or guest, else the
    // customer search field.
    void focusSection();

    CustomerTableHeaderWidget *header() const { return m_header; }
    // Null without the customer lookups installed.
    CustomerSearchInputWidget *search() const { return m_search; }
    QWidget *guestButton() const { return m_guestButton; }
    // Null while the order has no customer address.
    ActiveCustomerView *activeView() const { return m_active; }
    // The sale view draws the section with its own state.
    void render(const SaleState &state);

private:
    void refreshGuestButton();
    void focusProducts();

    SaleCubit &m_sale;
    std::function<void()> m_focusProducts;
    CustomerTableHeaderWidget *m_header = nullptr;
    QWidget *m_searchArea = nullptr;
    CustomerSearchInputWidget *m_search = nullptr;
    QWidget *m_guestButton = nullptr;
    QVBoxLayout *m_activeSlot = nullptr;
    ActiveCustomerView *m_active = nullptr;
    std::optional<OrderAddress> m_shownAddress;
    std::optional<CustomerContact> m_shownContact;
};
