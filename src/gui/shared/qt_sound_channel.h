#pragma once

#include "core/shared/sound_channel.h"

#include <QObject>
#include <QString>

class QSoundEffect;

namespace gui {

// The program's sound channel on QSoundEffect: a WAV file loops until it is stopped, and starting
// one stops the one playing. A file that is missing, unreadable or no WAV file plays nothing and
// is not reported; a machine without an audio output plays nothing either, so a caller that must
// be noticed asks HasAudioOutput() and shows what it cannot sound.
class TQtSoundChannel : public QObject, public core::TSoundChannel {
    Q_OBJECT

public:
    explicit TQtSoundChannel(QObject* parent = nullptr);
    ~TQtSoundChannel() override;

    void PlayLooping(const std::string& file) override;
    void Stop() override;
    // True from the start of a sound until it is stopped or its file turns out not to play
    // (a file QSoundEffect cannot decode is found out while it loads, after PlayLooping returns).
    bool IsPlaying() const override;
    // The file that plays; empty when nothing plays.
    QString Playing() const;

    static bool HasAudioOutput();
    bool CanBeHeard() const override { return HasAudioOutput(); }

private:
    void Release();
    void OnStatusChanged();

    QSoundEffect* effect_ = nullptr;
    QString playing_;
};

} // namespace gui
