#include "CorpusReplay.h"
#include "fuzz/project_fuzz.h"

// Replays the fuzz seed corpus (and every prefix of each seed) through the
// project reader and the importer.
class TestProjectCorpus : public QObject
{
    Q_OBJECT
private slots:
    void replay() { ReplayCorpus(QStringLiteral(SV_PROJECT_CORPUS), 4, ProjectFuzzOne); }
};

QTEST_GUILESS_MAIN(TestProjectCorpus)
#include "tst_projectcorpus.moc"
