#include "CorpusReplay.h"
#include "fuzz/project_fuzz.h"

// Replays the fuzz seed corpus through the project reader and the importer.
class TestProjectCorpus : public QObject
{
    Q_OBJECT
private slots:
    void replay() { ReplayCorpus(QStringLiteral(SV_PROJECT_CORPUS), ProjectFuzzOne); }
};

QTEST_GUILESS_MAIN(TestProjectCorpus)
#include "tst_projectcorpus.moc"
