/*
 * Draws icons as text: a constant table ties each KitIcon to its Material name and its character
 * in the icon font, and the enum value is the row index. Pixmaps, QIcons and the widget all end in
 * paintKitIcon, so size, centring and the missing-font case are settled there. The font family
 * comes from kit_fonts, so loadKitFonts() has to run before the first painting; until then icons
 * come out blank. Pixmaps and QIcons keep the colour they were drawn with, while the widget works
 * out its colour and size anew at each paint.
 */
#include "ui/icons/kit_icons.h"

#include "device/app_sizes_scaler.h"
#include "ui/icons/kit_fonts.h"
#include "ui/theme/app_theme.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// Code points of Debian's fonts-material-design-icons-iconfont (its
// scss/_variables.scss lists them by name).
constexpr std::array kTable {
    KitIconEntry { KitIcon::add, "add", 0xe145 },
    KitIconEntry { KitIcon::addCircleOutline, "add_circle_outline", 0xe148 },
    KitIconEntry { KitIcon::arrowBack, "arrow_back", 0xe5c4 },
    KitIconEntry { KitIcon::arrowDownward, "arrow_downward", 0xe5db },
    KitIconEntry { KitIcon::arrowDropDown, "arrow_drop_down", 0xe5c5 },
    KitIconEntry { KitIcon::arrowForward, "arrow_forward", 0xe5c8 },
    KitIconEntry { KitIcon::arrowUpward, "arrow_upward", 0xe5d8 },
    KitIconEntry { KitIcon::assignmentTurnedIn, "assignment_turned_in", 0xe862 },
    KitIconEntry { KitIcon::backspace, "backspace", 0xe14a },
    KitIconEntry { KitIcon::build, "build", 0xe869 },
    KitIconEntry { KitIcon::business, "business", 0xe0af },
    KitIconEntry { KitIcon::calendarMonth, "calendar_month", 0xebcc },
    KitIconEntry { KitIcon::calendarToday, "calendar_today", 0xe935 },
    KitIconEntry { KitIcon::campaign, "campaign", 0xef49 },
    KitIconEntry { KitIcon::cancel, "cancel", 0xe5c9 },
    KitIconEntry { KitIcon::cardGiftcard, "card_giftcard", 0xe8f6 },
    KitIconEntry { KitIcon::category, "category", 0xe574 },
    KitIconEntry { KitIcon::changeCircle, "change_circle", 0xe2e7 },
    KitIconEntry { KitIcon::check, "check", 0xe5ca },
    KitIconEntry { KitIcon::checkCircle, "check_circle", 0xe86c },
    KitIconEntry { KitIcon::chevronLeft, "chevron_left", 0xe5cb },
    KitIconEntry { KitIcon::chevronRight, "chevron_right", 0xe5cc },
    KitIconEntry { KitIcon::clear, "clear", 0xe14c },
    KitIconEntry { KitIcon::close, "close", 0xe5cd },
    KitIconEntry { KitIcon::cloud, "cloud", 0xe2bd },
    KitIconEntry { KitIcon::cloudOff, "cloud_off", 0xe2c1 },
    KitIconEntry { KitIcon::code, "code", 0xe86f },
    KitIconEntry { KitIcon::contentCopy, "content_copy", 0xe14d },
    KitIconEntry { KitIcon::creditCard, "credit_card", 0xe870 },
    KitIconEntry { KitIcon::currencyExchange, "currency_exchange", 0xeb70 },
    KitIconEntry { KitIcon::delete_, "delete", 0xe872 },
    KitIconEntry { KitIcon::deleteOutline, "delete_outline", 0xe92e },
    KitIconEntry { KitIcon::done, "done", 0xe876 },
    KitIconEntry { KitIcon::download, "download", 0xf090 },
    KitIconEntry { KitIcon::edit, "edit", 0xe3c9 },
    KitIconEntry { KitIcon::email, "email", 0xe0be },
    KitIconEntry { KitIcon::error, "error", 0xe000 },
    KitIconEntry { KitIcon::errorOutline, "error_outline", 0xe001 },
    KitIconEntry { KitIcon::expandLess, "expand_less", 0xe5ce },
    KitIconEntry { KitIcon::expandMore, "expand_more", 0xe5cf },
    KitIconEntry { KitIcon::face, "face", 0xe87c },
    KitIconEntry { KitIcon::folder, "folder", 0xe2c7 },
    KitIconEntry { KitIcon::history, "history", 0xe889 },
    KitIconEntry { KitIcon::hourglassEmpty, "hourglass_empty", 0xe88b },
    KitIconEntry { KitIcon::image, "image", 0xe3f4 },
    KitIconEntry { KitIcon::imageNotSupported, "image_not_supported", 0xf116 },
    KitIconEntry { KitIcon::info, "info", 0xe88e },
    KitIconEntry { KitIcon::infoOutline, "info_outline", 0xe88f },
    KitIconEntry { KitIcon::inventory2, "inventory_2", 0xe1a1 },
    KitIconEntry { KitIcon::keyboard, "keyboard", 0xe312 },
    KitIconEntry { KitIcon::keyboardReturn, "keyboard_return", 0xe31b },
    KitIconEntry { KitIcon::link, "link", 0xe157 },
    KitIconEntry { KitIcon::list, "list", 0xe896 },
    KitIconEntry { KitIcon::localOffer, "local_offer", 0xe54e },
    KitIconEntry { KitIcon::localShipping, "local_shipping", 0xe558 },
    KitIconEntry { KitIcon::locationOn, "location_on", 0xe0c8 },
    KitIconEntry { KitIcon::lock, "lock", 0xe897 },
    KitIconEntry { KitIcon::lockOpen, "lock_open", 0xe898 },
    KitIconEntry { KitIcon::logout, "logout", 0xe9ba },
    KitIconEntry { KitIcon::loyalty, "loyalty", 0xe89a },
    KitIconEntry { KitIcon::moreHoriz, "more_horiz", 0xe5d3 },
    KitIconEntry { KitIcon::moreVert, "more_vert", 0xe5d4 },
    KitIconEntry { KitIcon::note, "note", 0xe06f },
    KitIconEntry { KitIcon::notifications, "notifications", 0xe7f4 },
    KitIconEntry { KitIcon::payments, "payments", 0xef63 },
    KitIconEntry { KitIcon::person, "person", 0xe7fd },
    KitIconEntry { KitIcon::print, "print", 0xe8ad },
    KitIconEntry { KitIcon::qrCodeScanner, "qr_code_scanner", 0xf206 },
    KitIconEntry { KitIcon::receipt, "receipt", 0xe8b0 },
    KitIconEntry { KitIcon::refresh, "refresh", 0xe5d5 },
    KitIconEntry { KitIcon::remove, "remove", 0xe15b },
    KitIconEntry { KitIcon::savings, "savings", 0xe2eb },
    KitIconEntry { KitIcon::schedule, "schedule", 0xe8b5 },
    KitIconEntry { KitIcon::search, "search", 0xe8b6 },
    KitIconEntry { KitIcon::sendToMobile, "send_to_mobile", 0xf05c },
    KitIconEntry { KitIcon::settings, "settings", 0xe8b8 },
    KitIconEntry { KitIcon::shoppingCart, "shopping_cart", 0xe8cc },
    KitIconEntry { KitIcon::smartphone, "smartphone", 0xe32c },
    KitIconEntry { KitIcon::sort, "sort", 0xe164 },
    KitIconEntry { KitIcon::store, "store", 0xe8d1 },
    KitIconEntry { KitIcon::textFields, "text_fields", 0xe262 },
    KitIconEntry { KitIcon::timer, "timer", 0xe425 },
    KitIconEntry { KitIcon::trendingUp, "trending_up", 0xe8e5 },
    KitIconEntry { KitIcon::undo, "undo", 0xe166 },
    KitIconEntry { KitIcon::visibility, "visibility", 0xe8f4 },
    KitIconEntry { KitIcon::visibilityOff, "visibility_off", 0xe8f5 },
    KitIconEntry { KitIcon::warning, "warning", 0xe002 },
};

// Checked at compile time because entry() indexes the table without searching: a row out of place
// would draw another icon's glyph. The enum gives no explicit values, so they run from 0 and must
// equal the row numbers.
constexpr bool tableFollowsEnum()
{
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (std::size_t(kTable[i].icon) != i)
            return false;
    }
    // Catches rows missing at the end, which the loop can't see. It relies on warning being the
    // last enumerator; when one is added after it, this line has to name the new last one.
    return std::size_t(KitIcon::warning) + 1 == kTable.size();
}
static_assert(tableFollowsEnum(), "one table row per KitIcon, in the order of the enum");

const KitIconEntry &entry(KitIcon icon)
{
    // No bounds check: the assertion above covers the named enumerators, so a number cast to
    // KitIcon must lie within the table.
    return kTable[std::size_t(icon)];
}
} // namespace

std::span<const KitIconEntry> kitIconTable()
{
    // The span points into the constant table, so it stays valid for the whole run.
    return kTable;
}

QString kitIconName(KitIcon icon)
{
    // No name in the table ends in a style suffix, so kitIconFromName gives the same icon back for
    // it.
    return QString::fromLatin1(entry(icon).name);
}

std::optional<KitIcon> kitIconFromName(QStringView materialName)
{
    // "image_outlined" becomes "image", but "info_outline" keeps its ending, since "_outline" is
    // not a style suffix here and the table has a row of that name.
    for (QLatin1String suffix :
        { QLatin1String("_outlined"), QLatin1String("_rounded"), QLatin1String("_sharp") }) {
        if (materialName.endsWith(suffix)) {
            // Shortens only this view; the caller's string is untouched.
            materialName.chop(suffix.size());
            // One suffix at most is taken off.
            break;
        }
    }
    // The match is exact and case-sensitive. An empty name, or a suffix on its own, matches no row
    // and gives nullopt.
    for (const KitIconEntry &e : kTable) {
        if (materialName == QLatin1String(e.name))
            return e.icon;
    }
    return std::nullopt;
}

QChar kitIconGlyph(KitIcon icon)
{
    // One QChar is enough because the table stores each code point as a single UTF-16 unit, with
    // no surrogate pairs.
    return QChar(entry(icon).codePoint);
}

void paintKitIcon(QPainter &painter, const QRectF &rect, KitIcon icon, const QColor &color)
{
    // A rectangle of 40 by 24 gives a glyph of 24 pixels, centred across the 40.
    const qreal side = std::min(rect.width(), rect.height());
    // Without the icon font any other font would draw a box for the glyph.
    if (side <= 0 || kitIconFontFamily().isEmpty())
        return;
    QFont font(kitIconFontFamily());
    // Font pixel sizes are whole and must be above zero: 18.4 becomes 18, and 0.3 would round to 0
    // but is raised to 1.
    font.setPixelSize(std::max(1, int(std::lround(side))));
    // Keeps Qt from fetching a glyph the icon font lacks from some other font.
    font.setStyleStrategy(QFont::NoFontMerging);
    // The caller's font, pen and render hints come back at restore(); the early return above
    // happens before this, so the pair stays balanced.
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(rect, Qt::AlignCenter, QString(kitIconGlyph(icon)));
    painter.restore();
}

QPixmap kitIconPixmap(KitIcon icon, const QColor &color, int size, qreal devicePixelRatio)
{
    // The size is logical: 18 at a ratio of 2 allocates 36 by 36 pixels.
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    // Set before the painter opens, so that drawing uses logical coordinates and the 18 by 18
    // rectangle below fills all 36 pixels.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap's contents are undefined, and paintKitIcon draws only the glyph, or nothing
    // without the font.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintKitIcon(painter, QRectF(0, 0, size, size), icon, color);
    return pixmap;
}

QIcon kitIcon(KitIcon icon, const QColor &color, int size)
{
    // One pixmap each for normal and double-density screens; Qt picks by the device pixel ratio.
    // The colour is fixed in them, so after a theme change the caller has to build the icon again.
    QIcon result;
    result.addPixmap(kitIconPixmap(icon, color, size, 1.0));
    result.addPixmap(kitIconPixmap(icon, color, size, 2.0));
    return result;
}

KitIconWidget::KitIconWidget(KitIcon icon, int size, QWidget *parent)
    : QWidget(parent)
    , m_icon(icon)
    , m_size(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Lets clicks through to the widget beneath, so an icon laid on a button doesn't swallow its
    // press.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The size hint comes from the scaler and the default colour from the theme, so both layout
    // and painting are asked again. Passing this as context ends the connection with the widget.
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this, [this] {
        updateGeometry();
        update();
    });
}

void KitIconWidget::setIcon(KitIcon icon)
{
    if (icon == m_icon)
        return;
    m_icon = icon;
    // A repaint is enough: the size hint doesn't depend on the icon.
    update();
}

void KitIconWidget::setColor(const QColor &color)
{
    // Passing an invalid colour after a valid one is a change too, and returns the icon to the
    // theme's colour.
    if (color == m_color)
        return;
    m_color = color;
    update();
}

QSize KitIconWidget::sizeHint() const
{
    // Computed on each call rather than stored, so a new scale takes effect at the next layout or
    // paint. Rounded to whole pixels: 28.8 becomes 29.
    const int side = int(std::lround(AppSizesScaler::instance().scaled(m_size)));
    return { side, side };
}

void KitIconWidget::paintEvent(QPaintEvent *)
{
    // A layout may hand the widget more room than it asked for (a stack
    // sized by a taller neighbour): the icon keeps its own size, centred.
    const int side = std::min({ sizeHint().width(), width(), height() });
    // With a side of 24 in a widget of 40 by 30, the box starts at 8, 3 and leaves equal margins
    // on opposite sides. A widget smaller than the hint shrinks the icon instead of clipping it.
    QRect box(0, 0, side, side);
    box.moveCenter(rect().center());
    QPainter painter(this);
    // The theme colour is looked up here and never written to m_color, so color() still tells
    // whether one was set.
    paintKitIcon(
        painter, box, m_icon, m_color.isValid() ? m_color : themeColors().onBackgroundMedium);
}
