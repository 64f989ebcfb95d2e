#pragma once
// The kit's icons: glyphs of the Material icon font, named as the Material
// icons are, drawn in a colour and size the caller asks the theme for.
//
//   auto *chevron = new KitIconWidget(KitIcon::chevronRight, 24);
//   chevron->setColor(themeColors().primary);
//   button->setIcon(kitIcon(KitIcon::add, themeColors().onPrimary, 18));
//
// The font holds the filled style only: the outlined and rounded names of
// a Material icon ("image_outlined") resolve to its filled glyph.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QStringView>
#include <QWidget>

#include <optional>
#include <span>

class QPainter;
class QRectF;

enum class KitIcon {
    add,
    addCircleOutline,
    arrowBack,
    arrowDownward,
    arrowDropDown,
    arrowForward,
    arrowUpward,
    assignmentTurnedIn,
    backspace,
    build,
    business,
    calendarMonth,
    calendarToday,
    campaign,
    cancel,
    cardGiftcard,
    category,
    changeCircle,
    check,
    checkCircle,
    chevronLeft,
    chevronRight,
    clear,
    close,
    cloud,
    cloudOff,
    code,
    contentCopy,
    creditCard,
    currencyExchange,
    delete_,
    deleteOutline,
    done,
    download,
    edit,
    email,
    error,
    errorOutline,
    expandLess,
    expandMore,
    face,
    folder,
    history,
    hourglassEmpty,
    image,
    imageNotSupported,
    info,
    infoOutline,
    inventory2,
    keyboard,
    keyboardReturn,
    link,
    list,
    localOffer,
    localShipping,
    locationOn,
    lock,
    lockOpen,
    logout,
    loyalty,
    moreHoriz,
    moreVert,
    note,
    notifications,
    payments,
    person,
    print,
    qrCodeScanner,
    receipt,
    refresh,
    remove,
    savings,
    schedule,
    search,
    sendToMobile,
    settings,
    shoppingCart,
    smartphone,
    sort,
    store,
    textFields,
    timer,
    trendingUp,
    undo,
    visibility,
    visibilityOff,
    warning,
};

struct KitIconEntry {
    KitIcon icon;
    const char *name; // the Material name, "chevron_right"
    char16_t codePoint;
};

// Every icon once, in the order of the enum.
std::span<const KitIconEntry> kitIconTable();

QString kitIconName(KitIcon icon);
// A Material name, with or without the _outlined, _rounded or _sharp suffix.
std::optional<KitIcon> kitIconFromName(QStringView materialName);
QChar kitIconGlyph(KitIcon icon);

// Draws the icon centred in the rectangle, as large as its smaller side.
void paintKitIcon(QPainter &painter, const QRectF &rect, KitIcon icon, const QColor &color);
QPixmap kitIconPixmap(KitIcon icon, const QColor &color, int size, qreal devicePixelRatio = 1.0);
QIcon kitIcon(KitIcon icon, const QColor &color, int size);

// An icon as a widget: a square of the given logical size, scaled by the
// touch factor.
class KitIconWidget : public QWidget {
    Q_OBJECT
public:
    explicit KitIconWidget(KitIcon icon, int size = 24, QWidget *parent = nullptr);

    KitIcon icon() const { return m_icon; }
    void setIcon(KitIcon icon);
    QColor color() const { return m_color; }
    // An invalid colour (the default) paints in the theme's onBackgroundMedium.
    void setColor(const QColor &color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    KitIcon m_icon;
    int m_size;
    QColor m_color;
};
