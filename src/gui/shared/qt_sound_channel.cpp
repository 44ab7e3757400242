/*
 * Plays one looping sound at a time through a QSoundEffect that is made for each start and given
 * up at each stop. The pointer to the effect is the playing state: it is set while a sound loads
 * or plays and null otherwise, and `playing_` is cleared with it.
 */
#include "gui/shared/qt_sound_channel.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace gui {

TQtSoundChannel::TQtSoundChannel(QObject* parent) : QObject(parent) {}

TQtSoundChannel::~TQtSoundChannel() {
    Release();
}

bool TQtSoundChannel::HasAudioOutput() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

void TQtSoundChannel::Release() {
    if (effect_ == nullptr)
        return;
    // Cut off first, so that an old effect still waiting for its deletion cannot report an error
    // and stop the sound that followed it.
    disconnect(effect_, nullptr, this, nullptr);
    effect_->stop();
    // Deleted later: a stop may come from inside one of the effect's own signals.
    effect_->deleteLater();
    effect_ = nullptr;
}

void TQtSoundChannel::PlayLooping(const std::string& file) {
    Stop();
    const QString name = QString::fromStdString(file);
    const QFileInfo info(name);
    // The earlier sound has already been stopped here, so an unusable file leaves silence.
    if (name.isEmpty() || !info.isFile() || !info.isReadable())
        return;
    effect_ = new QSoundEffect(this);
    connect(effect_, &QSoundEffect::statusChanged, this, &TQtSoundChannel::OnStatusChanged);
    effect_->setLoopCount(QSoundEffect::Infinite);
    effect_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    playing_ = name;
    // A sound still loading starts as soon as it is ready.
    effect_->play();
    OnStatusChanged();
}

void TQtSoundChannel::OnStatusChanged() {
    if (effect_ != nullptr && effect_->status() == QSoundEffect::Error)
        Stop();
}

void TQtSoundChannel::Stop() {
    Release();
    playing_.clear();
}

bool TQtSoundChannel::IsPlaying() const {
    return effect_ != nullptr;
}

QString TQtSoundChannel::Playing() const {
    return playing_;
}

} // namespace gui
