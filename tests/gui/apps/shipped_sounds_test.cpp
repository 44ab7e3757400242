/*
 * Reads each sound from the Sound folder beside the Vemora program and judges it by its raw bytes:
 * header, sample size, length and loudness. A hash of each file goes into a set, whose size shows
 * at the end whether two names share the same content.
 */
#include "support/test_support.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtEndian>
#include <QtTest>

// The sounds the build stages beside the programs: every sound a chooser offers is a playable
// WAV loop of its own, not silence.
class ShippedSoundsTest : public QObject {
    Q_OBJECT
private slots:
    void everyChooserSoundIsAWavLoopOfItsOwn() {
        const QString folder = QFileInfo(testsupport::VemoraExe()).absolutePath() + "/Sound/";
        const QStringList names = {
            "Wind",         "Rain",           "Thunder",         "Music",
            "CalmSeaWaves", "HarbourAmbient", "RiverFlowRapids", "Buzz",
            "Klaxon",       "PulsingBuzz",    "DrinkGulp",       "BabyCrying",
            "Kisses",       "Chirps"};
        QSet<QByteArray> hashes;
        for (const QString& name : names) {
            QFile file(folder + name + ".wav");
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            const QByteArray bytes = file.readAll();
            // Bytes 4 to 7 hold the file's size and differ from sound to sound, so they are
            // skipped.
            QVERIFY(bytes.startsWith("RIFF") && bytes.mid(8, 8) == "WAVEfmt ");
            QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 34), quint16(16));
            // Two bytes per sample after a 44-byte header: 88,244 bytes give 44,100 samples.
            const qsizetype samples = (bytes.size() - 44) / 2;
            QVERIFY2(samples > 22050 / 2, qPrintable(name)); // at least half a second
            int loud = 0;
            for (qsizetype i = 0; i < samples; ++i)
                loud += std::abs(qFromLittleEndian<qint16>(bytes.constData() + 44 + 2 * i)) > 3000;
            // More than one sample in fifty must be loud: 44,100 samples need at least 883.
            QVERIFY2(loud > samples / 50, qPrintable(name));
            hashes.insert(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1));
        }
        QCOMPARE(hashes.size(), names.size());
    }
};

QTEST_MAIN(ShippedSoundsTest)
#include "shipped_sounds_test.moc"
