#pragma once

#include <QLabel>

// A one-line label that keeps its whole text (text() is never cut) but, when the text is wider than
// the label, draws its start followed by "…" and offers the whole text as its tooltip. The crane's
// names come from the database in any length and must not widen the pane they stand in.
class TElidedLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The text as drawn in the label's present width.
    QString ShownText() const;
    // Narrow enough for "…" alone, so that the layout may give it less than the whole text.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect TextArea() const;
    // The tooltip follows the drawn text; a tooltip set from outside stays untouched.
    void UpdateToolTip();
    QString ownToolTip_;
};
