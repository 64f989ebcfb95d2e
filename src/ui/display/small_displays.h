#pragma once
// The small display pieces: a money amount, letter badges drawn like icons,
// tappable cash denominations, a child kept in the layout but unpainted,
// breadcrumbs, and the version and device-name lines.

#include "ui/widgets/kit_pressable.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class RichTextParagraph;
enum class CurrencyDenominationMaterialENUM;

// Price.displayable of the hundredths; red below zero, else the colour, else
// the surface text colour (a near-black under the partner look).
class GlobalAmountTextWidget : public QWidget {
    Q_OBJECT
public:
    explicit GlobalAmountTextWidget(
        qint64 amount, std::optional<QColor> color = std::nullopt, QWidget *parent = nullptr);

    QString text() const;
    QColor color() const;
    static QColor colorFor(qint64 amount, std::optional<QColor> color);

private:
    RichTextParagraph *m_text;
    qint64 m_amount;
    std::optional<QColor> m_color;
};

// "SN" before a serial number, "REF" before a reference: white upper-case
// letters on a muted box `size` high.
class GlobalTextIconWidget : public QWidget {
    Q_OBJECT
public:
    GlobalTextIconWidget(const QString &text, int size, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    int m_size;
};

// A note (2 x size by size, radius 2) or a coin (a circle of size); a tap,
// Enter or Space calls onTap.
class GlobalDenominationWidget : public KitPressable {
    Q_OBJECT
public:
    GlobalDenominationWidget(CurrencyDenominationMaterialENUM material, const QString &label,
        int size, std::function<void()> onTap, QWidget *parent = nullptr);

    // The painted shape, without the margin of 4.
    QRectF shapeRect() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool isNote() const;

    CurrencyDenominationMaterialENUM m_material;
    QString m_label;
    int m_size;
};

// Hidden: the child keeps its place, size and state but is not painted.
class GlobalVisibilityWidget : public QWidget {
    Q_OBJECT
public:
    GlobalVisibilityWidget(bool visible, QWidget *child, QWidget *parent = nullptr);

    bool isShown() const { return m_visible; }
    void setShown(bool visible);
    QWidget *child() const { return m_child; }

private:
    QWidget *m_child;
    bool m_visible = true;
};

struct GlobalBreadcrumbItem {
    QString label;
    std::function<void()> onTap = {};
};

// The trail in a wrapping row: every item but the last in the primary colour,
// tappable, followed by a forward arrow; the last one at weight 500.
class GlobalBreadcrumbsWidget : public QWidget {
    Q_OBJECT
public:
    explicit GlobalBreadcrumbsWidget(QList<GlobalBreadcrumbItem> items, QWidget *parent = nullptr);

    int arrowCount() const { return m_arrows; }

protected:
    // Wrapped onto more lines, it asks for their height also of a parent
    // layout that does not ask a height for its width.
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_arrows = 0;
};

// "1.2.3 build 45", and "API: v2" below when asked for and known. Every
// line calls onTap when clicked (the settings dialog counts them).
class GlobalVersionWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        std::optional<QColor> color = std::nullopt;
        std::function<void()> onTap = {};
        bool showApiVersion = false;
        // The host's version and the device link's API version; read from
        // the build and DeviceManager when not given.
        std::optional<QString> version = std::nullopt;
        std::optional<QString> buildNumber = std::nullopt;
        std::optional<QString> apiVersion = std::nullopt;
    };
    explicit GlobalVersionWidget(Args args, QWidget *parent = nullptr);

    QStringList lines() const;

private:
    QStringList m_lines;
};

// The name of this device from the device information, selectable; empty
// before the device information is loaded.
QWidget *globalDeviceInfoWidget(QWidget *parent = nullptr);
