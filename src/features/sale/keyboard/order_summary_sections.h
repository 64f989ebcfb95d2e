#pragma once
// Two parts of the sale's column drawn from the sale state: the order's
// notes, each with its way to the note dialog, and the totals box at the
// bottom right, whose tap leads out of the order through the exit actions.
// A tap there does nothing while lines are ticked: the ticked lines have
// their own action bar, and leaving the order then would act on the whole
// order by mistake.

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

struct SaleState;
class GlobalEditableNoteWidget;
class QVBoxLayout;

class OrderNoteSectionWidget : public QWidget {
    Q_OBJECT
public:
    enum class Note { additional, visible, internal };
    // The narrowest the notes go beside the customer section: a line of note
    // text beside the edit button's whole caption, in every language.
    static constexpr int kLeastNoteWidth = 360;
    // The edit of the visible note (false) or of the internal one (true).
    using EditAction = std::function<void(bool internal)>;

    explicit OrderNoteSectionWidget(EditAction onEdit, QWidget *parent = nullptr);

    void render(const SaleState &state);
    // As wide as it may be: the free space before the chips gives way first.
    QSize sizeHint() const override;
    // The boxes shown, top to bottom.
    QList<Note> shownNotes() const { return m_shown; }
    QList<GlobalEditableNoteWidget *> boxes() const;

private:
    EditAction m_onEdit;
    QVBoxLayout *m_column = nullptr;
    QList<Note> m_shown;
    QStringList m_texts;
};

class SettlementSectionWidget : public QWidget {
    Q_OBJECT
public:
    struct Look {
        bool showMargins = false;
        QString marginPercent = {}; // "12.50%"
        QString profit = {};
        QString totalLabel = {};
        QString total = {};
        std::optional<QString> prePaid = std::nullopt;
        enum class Fill { primary, refund, muted } fill = Fill::primary;
        bool tappable = false;
        bool operator==(const Look &) const = default;
    };

    explicit SettlementSectionWidget(std::function<void()> onTap, QWidget *parent = nullptr);

    static Look lookOf(const SaleState &state);
    void render(const SaleState &state);
    const Look &look() const { return m_look; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor fillColor() const;

    std::function<void()> m_onTap;
    Look m_look;
};
