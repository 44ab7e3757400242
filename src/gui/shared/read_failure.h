#pragma once

#include "core/shared/tracker.h"

#include <QLabel>
#include <QObject>

#include <optional>
#include <set>
#include <string>

namespace gui {

// The line a tracker's view shows while its last load failed; hidden otherwise.
class TReadFailureLine : public QLabel {
    Q_OBJECT
public:
    explicit TReadFailureLine(QWidget* parent);

    void Show(const std::optional<core::TReadFailure>& failure);
};

// The message box of a host window about a tracker's failed load: once per file for as long as
// the host lives, however often the file fails to load again. The view's own line says it every
// time.
class TReadFailureNotice : public QObject {
    Q_OBJECT
public:
    // The notice of `host`, made the first time it is asked for.
    static TReadFailureNotice& Of(QWidget* host);

    // From now on each failed load of `tracker` is said; nullptr is ignored.
    void Watch(core::TTracker* tracker);
    void Show(const core::TReadFailure& failure);

private:
    explicit TReadFailureNotice(QWidget* host);

    QWidget* host_;
    std::set<std::string> shown_;
};

} // namespace gui
