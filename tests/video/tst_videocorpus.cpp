#include "CorpusReplay.h"
#include "fuzz/video_fuzz.h"

// Replays the video block seeds through the block reader.
class TestVideoCorpus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void replay() { ReplayCorpus(QStringLiteral(SV_VIDEO_CORPUS), 4, VideoFuzzOne); }
};

QTEST_MAIN(TestVideoCorpus)
#include "tst_videocorpus.moc"
