#pragma once
// One column of a list or table: a fixed width or a share (flex) of the
// remaining width, and where its content sits. Header and row cells read the
// same constant, so the columns always line up.

#include <Qt>

#include <optional>

// The least width of a share of the remaining width, unless it says otherwise.
inline constexpr int kListColumnLeast = 80;

struct ListColumnConfig {
    std::optional<int> flex = {};
    std::optional<int> width = {}; // logical pixels
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // The least width of a share, where its title needs more than the usual.
    std::optional<int> least = {};

    bool operator==(const ListColumnConfig &) const = default;

    constexpr ListColumnConfig centered() const { return aligned(Qt::AlignCenter); }
    constexpr ListColumnConfig centeredLeft() const
    {
        return aligned(Qt::AlignLeft | Qt::AlignVCenter);
    }
    constexpr ListColumnConfig centeredRight() const
    {
        return aligned(Qt::AlignRight | Qt::AlignVCenter);
    }

private:
    constexpr ListColumnConfig aligned(Qt::Alignment a) const { return { flex, width, a, least }; }
};

constexpr ListColumnConfig columnFlex(int flex)
{
    return { flex, std::nullopt };
}

constexpr ListColumnConfig columnWidth(int width)
{
    return { std::nullopt, width };
}

// The order list.
namespace OrderColumns {
inline constexpr ListColumnConfig store = columnFlex(2);
inline constexpr ListColumnConfig customer = columnFlex(3);
inline constexpr ListColumnConfig reservationInfo = columnFlex(3);
inline constexpr ListColumnConfig orderNumber = columnWidth(100);
inline constexpr ListColumnConfig orderType = columnWidth(90).centered();
inline constexpr ListColumnConfig orderState = columnWidth(100).centered();
inline constexpr ListColumnConfig deliveryState = columnWidth(120).centered();
inline constexpr ListColumnConfig validUntilDate = columnWidth(125);
inline constexpr ListColumnConfig settledDate = columnWidth(120);
inline constexpr ListColumnConfig createdBy = columnWidth(160);
inline constexpr ListColumnConfig total = columnWidth(180).centeredRight();
} // namespace OrderColumns

// The item table of the discount dialog.
namespace DiscountItemsTableColumnConfig {
inline constexpr ListColumnConfig campaign = columnFlex(2);
inline constexpr ListColumnConfig description = columnFlex(3);
inline constexpr ListColumnConfig price = columnWidth(160).centered();
} // namespace DiscountItemsTableColumnConfig
