#pragma once
// The editor's small dialogs, each over the editor's own state holder:
// one new price for the marked prices, one from date and time of day for
// them (both only record pending edits), and the rename of the price list,
// which saves at once and closes when the save is done.
//
//   co_await PricelistOpenSetPriceOfSelectedDialog::open(this, editor, marked);

#include "features/products/pricelists/pricelist_open_cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

class GlobalAmountTextFieldWidget;
class GlobalButtonBody;
class GlobalDateFieldWidget;
class GlobalTextFieldWidget;
class GlobalTimeFormFieldWidget;

class PricelistOpenSetPriceOfSelectedDialog final : public GlobalDialog {
    Q_OBJECT
public:
    PricelistOpenSetPriceOfSelectedDialog(
        PricelistOpenCubit *editor, QList<PricelistPrice> prices, QWidget *parent = nullptr);
    static QCoro::Task<> open(
        QWidget *context, PricelistOpenCubit *editor, QList<PricelistPrice> prices);

    GlobalAmountTextFieldWidget *field() const { return m_field; }
    GlobalButtonBody *submitButton() const { return m_submit; }
    void submit();

private:
    QPointer<PricelistOpenCubit> m_editor;
    QList<PricelistPrice> m_prices;
    GlobalAmountTextFieldWidget *m_field;
    GlobalButtonBody *m_submit;
};

class PricelistOpenSetFromDateOfSelectedDialog final : public GlobalDialog {
    Q_OBJECT
public:
    PricelistOpenSetFromDateOfSelectedDialog(
        PricelistOpenCubit *editor, QList<PricelistPrice> prices, QWidget *parent = nullptr);
    static QCoro::Task<> open(
        QWidget *context, PricelistOpenCubit *editor, QList<PricelistPrice> prices);

    GlobalDateFieldWidget *dateField() const { return m_date; }
    GlobalTimeFormFieldWidget *timeField() const { return m_time; }
    GlobalButtonBody *submitButton() const { return m_submit; }
    void submit();

private:
    QPointer<PricelistOpenCubit> m_editor;
    QList<PricelistPrice> m_prices;
    std::optional<QDate> m_chosenDate;
    QTime m_chosenTime { 0, 0 };
    GlobalDateFieldWidget *m_date;
    GlobalTimeFormFieldWidget *m_time;
    GlobalButtonBody *m_submit;
};

class PricelistOpenEditNameDialog final : public GlobalDialog {
    Q_OBJECT
public:
    explicit PricelistOpenEditNameDialog(PricelistOpenCubit *editor, QWidget *parent = nullptr);
    static QCoro::Task<> open(QWidget *context, PricelistOpenCubit *editor);

    GlobalTextFieldWidget *field() const { return m_field; }
    GlobalButtonBody *submitButton() const { return m_submit; }
    void submit();

private:
    bool changed() const;

    QPointer<PricelistOpenCubit> m_editor;
    QString m_initialName;
    GlobalTextFieldWidget *m_field;
    GlobalButtonBody *m_submit;
};
