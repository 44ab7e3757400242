// The program's sound channel on QSoundEffect: one sound at a time, looping, and files that
// cannot be played are silent.
#include "gui/shared/qt_sound_channel.h"

#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>

namespace {

// A short mono 16-bit PCM WAV file with a tone of `hertz`.
QByteArray Wav(int hertz) {
    constexpr int rate = 8000;
    constexpr int samples = rate / 4;
    QByteArray data;
    for (int i = 0; i < samples; ++i) {
        const auto value = static_cast<qint16>(8000 * std::sin(2 * M_PI * hertz * i / rate));
        data.append(static_cast<char>(value & 0xff));
        data.append(static_cast<char>((value >> 8) & 0xff));
    }
    auto le32 = [](quint32 v) {
        QByteArray b(4, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    auto le16 = [](quint16 v) {
        QByteArray b(2, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    QByteArray wav = "RIFF" + le32(36 + data.size()) + "WAVE";
    wav += "fmt " + le32(16) + le16(1) + le16(1) + le32(rate) + le32(rate * 2) + le16(2) + le16(16);
    wav += "data" + le32(data.size()) + data;
    return wav;
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The effects the channel still holds once the ones it let go are gone.
QList<QSoundEffect*> LiveEffects(const QObject& channel) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return channel.findChildren<QSoundEffect*>();
}

} // namespace

class QtSoundChannelTest : public QObject {
    Q_OBJECT

private slots:
    void playsOneSoundAtATimeAndSkipsWhatCannotPlay() {
        QTemporaryDir dir;
        const QString rain = WriteFile(dir, "Rain.wav", Wav(440));
        const QString buzz = WriteFile(dir, "Buzz.wav", Wav(880));
        const QString broken = WriteFile(dir, "Broken.wav", "this is no sound\r\n");
        // Asking never blocks, whatever the machine has.
        const bool audible = gui::TQtSoundChannel::HasAudioOutput();

        gui::TQtSoundChannel channel;
        QVERIFY(!channel.IsPlaying());
        channel.PlayLooping(rain.toStdString());
        QVERIFY(channel.IsPlaying());
        QCOMPARE(channel.Playing(), rain);
        QTest::qWait(300); // the file loads: a good one stays playing
        QVERIFY(channel.IsPlaying());

        // The second sound takes the channel over: the first one is stopped and let go.
        channel.PlayLooping(buzz.toStdString());
        QCOMPARE(channel.Playing(), buzz);
        QList<QSoundEffect*> effects = LiveEffects(channel);
        QCOMPARE(effects.size(), 1);
        QCOMPARE(effects[0]->source().toLocalFile(), buzz);
        QCOMPARE(effects[0]->loopCount(), int(QSoundEffect::Infinite));
        if (audible)
            QTRY_VERIFY(effects[0]->isPlaying());

        // A missing file is silent: it stops what played and plays nothing.
        channel.PlayLooping(dir.filePath("Thunder.wav").toStdString());
        QVERIFY(!channel.IsPlaying());
        QCOMPARE(channel.Playing(), QString());
        QVERIFY(LiveEffects(channel).isEmpty());
        channel.PlayLooping(dir.path().toStdString()); // a folder
        QVERIFY(!channel.IsPlaying());

        // A file that is no sound is found out while it loads.
        channel.PlayLooping(broken.toStdString());
        QTRY_VERIFY(!channel.IsPlaying());
        QCOMPARE(channel.Playing(), QString());

        // Stopping when nothing plays, twice, is harmless; a sound can start again after.
        channel.Stop();
        channel.Stop();
        channel.PlayLooping(rain.toStdString());
        QVERIFY(channel.IsPlaying());
        channel.Stop();
        QVERIFY(!channel.IsPlaying());
        QVERIFY(LiveEffects(channel).isEmpty());
    }
};

QTEST_MAIN(QtSoundChannelTest)
#include "qt_sound_channel_test.moc"
