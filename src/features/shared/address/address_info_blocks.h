#pragma once
// A party's name and address as a left-aligned block of text lines, in the
// two forms the information rows use: the RMA order's ("From" store, "To"
// supplier: the label and the name on one line) and the purchase order's
// (supplier and delivery address: the label above the name, the phone and
// e-mail before the street). A missing street shows "Missing address" in
// the muted colour. Everything is plain text.

#include <QList>
#include <QString>

#include <optional>

class QWidget;

struct AddressInfoLine {
    enum class Kind { label, labelAndName, name, plain, missing };
    Kind kind = Kind::plain;
    QString text = {};
    QString name = {}; // labelAndName only
    bool operator==(const AddressInfoLine &) const = default;
};

struct RmaAddressInfo {
    QString label = {};
    QString name = {};
    QString address = {};
    QString postalCode = {};
    QString city = {};
    std::optional<QString> extraLine = {};
};

struct PurchaseOrderAddressInfo {
    QString label = {};
    QString name = {};
    QString address = {};
    QString postalCode = {};
    QString city = {};
    std::optional<QString> firstExtraLine = {};
    std::optional<QString> secondExtraLine = {};
};

namespace AddressInfoBlocks {
// The lines from top to bottom.
QList<AddressInfoLine> lines(const RmaAddressInfo &info);
QList<AddressInfoLine> lines(const PurchaseOrderAddressInfo &info);
QWidget *block(const RmaAddressInfo &info);
QWidget *block(const PurchaseOrderAddressInfo &info);
} // namespace AddressInfoBlocks
