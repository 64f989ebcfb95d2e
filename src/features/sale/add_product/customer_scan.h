#pragma once
// A customer card scanned where products are scanned ("cust#..." in any
// case): the customer found by that code goes onto the open order, after a
// question when the order has another customer; the outcome shows in a
// banner. True whenever the text was a customer code, so the caller does
// not look it up as a product.

#include <QCoroTask>
#include <QPointer>

class QWidget;
class SaleCubit;

QCoro::Task<bool> onHandleCustomerScan(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, QString text);
