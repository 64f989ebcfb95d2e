#pragma once
// The small pieces of the open purchase order: the expected delivery date
// of a line (optionally for every line), the date after which its goods
// may be reserved, and the sorting of its lines. The dialogs only answer;
// the caller saves.

#include <QCoroTask>
#include <QDate>
#include <QWidget>

#include <optional>

class GlobalDialog;
class GlobalPopover;
class PurchaseOrderOpenCubit;

struct ChangeExpectedDeliveryDateDialogResult {
    std::optional<QDate> date;
    bool allLines = false;
};

class ChangeExpectedDeliveryDateDialog final : public QObject {
    Q_OBJECT
public:
    // Starts from the given date, else today.
    static GlobalDialog *build(QWidget *context, std::optional<QDate> date);
    static QCoro::Task<std::optional<ChangeExpectedDeliveryDateDialogResult>> open(
        QWidget *context, std::optional<QDate> date);
};

class ChangeReserveAfterDateDialog final : public QObject {
    Q_OBJECT
public:
    // The date is required.
    static GlobalDialog *build(QWidget *context, std::optional<QDate> date);
    static QCoro::Task<std::optional<QDate>> open(QWidget *context, std::optional<QDate> date);
};

// The sort icon of the lines' header; it opens the sorting popover, whose
// choice follows the state and leaves the popover open.
class PurchaseOrderItemSortButtonWidget final : public QWidget {
    Q_OBJECT
public:
    explicit PurchaseOrderItemSortButtonWidget(
        PurchaseOrderOpenCubit *cubit, QWidget *parent = nullptr);
    GlobalPopover *openPopover();

private:
    PurchaseOrderOpenCubit *m_cubit;
};
