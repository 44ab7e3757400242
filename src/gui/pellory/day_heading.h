#pragma once

#include <QLabel>

namespace pellory {

// The heading of a day note ("Wednesday Mar 06") on one line, so that the seven notes of a week
// start at one height: where the panel is too narrow for it, the weekday is cut to three letters
// ("Wed Mar 06"), and only then is the end elided. text() stays whole; a shortened heading shows
// whole in its tooltip.
class TDayHeading : public QLabel {
    Q_OBJECT
public:
    explicit TDayHeading(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    // What fits in `width` pixels.
    QString Shown(int width) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace pellory
